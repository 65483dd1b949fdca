/*
 * Evaluates a curve between its two neighbouring keys and parses curves from template text.
 * Evaluate relies on keys in time order, which ParseField checks.
 */
#include "engine/scene/Curve.h"

#include "base/Strings.h"
#include "engine/scene/Fields.h"

namespace Velk {

float Curve::Evaluate(float time) const
{
    if (_keys.empty())
        return 0;
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::Time);
    if (next == _keys.begin() || next == _keys.end())
        return next == _keys.begin() ? _keys.front().Value : _keys.back().Value;
    // Here last.Time <= time < next->Time, so the span is never zero, even where keys share a
    // time. With linear keys 0:0 and 2:10, time 0.5 is a quarter of the way and gives 2.5.
    const Key& last = *(next - 1);
    return std::lerp(last.Value, next->Value, ApplyEase(next->Ease, InverseLerp(last.Time, next->Time, time)));
}

bool ParseField(std::string_view text, Curve& curve)
{
    if (const std::optional<float> constant = ParseFloat(text)) {
        curve = Curve(*constant);
        return true;
    }
    std::vector<Curve::Key> keys;
    for (const std::string_view word : SplitWords(text)) {
        const std::vector<std::string_view> terms = Split(word, ':');
        Curve::Key& key = keys.emplace_back();
        if (terms.size() < 2 || terms.size() > 3 || !ParseField(terms[0], key.Time) || !ParseField(terms[1], key.Value))
            return false;
        if (terms.size() == 3 && !ParseField(terms[2], key.Ease))
            return false;
    }
    // The caller's curve is assigned only after this last check, so a failed parse leaves it as it
    // was.
    if (!std::ranges::is_sorted(keys, {}, &Curve::Key::Time))
        return false;
    curve = Curve(std::move(keys));
    return true;
}

} // namespace Velk
