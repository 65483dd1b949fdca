#include "bake/mesh/Mesh.h"

#include <array>
#include <map>

namespace Velk::Bake {

namespace {

std::array<long, 3> Quantise(glm::vec3 value, float steps)
{
    return {std::lround(value.x * steps), std::lround(value.y * steps), std::lround(value.z * steps)};
}

std::array<long, 3> PlaceOf(const Vertex& vertex) { return Quantise(vertex.position, 20000); }

void ReverseWinding(Mesh& mesh)
{
    for (glm::uvec3& triangle : mesh.triangles)
        std::swap(triangle.y, triangle.z);
}

glm::vec3 CarryNormal(const glm::mat3& jacobian, glm::vec3 normal)
{
    return glm::normalize(glm::transpose(glm::inverse(jacobian)) * normal);
}

} // namespace

void Mesh::Append(const Mesh& other)
{
    const auto offset = unsigned(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (const glm::uvec3& triangle : other.triangles)
        triangles.push_back(triangle + offset);
}

void Mesh::Transform(const glm::mat4& matrix)
{
    const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(matrix)));
    for (Vertex& vertex : vertices) {
        vertex.position = matrix * glm::vec4(vertex.position, 1);
        vertex.normal = glm::normalize(forNormals * vertex.normal);
    }
    if (glm::determinant(forNormals) < 0)
        ReverseWinding(*this);
}

void Mesh::Deform(const std::function<glm::vec3(glm::vec3)>& mapping)
{
    constexpr float Step = 0.001f;
    for (Vertex& vertex : vertices) {
        const glm::vec3 mapped = mapping(vertex.position);
        glm::mat3 jacobian(Step);
        for (int axis = 0; axis < 3; ++axis)
            jacobian[axis] = (mapping(vertex.position + jacobian[axis]) - mapped) / Step;
        if (std::abs(glm::determinant(jacobian)) > 1e-6f)
            vertex.normal = CarryNormal(jacobian, vertex.normal);
        vertex.position = mapped;
    }
}

void Mesh::TurnInsideOut()
{
    ReverseWinding(*this);
    for (Vertex& vertex : vertices)
        vertex.normal = -vertex.normal;
}

void Mesh::ComputeNormals(float creaseAngle)
{
    struct Corner {
        glm::vec3 normal;
        float angle;
    };
    std::map<std::array<long, 3>, std::vector<Corner>> cornersAt;
    Mesh loose;
    for (const glm::uvec3& triangle : triangles) {
        const glm::mat3 points(vertices[triangle.x].position, vertices[triangle.y].position,
                               vertices[triangle.z].position);
        const glm::vec3 area = glm::cross(points[1] - points[0], points[2] - points[0]);
        if (glm::length(area) < 1e-8f)
            continue;
        loose.triangles.push_back(glm::uvec3(0, 1, 2) + unsigned(loose.vertices.size()));
        for (int i = 0; i < 3; ++i) {
            Vertex& vertex = loose.vertices.emplace_back(vertices[triangle[i]]);
            vertex.normal = glm::normalize(area);
            const float cosine = glm::dot(glm::normalize(points[(i + 1) % 3] - points[i]),
                                          glm::normalize(points[(i + 2) % 3] - points[i]));
            cornersAt[PlaceOf(vertex)].push_back({vertex.normal, std::acos(glm::clamp(cosine, -1.f, 1.f))});
        }
    }

    const float leastCosine = std::cos(glm::radians(creaseAngle)) - 1e-4f;
    for (Vertex& vertex : loose.vertices) {
        glm::vec3 sum = vertex.normal * 1e-4f;
        for (const Corner& corner : cornersAt[PlaceOf(vertex)]) {
            if (glm::dot(corner.normal, vertex.normal) >= leastCosine)
                sum += corner.normal * corner.angle;
        }
        vertex.normal = glm::normalize(sum);
    }
    *this = std::move(loose);
    Weld();
}

void Mesh::Weld()
{
    std::map<std::array<std::array<long, 3>, 5>, unsigned> indices;
    std::vector<Vertex> merged;
    for (glm::uvec3& triangle : triangles) {
        for (int i = 0; i < 3; ++i) {
            const Vertex& vertex = vertices[triangle[i]];
            const std::array likeness{PlaceOf(vertex), Quantise(vertex.normal, 100), Quantise(vertex.paint.color, 255),
                                      Quantise({vertex.paint.color.a, vertex.paint.tint, 0}, 255),
                                      Quantise({vertex.bones, vertex.secondWeight}, 255)};
            const auto [entry, isNew] = indices.emplace(likeness, unsigned(merged.size()));
            if (isNew)
                merged.push_back(vertex);
            triangle[i] = entry->second;
        }
    }
    vertices = std::move(merged);
}

glm::quat RotationFromAngles(glm::vec3 degrees)
{
    const glm::vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, glm::vec3(0, 1, 0)) * glm::angleAxis(radians.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(radians.z, glm::vec3(0, 0, 1));
}

} // namespace Velk::Bake
