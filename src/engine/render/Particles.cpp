/*
 * Draws streams of particles from a seed and a clock. Play resets that state. Collect culls the
 * emitter for one view, has CatchUp create what is due through Make and drop what has died, then
 * hands each survivor to a ParticleArtist, which turns style and age into quads or bands. Birth
 * times count from Play, so _startTime, _born and _particles must be reset together.
 */
#include "engine/render/Particles.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"

namespace Velk {
namespace {

using eForm = ParticleStyle::eForm;
using Particle = Particles::Particle;

constexpr float DegreesPerSegment = 12;

Vec3 Heading(float degrees) { return {std::sin(glm::radians(degrees)), 0, std::cos(glm::radians(degrees))}; }

// Evenly over the part of a sphere within `spread` degrees of the axis.
Vec3 Scatter(Random& random, Vec3 axis, float spread)
{
    // Equal slices of a sphere's height have equal area, so an even draw of height gives even
    // directions, where an even draw of the angle would crowd the axis.
    const float along = random.Range(std::cos(glm::radians(spread)), 1.0f);
    const Vec3 across = Heading(random.Range(0.0f, 360.0f)) * std::sqrt(std::max(1 - along * along, 0.0f));
    return Quat(Axis::Up, Normalized(axis)) * (across + Axis::Up * along);
}

// Draws the particles of one emitter for one view.
class ParticleArtist {
public:
    // Keeps references to the style, view and batch, so it must not outlive them.
    ParticleArtist(const ParticleStyle& style, const Mat4& emitter, const View& view, SpriteBatch& batch)
        : _style(style), _axes(emitter), _origin(emitter[3]), _scale(glm::length(_axes[0])), _view(view), _batch(batch)
    {}

    void Draw(const Particle& particle, float age)
    {
        // A lasting particle starts its life over: with Life 2 and age 5, lifeAge is 1. Spin and
        // orbit go by the full age, so they run on without a jump.
        const float lifeAge = _style.IsLasting ? std::fmod(age, particle.Life) : age;
        const float progress = lifeAge / particle.Life;
        const Color tint = _style.PicksColor ? particle.Tint : _style.Tint.At(progress);
        const Pixel ink = SpriteBatch::Ink(tint.WithAlpha(tint.A * _style.Fade.At(progress)), _style.Glow);
        const float radius = particle.Size * _style.Grow.At(progress) / 2;
        const float angle = particle.Angle + particle.Spin * age;
        const Vec3 center = PlaceAt(particle, lifeAge, age);

        switch (_style.Form) {
        case eForm::Sprite: DrawFacing(center, {Heading(angle).x, Heading(angle).z}, radius, ink); break;
        case eForm::Streak:
            // A streak points along its path on screen, found by placing it again 0.02 seconds
            // later, so drag, gravity and orbit turn it too.
            DrawFacing(center, OnScreen(PlaceAt(particle, lifeAge + 0.02f, age + 0.02f) - center), radius, ink);
            break;
        case eForm::Flat:
            _batch.AddQuad(center, _axes * Heading(angle + 90) * radius,
                           _axes * Heading(angle) * radius * _style.Stretch, _style.Picture.Area, ink);
            break;
        case eForm::Ring: DrawBand(center, angle, {radius, 0}, {radius * (1 - _style.Thickness), 0}, ink); break;
        case eForm::Tube: DrawBand(center, angle, {radius, particle.Size * _style.Stretch}, {radius, 0}, ink); break;
        }
    }

private:
    Vec3 PlaceAt(const Particle& particle, float lifeAge, float age) const
    {
        // The distance covered while speed decays exponentially. It nears 1 / Drag, the limit
        // Reach counts on; without drag the formula would divide by zero.
        const float coasting = _style.Drag > 0 ? (1 - std::exp(-_style.Drag * lifeAge)) / _style.Drag : lifeAge;
        Vec3 local = particle.Start + particle.Velocity * coasting + _style.Drift * lifeAge;
        if (_style.Orbit != 0)
            local = FromYaw(_style.Orbit * age) * local;
        // Gravity pulls along the world's up axis however the emitter is turned, so it bypasses
        // _axes and needs the scale applied by hand.
        const Vec3 fall = Axis::Up * (_style.Gravity * lifeAge * lifeAge / 2 * _scale);
        return (_style.IsLeftBehind ? particle.Birthplace : _origin) + _axes * local - fall -
               _view.Forward() * _style.Lift;
    }

    Vec2 OnScreen(Vec3 direction) const
    {
        const Vec2 flat(glm::dot(direction, _view.Right()), glm::dot(direction, _view.Up()));
        return glm::length(flat) > 0 ? glm::normalize(flat) : Vec2(0, 1);
    }

    void DrawFacing(Vec3 center, Vec2 top, float radius, Pixel ink)
    {
        const Vec3 up = _view.Right() * top.x + _view.Up() * top.y;
        const Vec3 right = _view.Right() * top.y - _view.Up() * top.x;
        _batch.AddQuad(center, right * radius * _scale, up * radius * _scale * _style.Stretch, _style.Picture.Area,
                       ink);
    }

