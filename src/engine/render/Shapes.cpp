/*
 * Builds simple meshes in two ways. Round ones come from Spin, which turns a profile line about
 * the vertical axis; flat ones come from Squares, which lays a square across each given direction.
 * The public functions only choose the profile or the directions.
 */
#include "engine/render/Shapes.h"

#include <glm/gtc/constants.hpp>

namespace Velk::Shapes {
namespace {

// A point of the line that is spun round the axis: x is the distance from it and y the height.
struct ProfilePoint {
    Vec2 Position;
    Vec2 Normal;
};

// Needs at least one segment and two profile points, as both counts end up in divisors. Two points
// and 4 segments give 5 columns, so 10 vertices and 8 triangles. The last column repeats the first
// one's positions, because u must reach 1 there and not jump back to 0.
Mesh Spin(std::span<const ProfilePoint> profile, int segments)
{
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    const auto rows = static_cast<std::uint32_t>(profile.size());
    for (int segment = 0; segment <= segments; ++segment) {
        const float u = static_cast<float>(segment) / static_cast<float>(segments);
        const Vec3 outward(std::sin(u * glm::two_pi<float>()), 0, std::cos(u * glm::two_pi<float>()));
        for (std::uint32_t row = 0; row < rows; ++row) {
            const auto here = static_cast<std::uint32_t>(vertices.size());
            const Vec3 normal = outward * profile[row].Normal.x + Axis::Up * profile[row].Normal.y;
            vertices.push_back({
                .Position = outward * profile[row].Position.x + Axis::Up * profile[row].Position.y,
                .Normal = normal,
                .Uv = {u, static_cast<float>(row) / static_cast<float>(rows - 1)},
                .Hull = normal,
            });
            // Joins this vertex to the previous row and the previous column, which lies `rows`
            // vertices back. The profile's order decides which way the triangles face, so it must
            // run from the top down or from the inside out.
            if (segment > 0 && row > 0)
                indices.insert(indices.end(), {here - rows - 1, here - rows, here, here - rows - 1, here, here - 1});
        }
    }
    return {std::move(vertices), std::move(indices)};
}

Mesh Squares(std::initializer_list<Vec3> normals, float distance)
{
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    for (const Vec3& normal : normals) {
        // A normal along the Y axis cannot use Up as well, as their cross product would be zero.
        const Vec3 top = normal.y == 0 ? Axis::Up : Axis::Forward;
        const Vec3 right = glm::cross(normal, top);
        const auto first = static_cast<std::uint32_t>(vertices.size());
        for (const Vec2& uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
            // The corner (0, 0) of the picture lands at the top left: minus right, plus top. Where
            // faces of a box meet, their vertices share a position and so a Hull, though their
            // normals differ.
            const Vec3 position = normal * distance + right * (uv.x * 2 - 1) + top * (1 - uv.y * 2);
            vertices.push_back({.Position = position, .Normal = normal, .Uv = uv, .Hull = Normalized(position)});
        }
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    return {std::move(vertices), std::move(indices)};
}

} // namespace

Mesh Plane() { return Squares({Axis::Up}, 0); }

Mesh Box() { return Squares({Axis::Right, -Axis::Right, Axis::Up, -Axis::Up, Axis::Forward, -Axis::Forward}, 1); }

Mesh Ring(int segments, float innerRadius)
{
    const ProfilePoint profile[]{{{innerRadius, 0}, {0, 1}}, {{1, 0}, {0, 1}}};
    return Spin(profile, segments);
}

Mesh Tube(int segments, float topRadius)
{
    // Stands at right angles to the sloping wall, which runs along (1 - topRadius, -1). A radius
    // of 1 gives (1, 0), and a cone with radius 0 gives about (0.71, 0.71).
    const Vec2 normal = glm::normalize(Vec2(1, 1 - topRadius));
    const ProfilePoint profile[]{{{topRadius, 1}, normal}, {{1, 0}, normal}};
    return Spin(profile, segments);
}

Mesh Sphere(int segments)
{
    // The profile spans half a turn, so it takes half the segments: 32 give 16 bands and 17
    // points. With a single band both points would lie on the axis and leave no surface.
    const int bands = std::max(segments / 2, 2);
    std::vector<ProfilePoint> profile;
    for (int band = 0; band <= bands; ++band) {
        const float angle = glm::pi<float>() * static_cast<float>(band) / static_cast<float>(bands);
        const Vec2 point(std::sin(angle), std::cos(angle));
        // On a circle of radius 1 a point is also its own normal.
        profile.push_back({point, point});
    }
    return Spin(profile, segments);
}

} // namespace Velk::Shapes
