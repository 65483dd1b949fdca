#pragma once

#include "bake/mesh/Mesh.h"

namespace Velk::Bake {

// Paints contact shadows, the sun's shadows and the glow of lamps into vertices, going by a plan of heights.
class LightBaker {
public:
    // Covers the square that reaches so many metres from the origin.
    LightBaker(float reach, glm::vec3 shade);

    void AddOccluder(const Mesh& mesh);
    void AddLamp(glm::vec2 position, glm::vec3 glow, float reach);
    void Light(Vertex& vertex) const;

private:
    std::size_t IndexOf(glm::ivec2 cell) const;
    float HeightAt(glm::vec2 position) const;
    float ShadowAt(glm::vec3 position) const;

    int _reach;
    glm::vec3 _shade;
    std::vector<float> _heights;
    std::vector<glm::vec3> _glows;
};

} // namespace Velk::Bake
