/*
 * Holds a list of keys and reads values between them by a fraction of the whole length.
 */
#pragma once

#include "engine/scene/Fields.h"

namespace Velk {

// Values spread evenly from 0 to 1, with straight lines between them.
template <class T>
class Ramp {
public:
    Ramp(std::initializer_list<T> keys) : _keys(keys) {}

    // Needs at least one key. With three keys, 0.75 gives place 1.5, halfway from key 1 to key 2;
    // at 1 both ends are the last key.
    T At(float fraction) const
    {
        const float place = Clamp01(fraction) * static_cast<float>(_keys.size() - 1);
        const auto key = static_cast<std::size_t>(place);
        return Lerp(_keys[key], _keys[std::min(key + 1, _keys.size() - 1)], place - static_cast<float>(key));
    }

    std::span<const T> Keys() const { return _keys; }

    friend bool ParseField(std::string_view text, Ramp& ramp)
    {
        return ParseField(text, ramp._keys) && !ramp._keys.empty();
    }

private:
    std::vector<T> _keys;
};

} // namespace Velk
