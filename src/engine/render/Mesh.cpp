/*
 * Keeps a mesh's bounds and its copy on the graphics device in step with its vertices. A change of
 * vertices recomputes the bounds at once but only marks the device copy as stale, and Uploaded
 * renews it when it is next asked for.
 */
#include "engine/render/Mesh.h"

#include "engine/render/gl/Gl.h"

#include <utility>

namespace Velk {

void Bounds::Include(const Vec3& point)
{
    Min = glm::min(Min, point);
    Max = glm::max(Max, point);
}

void Bounds::Include(const Bounds& other)
{
    // An empty other box changes nothing, since its Min is the largest float and its Max the
    // lowest.
    Min = glm::min(Min, other.Min);
    Max = glm::max(Max, other.Max);
}

Bounds Bounds::Transformed(const Mat4& matrix) const
{
    // The inverted limits of an empty box would overflow to infinite extents below.
    if (IsEmpty()) {
        return {};
    }
    const Vec3 center(matrix * Vec4(Center(), 1));
    Vec3 reach(0);
    for (int axis = 0; axis < 3; ++axis) {
        // Adds up how far each half axis reaches. Extents (1, 2, 0) turned a quarter about Z
        // become (2, 1, 0).
        reach += glm::abs(Vec3(matrix[axis])) * Extents()[axis];
    }
    return {center - reach, center + reach};
}

glm::mat3 NormalMatrix(const Mat4& matrix)
{
    const glm::mat3 axes(matrix);
    // The cofactors are the inverse transpose times the determinant, so nothing is divided by a
    // determinant of zero. A negative one would turn normals inward, hence the change of sign
    // below.
    const glm::mat3 cofactors(glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]), glm::cross(axes[0], axes[1]));
    return glm::determinant(axes) < 0 ? -cofactors : cofactors;
}

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices)
    : _vertices(std::move(vertices)), _indices(std::move(indices))
{
    OnVerticesChanged();
}

// Defined here because the header only declares Gl::Geometry, and unique_ptr needs the whole type
// to delete it.
Mesh::~Mesh() = default;

void Mesh::OnVerticesChanged()
{
    _bounds = {};
    for (const Vertex& vertex : _vertices) {
        _bounds.Include(vertex.Position);
    }
    _isUploaded = false;
}

const Gl::Geometry& Mesh::Uploaded() const
{
    if (!_geometry) {
        _geometry = std::make_unique<Gl::Geometry>(sizeof(Vertex),
                                                   std::initializer_list<Gl::Attribute>{
                                                       {3, offsetof(Vertex, Position)},
                                                       {3, offsetof(Vertex, Normal)},
                                                       {2, offsetof(Vertex, Uv)},
                                                       {4, offsetof(Vertex, Color), Gl::Attribute::eType::UnitByte},
                                                       {2, offsetof(Vertex, TintSlot)},
                                                       {3, offsetof(Vertex, Hull)},
                                                   });
        // Sent once, since Deform can change vertices but not indices.
        _geometry->SetIndices(_indices);
    }
    if (!std::exchange(_isUploaded, true)) {
        _geometry->SetVertices(std::as_bytes(Vertices()));
    }
    return *_geometry;
}

} // namespace Velk