    // The picture's top and bottom edges run round the axis, each at a (distance, height).
    void DrawBand(Vec3 center, float middle, Vec2 top, Vec2 bottom, Pixel ink)
    {
        const auto& [min, max] = _style.Picture.Area;
        const float segments = std::ceil(_style.Arc / DegreesPerSegment);
        for (int segment = 0; segment <= static_cast<int>(segments); ++segment) {
            const float share = static_cast<float>(segment) / segments;
            const Vec3 outward = _axes * Heading(middle + (share - 0.5f) * _style.Arc);
            const float u = Lerp(min.x, max.x, share);
            _batch.AddRung({center + outward * top.x + _axes[1] * top.y, {u, min.y}, ink},
                           {center + outward * bottom.x + _axes[1] * bottom.y, {u, max.y}, ink}, segment == 0);
        }
    }

    const ParticleStyle& _style;
    glm::mat3 _axes;
    Vec3 _origin;
    float _scale;
    const View& _view;
    SpriteBatch& _batch;
};

} // namespace

VELK_COMPONENT(Particles);

void Particles::Configure(Fields& fields)
{
    _style = ParticleStyle::Read(fields);
    _reach = _style.Reach();
}

void Particles::OnEnable()
{
    Visual::OnEnable();
    Play();
}

void Particles::Play()
{
    _seed = Engine::GetCosmeticRandom().NextBits();
    _startTime = Engine::Time();
    _lastTime = 0;
    // Forgetting the old position keeps the first births from being spread along a path from
    // before the restart.
    _lastPosition.reset();
    _born = 0;
    _particles.clear();
}

Particles::Particle Particles::Make(long index) const
{
    // A particle depends only on the seed and its index, so CatchUp can skip some without changing
    // the rest.
    Random random(Random(_seed + index).NextBits());
    const auto within = [&](Vec2 range) { return Lerp(range.x, range.y, random.Value()); };

    const float turn =
        _style.IsEven ? static_cast<float>(index) / static_cast<float>(std::max(_style.Count, 1)) : random.Value();
    const bool isBall = _style.Source == ParticleStyle::eSource::Ball;
    const Vec3 outward = isBall ? Scatter(random, Axis::Up, 180) : Heading(turn * 360);
    // The square root spreads a disc evenly by area: a draw of 0.25 lands at half the radius.
    // Circle stays on the rim.
    const float depth = _style.Source == ParticleStyle::eSource::Circle ? 1 : std::sqrt(random.Value());
    const std::span colors = _style.Tint.Keys();
    return {
        .BirthTime = _style.BirthTime(index),
        .Life = within(_style.Life),
        .Size = within(_style.Size),
        .Angle = within(_style.Angle) + (_style.IsEven && _style.Form != eForm::Sprite ? turn * 360 : 0),
        .Spin = within(_style.Spin),
        .Tint = random.Pick(colors),
        .Start = outward * _style.Radius * depth,
        .Velocity = (_style.Aim ? Scatter(random, *_style.Aim, _style.Spread) : outward) * within(_style.Speed),
    };
}

void Particles::CatchUp(double time)
{
    const Vec3 position = GetNode().Position();
    // Whatever was born a full longest life ago is dead, so it is never made. With Rate 10, life 1
    // and no Count or Delay, a stream first drawn after 60 seconds skips 591 births and makes 10.
    if (!_style.IsLasting)
        _born = std::max(_born, _style.BornBy(time - _style.Life.y));
    for (const long due = _style.BornBy(time); _born < due; ++_born) {
        Particle& particle = _particles.emplace_back(Make(_born));
        // Births since the last call are placed along the emitter's path, so a fast one leaves no
        // clumps: between 1.0 and 1.1, a birth at 1.05 lands halfway.
        const double share = time > _lastTime ? (particle.BirthTime - _lastTime) / (time - _lastTime) : 1;
        particle.Birthplace = Lerp(_lastPosition.value_or(position), position, static_cast<float>(share));
    }
    if (!_style.IsLasting)
        std::erase_if(_particles,
                      [time](const Particle& particle) { return time >= particle.BirthTime + particle.Life; });
    _lastTime = time;
    _lastPosition = position;
}

void Particles::Collect(const View& view, DrawList& list)
{
    const Mat4& emitter = GetNode().WorldMatrix();
    // Particles left behind can be far from the emitter, so its position can't rule them out, and
    // skipping CatchUp would lose the path they are born along.
    if (!_style.IsLeftBehind && !view.Sees(emitter[3], _reach * glm::length(emitter[0])))
        return;
    const double time = Engine::Time() - _startTime;
    CatchUp(time);

    ParticleArtist artist(_style, emitter, view, list.Effects);
    for (const Particle& particle : _particles)
        artist.Draw(particle, static_cast<float>(time - particle.BirthTime));
}

} // namespace Velk
