#pragma once

#include "engine/render/ParticleStyle.h"
#include "engine/render/Visual.h"

namespace Velk {

// A stream of particles that starts whenever its node is shown. Nothing is simulated: where a particle is follows from
// its age alone, so a stream that nobody draws costs nothing and looks right the moment somebody does.
class Particles final : public Visual {
public:
    // Starts again from the beginning.
    void Play();
    // Seconds until the last particle is gone. For an endless stream, the life of one.
    float Duration() const { return _style.Delay + _style.Duration.value_or(0) + _style.Life.y; }

    void Collect(const View& view, DrawList& list) override;

    // Positions and directions are in the emitter's space.
    struct Particle {
        double BirthTime;
        float Life;
        float Size;
        float Angle;
        float Spin;
        Color Tint;
        Vec3 Start;
        Vec3 Velocity;
        // Where the emitter was in the world.
        Vec3 Birthplace;
    };

private:
    void Configure(Fields& fields) override;
    void OnEnable() override;

    void CatchUp(double time);
    Particle Make(long index) const;

    ParticleStyle _style;
    float _reach = 0;
    std::uint64_t _seed = 0;
    double _startTime = 0;
    double _lastTime = 0;
    std::optional<Vec3> _lastPosition;
    long _born = 0;
    std::vector<Particle> _particles;
};

} // namespace Velk
