/*
 * Turns a template's fields into a style, and answers when its particles are born and how far they
 * get. BornBy and BirthTime mirror each other and must change together; Reach has to cover the
 * paths that Particles.cpp computes.
 */
#include "engine/render/ParticleStyle.h"

namespace Velk {

ParticleStyle ParticleStyle::Read(const Fields& fields)
{
    ParticleStyle style{.Picture = fields.Require<SheetPicture>("picture")};
    fields.Read("form", style.Form);
    fields.Read("rate", style.Rate);
    // Rate must be read first: a style with neither rate nor count still gives one particle.
    style.Count = fields.Get("count", style.Rate > 0 ? 0 : 1);
    fields.Read("delay", style.Delay);
    fields.Read("duration", style.Duration);
    fields.Read("lasting", style.IsLasting);
    fields.Read("life", style.Life);
    fields.Read("size", style.Size);
    fields.Read("speed", style.Speed);
    fields.Read("angle", style.Angle);
    fields.Read("spin", style.Spin);
    fields.Read("color", style.Tint);
    fields.Read("fade", style.Fade);
    fields.Read("grow", style.Grow);
    fields.Read("anyColor", style.PicksColor);
    fields.Read("glow", style.Glow);
    fields.Read("from", style.Source);
    fields.Read("radius", style.Radius);
    fields.Read("even", style.IsEven);
    fields.Read("aim", style.Aim);
    fields.Read("spread", style.Spread);
    fields.Read("drift", style.Drift);
    fields.Read("gravity", style.Gravity);
    fields.Read("drag", style.Drag);
    fields.Read("orbit", style.Orbit);
    fields.Read("stretch", style.Stretch);
    fields.Read("thickness", style.Thickness);
    fields.Read("arc", style.Arc);
    fields.Read("lift", style.Lift);
    fields.Read("leftBehind", style.IsLeftBehind);
    // Progress is divided by life, and CatchUp skips births by the upper bound, so both conditions
    // must hold.
    if (style.Life.x <= 0 || style.Life.y < style.Life.x)
        fields.Fail("life must be a positive number, or two in rising order");
    return style;
}

long ParticleStyle::BornBy(double time) const
{
    if (time < Delay)
        return 0;
    const double flowing = Duration ? std::min<double>(time - Delay, *Duration) : time - Delay;
    // The extra one is the particle born at Delay itself: with Rate 10 and no Count, 0.25 seconds
    // give 3, born at 0, 0.1 and 0.2.
    return Count + (Rate > 0 ? static_cast<long>(flowing * Rate) + 1 : 0);
}

double ParticleStyle::BirthTime(long index) const
{
    return index < Count ? Delay : Delay + static_cast<double>(index - Count) / Rate;
}

float ParticleStyle::Reach() const
{
    // Drag caps the path at speed / Drag, so Drag 2 and life 5 count as half a second of flight.
    const float flight =
        std::max(std::abs(Speed.x), std::abs(Speed.y)) * (Drag > 0 ? std::min(Life.y, 1 / Drag) : Life.y);
    const float fall = (glm::length(Drift) + std::abs(Gravity) * Life.y / 2) * Life.y;
    return Radius + flight + fall + Size.y * std::ranges::max(Grow.Keys()) * std::max(Stretch, 1.0f);
}

} // namespace Velk
