#pragma once

#include "engine/scene/Ease.h"

#include <vector>

namespace Velk {

// A value over time through keys, held level outside them. In a template: "0:0 0.2:1.3:OutQuad 1:1", where an ease
// shapes the way to its key.
class Curve {
public:
    struct Key {
        float Time = 0;
        float Value = 0;
        eEase Ease = eEase::Linear;
    };

    Curve() = default;
    explicit Curve(float constant) : _keys{{.Value = constant}} {}
    explicit Curve(std::vector<Key> keysInTimeOrder) : _keys(std::move(keysInTimeOrder)) {}

    float Evaluate(float time) const;
    float Length() const { return _keys.empty() ? 0 : _keys.back().Time; }

private:
    std::vector<Key> _keys;
};

bool ParseField(std::string_view text, Curve& curve);

} // namespace Velk
