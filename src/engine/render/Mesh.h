#pragma once

#include "base/Math.h"
#include "engine/render/Bitmap.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <vector>

namespace Velk {

namespace Gl {
class Geometry;
}

// An axis-aligned box. It starts out empty.
struct Bounds {
    Vec3 Min{std::numeric_limits<float>::max()};
    Vec3 Max{std::numeric_limits<float>::lowest()};

    bool IsEmpty() const { return Min.x > Max.x; }
    Vec3 Center() const { return (Min + Max) * 0.5f; }
    Vec3 Extents() const { return (Max - Min) * 0.5f; }

    void Include(const Vec3& point);
    void Include(const Bounds& other);
    Bounds Transformed(const Mat4& matrix) const;
};

// Turns normals, but does not keep their length. It also works for a matrix that flattens an axis.
glm::mat3 NormalMatrix(const Mat4& matrix);

struct Vertex {
    Vec3 Position{0};
    Vec3 Normal{0, 1, 0};
    Vec2 Uv{0};
    Pixel Color{255, 255, 255, 255};
    // Which skin colour may replace the colour, counting from 1, and how bright it is at this vertex.
    float TintSlot = 0;
    float TintShade = 1;
    // The normal averaged over hard edges, along which an outline grows without cracks.
    Vec3 Hull{0, 1, 0};
};

// Triangles whose front is the side that cross(b - a, c - a) points to.
class Mesh {
public:
    Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);
    ~Mesh();

    std::shared_ptr<Mesh> Copy() const { return std::make_shared<Mesh>(_vertices, _indices); }

    std::span<const Vertex> Vertices() const { return _vertices; }
    std::span<const std::uint32_t> Indices() const { return _indices; }
    const Bounds& GetBounds() const { return _bounds; }

    // Lets `change` move the vertices in place.
    void Deform(const auto& change)
    {
        change(std::span<Vertex>(_vertices));
        OnVerticesChanged();
    }

    // The copy on the graphics device, brought up to date. Needs the graphics context.
    const Gl::Geometry& Uploaded() const;

private:
    void OnVerticesChanged();

    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    Bounds _bounds;
    mutable std::unique_ptr<Gl::Geometry> _geometry;
    mutable bool _isUploaded = false;
};

} // namespace Velk
