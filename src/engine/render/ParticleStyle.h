#pragma once

#include "engine/render/Ramp.h"
#include "engine/render/SpriteSheet.h"

namespace Velk {

// What a template says about a stream of particles; docs/world.md explains each attribute.
struct ParticleStyle {
    VELK_NESTED_ENUM(eForm, Sprite, Streak, Flat, Ring, Tube);
    VELK_NESTED_ENUM(eSource, Ball, Disc, Circle);

    static ParticleStyle Read(const Fields& fields);

    // How many have been born by this many seconds after the start, and when one of them was.
    long BornBy(double time) const;
    double BirthTime(long index) const;
    // How far from the emitter a particle may show.
    float Reach() const;

    SheetPicture Picture;
    eForm Form = eForm::Sprite;
    int Count = 0;
    float Rate = 0;
    float Delay = 0;
    std::optional<float> Duration;
    bool IsLasting = false;

    Vec2 Life{0.5f};
    Vec2 Size{1};
    Vec2 Speed{0};
    Vec2 Angle{0};
    Vec2 Spin{0};
    Ramp<Color> Tint{Colors::White};
    Ramp<float> Fade{1, 1, 0};
    Ramp<float> Grow{1};
    bool PicksColor = false;
    float Glow = 0.3f;

    eSource Source = eSource::Ball;
    float Radius = 0;
    bool IsEven = false;
    std::optional<Vec3> Aim;
    float Spread = 0;
    Vec3 Drift{0};
    float Gravity = 0;
    float Drag = 0;
    float Orbit = 0;

    float Stretch = 1;
    float Thickness = 0.25f;
    float Arc = 360;
    float Lift = 0;
    bool IsLeftBehind = false;
};

} // namespace Velk
