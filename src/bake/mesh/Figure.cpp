/*
 * Measures a figure and moves its meshes into a pose. Bone positions become offsets from their
 * parents, these are chained into matrices, and each vertex is then blended between the matrices
 * of its two bones.
 */
#include "bake/mesh/Figure.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Velk::Bake {

std::size_t Figure::CountTriangles() const
{
    std::size_t count = 0;
    for (const auto& [key, mesh] : Meshes)
        count += mesh.Triangles.size();
    return count;
}

glm::vec3 Figure::RestOffset(std::size_t bone) const
{
    const int parent = Bones[bone].Parent;
    return Bones[bone].Position - (parent < 0 ? glm::vec3(0) : Bones[parent].Position);
}

std::vector<glm::mat4> Figure::PlaceBones(const Pose& pose) const
{
    std::vector<glm::mat4> places;
    for (std::size_t i = 0; i < Bones.size(); ++i) {
        // Parents come first in the list, so the parent's matrix is already there; its rotation
        // and scale carry over to the child.
        const glm::mat4 parent = Bones[i].Parent < 0 ? glm::mat4(1) : places[Bones[i].Parent];
        const glm::mat4 moved = glm::translate(parent, RestOffset(i) + pose[i].Offset);
        places.push_back(glm::scale(moved * glm::mat4_cast(pose[i].Rotation), pose[i].Scale));
    }
    return places;
}

Surfaces Figure::Posed(const Pose& pose) const
{
    std::vector<glm::mat4> skinning = PlaceBones(pose);
    // Taking off the rest position first brings a vertex into its bone's space, so an unchanged
    // pose yields identity matrices.
    for (std::size_t i = 0; i < Bones.size(); ++i)
        skinning[i] = glm::translate(skinning[i], -Bones[i].Position);

    Surfaces posed = Meshes;
    for (auto& [key, mesh] : posed) {
        for (Vertex& vertex : mesh.Vertices) {
            const glm::mat4 matrix =
                skinning[vertex.Bones.x] * (1 - vertex.SecondWeight) + skinning[vertex.Bones.y] * vertex.SecondWeight;
            vertex.Position = matrix * glm::vec4(vertex.Position, 1);
            vertex.Normal = glm::normalize(glm::mat3(matrix) * vertex.Normal);
        }
    }
    return posed;
}

void Append(Surfaces& surfaces, const Surfaces& more)
{
    // A key that is not there yet starts as an empty mesh.
    for (const auto& [key, mesh] : more)
        surfaces[key].Append(mesh);
}

} // namespace Velk::Bake
