#include "bake/mesh/Figure.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Velk::Bake {

std::size_t Figure::CountTriangles() const
{
    std::size_t count = 0;
    for (const auto& [key, mesh] : surfaces)
        count += mesh.triangles.size();
    return count;
}

glm::vec3 Figure::RestOffset(std::size_t bone) const
{
    const int parent = bones[bone].parent;
    return bones[bone].position - (parent < 0 ? glm::vec3(0) : bones[parent].position);
}

std::vector<glm::mat4> Figure::PlaceBones(const Pose& pose) const
{
    std::vector<glm::mat4> places;
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const glm::mat4 parent = bones[i].parent < 0 ? glm::mat4(1) : places[bones[i].parent];
        const glm::mat4 moved = glm::translate(parent, RestOffset(i) + pose[i].offset);
        places.push_back(glm::scale(moved * glm::mat4_cast(pose[i].rotation), pose[i].scale));
    }
    return places;
}

Surfaces Figure::Posed(const Pose& pose) const
{
    std::vector<glm::mat4> skinning = PlaceBones(pose);
    for (std::size_t i = 0; i < bones.size(); ++i)
        skinning[i] = glm::translate(skinning[i], -bones[i].position);

    Surfaces posed = surfaces;
    for (auto& [key, mesh] : posed) {
        for (Vertex& vertex : mesh.vertices) {
            const glm::mat4 matrix =
                skinning[vertex.bones.x] * (1 - vertex.secondWeight) + skinning[vertex.bones.y] * vertex.secondWeight;
            vertex.position = matrix * glm::vec4(vertex.position, 1);
            vertex.normal = glm::normalize(glm::mat3(matrix) * vertex.normal);
        }
    }
    return posed;
}

void Append(Surfaces& surfaces, const Surfaces& more)
{
    for (const auto& [key, mesh] : more)
        surfaces[key].Append(mesh);
}

} // namespace Velk::Bake
