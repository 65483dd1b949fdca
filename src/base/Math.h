#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <optional>
#include <string_view>

// The world is left-handed with Y up and +Z forward. Angles are in degrees.
namespace Velk {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

namespace Axis {
inline const Vec3 Right{1, 0, 0};
inline const Vec3 Up{0, 1, 0};
inline const Vec3 Forward{0, 0, 1};
} // namespace Axis

inline const Quat NoRotation{1, 0, 0, 0};

inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// Does not go beyond the two ends.
template <class T>
T Lerp(const T& from, const T& to, float t)
{
    return from + (to - from) * Clamp01(t);
}
float InverseLerp(float from, float to, float value);
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

// A vector too short to have a direction gives zero.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);
inline Vec3 Flattened(Vec3 vector) { return {vector.x, 0, vector.z}; }
inline float SquaredLength(Vec3 vector) { return glm::dot(vector, vector); }
float AngleBetween(Vec3 a, Vec3 b);

float YawOf(Vec3 direction);
Quat AroundAxis(Vec3 axis, float degrees);
inline Quat FromYaw(float degrees) { return AroundAxis(Axis::Up, degrees); }

// Pitch about X, yaw about Y and roll about Z; roll is applied first and yaw last.
Quat FromEuler(Vec3 degrees);
// Each angle from 0 up to 360.
Vec3 ToEuler(Quat rotation);

// Turns +Z onto the direction. A zero direction gives no rotation.
Quat LookRotation(Vec3 direction, Vec3 up = Axis::Up);
inline Quat Slerp(Quat from, Quat to, float t) { return glm::slerp(from, to, Clamp01(t)); }

struct Color {
    float R = 1, G = 1, B = 1, A = 1;

    // "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" or the name of a basic colour.
    static std::optional<Color> Parse(std::string_view text);
    static Color FromVec4(Vec4 v) { return {v.r, v.g, v.b, v.a}; }

    Vec4 ToVec4() const { return {R, G, B, A}; }
    Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }

    Color operator+(Color other) const { return FromVec4(ToVec4() + other.ToVec4()); }
    Color operator-(Color other) const { return FromVec4(ToVec4() - other.ToVec4()); }
    Color operator*(Color other) const { return FromVec4(ToVec4() * other.ToVec4()); }
    Color operator*(float factor) const { return FromVec4(ToVec4() * factor); }
    bool operator==(const Color&) const = default;
};

namespace Colors {
constexpr Color White{1, 1, 1};
constexpr Color Black{0, 0, 0};
constexpr Color Gray{0.5f, 0.5f, 0.5f};
constexpr Color Red{1, 0, 0};
constexpr Color Green{0, 1, 0};
constexpr Color Blue{0, 0, 1};
constexpr Color Yellow{1, 1, 0};
constexpr Color Cyan{0, 1, 1};
constexpr Color Clear{0, 0, 0, 0};
} // namespace Colors

struct Rect {
    Vec2 Min, Max;

    static Rect FromSize(Vec2 min, Vec2 size) { return {min, min + size}; }

    Vec2 Size() const { return Max - Min; }
    Vec2 Center() const { return (Min + Max) * 0.5f; }
    float Width() const { return Max.x - Min.x; }
    float Height() const { return Max.y - Min.y; }
    float Area() const { return IsEmpty() ? 0 : Width() * Height(); }
    bool IsEmpty() const { return Max.x <= Min.x || Max.y <= Min.y; }
    bool Contains(Vec2 point) const
    {
        return point.x >= Min.x && point.y >= Min.y && point.x < Max.x && point.y < Max.y;
    }
    Rect Intersection(const Rect& other) const { return {glm::max(Min, other.Min), glm::min(Max, other.Max)}; }
    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
    // The smallest rectangle that holds both.
    Rect Around(const Rect& other) const { return {glm::min(Min, other.Min), glm::max(Max, other.Max)}; }
    Rect Moved(Vec2 by) const { return {Min + by, Max + by}; }
    Rect Grown(float by) const { return {Min - by, Max + by}; }
    bool operator==(const Rect&) const = default;
};

} // namespace Velk
