/*
 * Keeps a model's paints by name. Define reads each value through Read, so a new colour can build
 * on one defined by an earlier statement.
 */
#include "bake/models/Palette.h"

#include <charconv>

#include <fmt/format.h>

namespace Velk::Bake {

namespace {

std::optional<glm::vec4> ParseHex(std::string_view text)
{
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9))
        return std::nullopt;
    unsigned bits = 0;
    const char* end = text.data() + text.size();
    // Stopping short of the end means that something was not a hex digit.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
        return std::nullopt;
    if (text.size() == 7)
        bits = bits << 8 | 0xff;
    return glm::vec4(bits >> 24, bits >> 16 & 0xff, bits >> 8 & 0xff, bits & 0xff) / 255.f;
}

} // namespace

void Palette::Define(const Statement& statement)
{
    for (const auto& [name, text] : statement.Attributes) {
        const std::vector<std::string_view> pieces = Split(text, '/');
        Paint paint = Read(pieces[0], statement);
        // Stored one higher than written, so "/2" becomes 3. Without a suffix, a paint based on
        // another name keeps that one's tint.
        if (pieces.size() > 1)
            paint.Tint = int(statement.EvaluateNumber(pieces[1])) + 1;
        _paints[name] = paint;
    }
}

Paint Palette::Read(std::string_view text, const Statement& statement) const
{
    const std::string_view name = text.substr(0, text.find('*'));
    Paint paint;
    if (const auto color = ParseHex(name))
        paint.Color = *color;
    else if (const auto named = _paints.find(name); named != _paints.end())
        paint = named->second;
    else
        statement.Fail(fmt::format("unknown colour \"{}\"", name));

    if (name.size() < text.size()) {
        const float brightness = statement.EvaluateNumber(text.substr(name.size() + 1));
        const glm::vec4 limit(glm::vec3(brightness > 1 ? 1 : 0), paint.Color.a);
        // The distance from 1 is the share of black or white mixed in: "*0.8" takes 0.5 to 0.4,
        // and "*1.2" takes it to 0.6. The limit has the paint's own alpha, so opacity stays.
        paint.Color = glm::mix(paint.Color, limit, std::abs(brightness - 1));
    }
    return paint;
}

} // namespace Velk::Bake
