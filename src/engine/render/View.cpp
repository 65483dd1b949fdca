/*
 * Derives six clip planes from a camera's matrices and tests boxes against them.
 */
#include "engine/render/View.h"

namespace Velk {

View::View(const Mat4& placement, const Mat4& projection)
    : _placement(placement), _viewProjection(projection * glm::inverse(placement))
{
    const Mat4 rows = glm::transpose(_viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        // A point in sight has -w <= x <= w, so its dot product with either plane is not negative.
        _planes[axis * 2] = rows[3] + rows[axis];
        _planes[axis * 2 + 1] = rows[3] - rows[axis];
    }
}

bool View::Sees(const Bounds& bounds) const
{
    const Vec4 center(bounds.Center(), 1);
    const Vec3 extents = bounds.Extents();
    // Tests the corner farthest along each plane's normal. Only the sign counts, so the planes
    // need no unit length.
    return !bounds.IsEmpty() && std::ranges::all_of(_planes, [&](const Vec4& plane) {
        return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), extents) >= 0;
    });
}

} // namespace Velk
