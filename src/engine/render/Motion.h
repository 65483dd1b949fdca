#pragma once

#include "engine/render/Ramp.h"
#include "engine/render/Visual.h"

namespace Velk {

// Spins, bobs and swells its node for the eye alone: the node moves only when it is drawn.
class Motion final : public Visual {
public:
    void Arrange(const View& view) override;

private:
    void Configure(Fields& fields) override;
    void OnEnable() override;

    Vec3 _spin{0};
    float _period = 1;
    bool _repeats = true;
    Ramp<float> _rise{0};
    Ramp<float> _swell{1};
    Vec3 _restPosition;
    Quat _restRotation;
    Vec3 _restScale;
    double _startTime = 0;
};

} // namespace Velk
