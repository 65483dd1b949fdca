#pragma once

#include "bake/mesh/Mesh.h"

#include <map>
#include <span>
#include <string>

namespace Velk::Bake {

// Bones are unrotated at rest and come after their parents.
struct Bone {
    std::string Name;
    int Parent = -1;
    glm::vec3 Position{0}; // In the figure's space.
};

// How a bone departs from its rest, in its parent's space.
struct BonePose {
    glm::vec3 Offset{0};
    glm::quat Rotation{1, 0, 0, 0};
    glm::vec3 Scale{1};
};

using Pose = std::vector<BonePose>;

struct Clip {
    std::string Name;
    float Seconds = 0;
    std::vector<Pose> Frames; // Evenly spaced, from the start to the very end.
};

struct SurfaceKey {
    std::string Mesh;
    std::string Material; // A shading of the renderer: toon, matte, unlit, additive or transparent.

    auto operator<=>(const SurfaceKey&) const = default;
};

using Surfaces = std::map<SurfaceKey, Mesh>;

// Everything that goes into one model file. With bones, all its meshes are skinned.
struct Figure {
    Surfaces Meshes;
    std::vector<Bone> Bones;
    std::vector<Clip> Clips;

    std::size_t CountTriangles() const;
    glm::vec3 RestOffset(std::size_t bone) const;
    // The matrix from each bone's space to the figure's.
    std::vector<glm::mat4> PlaceBones(const Pose& pose) const;
    Surfaces Posed(const Pose& pose) const;
    // The bytes of a binary glTF file.
    std::string EncodeGlb() const;
};

void Append(Surfaces& surfaces, const Surfaces& more);

} // namespace Velk::Bake
