/*
 * Computes directions, angles, rotations and colours on top of glm. Angles are degrees outside and
 * radians only within. Normalized guards against vectors too short to have a direction, and
 * LookRotation relies on its exact zero to notice them.
 */
#include "base/Math.h"

#include "base/Strings.h"

#include <charconv>

namespace Velk {
namespace {

constexpr float Tiny = 1e-5f;

template <class Vector>
Vector UnitOrZero(Vector vector)
{
    const float length = glm::length(vector);
    return length > Tiny ? vector / length : Vector(0);
}

// fmod keeps the sign, so a full turn is added first: -90 becomes 270. One turn is enough for the
// range of atan2.
float WrapDegrees(float radians) { return std::fmod(glm::degrees(radians) + 360.0f, 360.0f); }

std::optional<Color> ParseHexColor(std::string_view digits)
{
    if (digits.size() != 3 && digits.size() != 4 && digits.size() != 6 && digits.size() != 8)
        return std::nullopt;
    const std::size_t width = digits.size() <= 4 ? 1 : 2;
    // Starting from 1 leaves a colour without alpha digits opaque.
    Vec4 channels(1);
    for (int channel = 0; !digits.empty(); ++channel, digits.remove_prefix(width)) {
        unsigned value = 0;
        // Both digits of a pair must be read, so "1g" is refused. A single digit is scaled by 15,
        // so "f" and "ff" both give 1.
        if (std::from_chars(digits.data(), digits.data() + width, value, 16).ptr != digits.data() + width)
            return std::nullopt;
        channels[channel] = static_cast<float>(value) / (width == 1 ? 15.0f : 255.0f);
    }
    return Color::FromVec4(channels);
}

} // namespace

// Equal ends would divide by zero.
float InverseLerp(float from, float to, float value) { return from == to ? 0 : Clamp01((value - from) / (to - from)); }

float MoveTowards(float from, float to, float maxStep)
{
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep)
{
    return glm::distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

Vec2 Normalized(Vec2 vector) { return UnitOrZero(vector); }
Vec3 Normalized(Vec3 vector) { return UnitOrZero(vector); }

// Needs no unit vectors, and stays accurate near 0 and 180 degrees, where acos does not.
float AngleBetween(Vec3 a, Vec3 b) { return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b))); }
float YawOf(Vec3 direction) { return glm::degrees(std::atan2(direction.x, direction.z)); }
Quat AroundAxis(Vec3 axis, float degrees) { return glm::angleAxis(glm::radians(degrees), axis); }

Quat FromEuler(Vec3 degrees)
{
    return FromYaw(degrees.y) * AroundAxis(Axis::Right, degrees.x) * AroundAxis(Axis::Forward, degrees.z);
}

// Reads the angles from the turned axes. Pitch comes back only within 90 degrees of level, so a
// pitch of 120 returns as about 60, 180, 180: the same rotation in other angles.
Vec3 ToEuler(Quat rotation)
{
    const Vec3 right = rotation * Axis::Right, up = rotation * Axis::Up, forward = rotation * Axis::Forward;
    const float level = std::hypot(forward.x, forward.z);
    const float pitch = WrapDegrees(std::atan2(-forward.y, level));
    // Looking straight up or down, yaw and roll are the same turn: call it yaw.
    if (level < 1e-3f)
        return {pitch, WrapDegrees(std::atan2(-right.z, right.x)), 0};
    // Both roll terms carry the cosine of the pitch, which cancels out unless it is near zero, the
    // case handled above.
    return {pitch, WrapDegrees(std::atan2(forward.x, forward.z)), WrapDegrees(std::atan2(right.y, up.y))};
}

Quat LookRotation(Vec3 direction, Vec3 up)
{
    const Vec3 forward = Normalized(direction);
    if (forward == Vec3(0))
        return NoRotation;
    Vec3 right = Normalized(glm::cross(up, forward));
    // With up parallel to the direction the cross product vanishes, so another axis stands in,
    // chosen so as not to be parallel too.
    if (right == Vec3(0))
        right = Normalized(glm::cross(std::abs(forward.y) > 0.9f ? Axis::Forward : Axis::Up, forward));
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

std::optional<Color> Color::Parse(std::string_view text)
{
    constexpr std::pair<std::string_view, Color> Named[]{
        {"white", Colors::White},   {"black", Colors::Black}, {"gray", Colors::Gray},
        {"red", Colors::Red},       {"green", Colors::Green}, {"blue", Colors::Blue},
        {"yellow", Colors::Yellow}, {"cyan", Colors::Cyan},   {"clear", Colors::Clear},
    };
    if (text.starts_with('#'))
        return ParseHexColor(text.substr(1));
    for (const auto& [name, color] : Named)
        if (EqualsIgnoringCase(name, text))
            return color;
    return std::nullopt;
}

} // namespace Velk
