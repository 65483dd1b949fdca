#pragma once

#include "base/Math.h"

namespace Velk {

// A map of the plane: where the two axes and the origin end up.
struct Affine {
    Vec2 X{1, 0};
    Vec2 Y{0, 1};
    Vec2 Origin{0};

    static Affine Scaling(float factor) { return {.X = {factor, 0}, .Y = {0, factor}}; }

    Vec2 Turn(Vec2 vector) const { return X * vector.x + Y * vector.y; }
    Vec2 operator*(Vec2 point) const { return Turn(point) + Origin; }
    Affine operator*(const Affine& inner) const { return {Turn(inner.X), Turn(inner.Y), *this * inner.Origin}; }

    float Determinant() const { return X.x * Y.y - X.y * Y.x; }
    bool IsCollapsed() const { return std::abs(Determinant()) < 1e-8f; }

    // A collapsed map has none, and gives one that sends everything to zero.
    Affine Inverse() const
    {
        const float factor = IsCollapsed() ? 0 : 1 / Determinant();
        Affine inverse{.X = Vec2(Y.y, -X.y) * factor, .Y = Vec2(-Y.x, X.x) * factor};
        inverse.Origin = -inverse.Turn(Origin);
        return inverse;
    }

    Rect BoundsOf(const Rect& rect) const
    {
        const Vec2 center = *this * rect.Center();
        const Vec2 reach = (glm::abs(X) * rect.Width() + glm::abs(Y) * rect.Height()) * 0.5f;
        return {center - reach, center + reach};
    }
};

} // namespace Velk
