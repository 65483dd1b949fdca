/*
 * Edits triangle meshes in place: joins, moves, bends, flips, smooths and merges them. Vertices
 * are matched by rounding their values to whole steps, so those that round alike count as equal.
 * Smoothing first pulls the triangles apart into vertices of their own and ends with Weld, which
 * joins those that came out alike.
 */
#include "bake/mesh/Mesh.h"

#include <array>
#include <map>

namespace Velk::Bake {

namespace {

std::array<long, 3> Quantise(glm::vec3 value, float steps)
{
    return {std::lround(value.x * steps), std::lround(value.y * steps), std::lround(value.z * steps)};
}

// One step is 0.00005 units: 0.1 and 0.10001 both round to 2000 and share a place.
std::array<long, 3> PlaceOf(const Vertex& vertex) { return Quantise(vertex.Position, 20000); }

void ReverseWinding(Mesh& mesh)
{
    for (glm::uvec3& triangle : mesh.Triangles)
        std::swap(triangle.y, triangle.z);
}

glm::vec3 CarryNormal(const glm::mat3& jacobian, glm::vec3 normal)
{
    // The inverse transpose keeps a normal at right angles to its surface under uneven scaling;
    // the matrix has to be invertible.
    return glm::normalize(glm::transpose(glm::inverse(jacobian)) * normal);
}

} // namespace

void Mesh::Append(const Mesh& other)
{
    // Taken before the insert: after 4 vertices, the other mesh's triangle 0, 1, 2 becomes 4, 5,
    // 6.
    const auto offset = unsigned(Vertices.size());
    Vertices.insert(Vertices.end(), other.Vertices.begin(), other.Vertices.end());
    for (const glm::uvec3& triangle : other.Triangles)
        Triangles.push_back(triangle + offset);
}

void Mesh::Transform(const glm::mat4& matrix)
{
    const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(matrix)));
    for (Vertex& vertex : Vertices) {
        vertex.Position = matrix * glm::vec4(vertex.Position, 1);
        vertex.Normal = glm::normalize(forNormals * vertex.Normal);
    }
    // A negative determinant means mirroring, which would turn the fronts inwards; the inverse has
    // the same sign as the matrix itself.
    if (glm::determinant(forNormals) < 0)
        ReverseWinding(*this);
}

void Mesh::Deform(const std::function<glm::vec3(glm::vec3)>& mapping)
{
    constexpr float Step = 0.001f;
    for (Vertex& vertex : Vertices) {
        const glm::vec3 mapped = mapping(vertex.Position);
        // Each column starts as a small step along one axis and is then replaced by the mapping's
        // rate of change along it.
        glm::mat3 jacobian(Step);
        for (int axis = 0; axis < 3; ++axis)
            jacobian[axis] = (mapping(vertex.Position + jacobian[axis]) - mapped) / Step;
        // Where the mapping flattens space there is no usable inverse, and the old normal stays.
        if (std::abs(glm::determinant(jacobian)) > 1e-6f)
            vertex.Normal = CarryNormal(jacobian, vertex.Normal);
        vertex.Position = mapped;
    }
}

void Mesh::TurnInsideOut()
{
    ReverseWinding(*this);
    for (Vertex& vertex : Vertices)
        vertex.Normal = -vertex.Normal;
}

void Mesh::ComputeNormals(float creaseAngle)
{
    struct Corner {
        glm::vec3 Normal;
        float Angle;
    };
    std::map<std::array<long, 3>, std::vector<Corner>> cornersAt;
    Mesh loose;
    for (const glm::uvec3& triangle : Triangles) {
        const glm::mat3 points(Vertices[triangle.x].Position, Vertices[triangle.y].Position,
                               Vertices[triangle.z].Position);
        const glm::vec3 area = glm::cross(points[1] - points[0], points[2] - points[0]);
        // Slivers have no dependable direction and are dropped from the mesh.
        if (glm::length(area) < 1e-8f)
            continue;
        loose.Triangles.push_back(glm::uvec3(0, 1, 2) + unsigned(loose.Vertices.size()));
        for (int i = 0; i < 3; ++i) {
            Vertex& vertex = loose.Vertices.emplace_back(Vertices[triangle[i]]);
            vertex.Normal = glm::normalize(area);
            const float cosine = glm::dot(glm::normalize(points[(i + 1) % 3] - points[i]),
                                          glm::normalize(points[(i + 2) % 3] - points[i]));
            // Weighting by angle evens out how a face is split: two corners of 45 degrees count as
            // much as one of 90.
            cornersAt[PlaceOf(vertex)].push_back({vertex.Normal, std::acos(glm::clamp(cosine, -1.f, 1.f))});
        }
    }

    // The small allowance absorbs rounding, so at 0 degrees triangles in one plane still share a
    // normal.
    const float leastCosine = std::cos(glm::radians(creaseAngle)) - 1e-4f;
    for (Vertex& vertex : loose.Vertices) {
        // A trace of the vertex's own normal decides when opposite faces would cancel out.
        glm::vec3 sum = vertex.Normal * 1e-4f;
        for (const Corner& corner : cornersAt[PlaceOf(vertex)]) {
            if (glm::dot(corner.Normal, vertex.Normal) >= leastCosine)
                sum += corner.Normal * corner.Angle;
        }
        vertex.Normal = glm::normalize(sum);
    }
    *this = std::move(loose);
    Weld();
}

void Mesh::Weld()
{
    // The first vertex of each likeness stands for the rest. Only vertices that a triangle uses
    // are visited, so stray ones vanish.
    std::map<std::array<std::array<long, 3>, 5>, unsigned> indices;
    std::vector<Vertex> merged;
    for (glm::uvec3& triangle : Triangles) {
        for (int i = 0; i < 3; ++i) {
            const Vertex& vertex = Vertices[triangle[i]];
            const std::array likeness{PlaceOf(vertex), Quantise(vertex.Normal, 100), Quantise(vertex.Paint.Color, 255),
                                      Quantise({vertex.Paint.Color.a, vertex.Paint.Tint, 0}, 255),
                                      Quantise({vertex.Bones, vertex.SecondWeight}, 255)};
            const auto [entry, isNew] = indices.emplace(likeness, unsigned(merged.size()));
            if (isNew)
                merged.push_back(vertex);
            triangle[i] = entry->second;
        }
    }
    Vertices = std::move(merged);
}

glm::quat RotationFromAngles(glm::vec3 degrees)
{
    const glm::vec3 radians = glm::radians(degrees);
    // The rightmost turn acts first: roll, then pitch, then yaw.
    return glm::angleAxis(radians.y, glm::vec3(0, 1, 0)) * glm::angleAxis(radians.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(radians.z, glm::vec3(0, 0, 1));
}

} // namespace Velk::Bake
