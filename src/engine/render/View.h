#pragma once

#include "engine/render/Mesh.h"

#include <array>

namespace Velk {

// What one camera sees in one frame.
class View {
public:
    // `placement` leads from the camera's space to the world's.
    View(const Mat4& placement, const Mat4& projection);

    const Mat4& ViewProjection() const { return _viewProjection; }
    Vec3 Eye() const { return _placement[3]; }
    Vec3 Right() const { return _placement[0]; }
    Vec3 Up() const { return _placement[1]; }
    Vec3 Forward() const { return _placement[2]; }

    float DepthOf(const Vec3& point) const { return glm::dot(point - Eye(), Forward()); }
    // May say yes to a box just outside a corner, but never no to one in sight.
    bool Sees(const Bounds& bounds) const;
    bool Sees(const Vec3& center, float radius) const { return Sees({center - radius, center + radius}); }

private:
    Mat4 _placement;
    Mat4 _viewProjection;
    std::array<Vec4, 6> _planes;
};

} // namespace Velk
