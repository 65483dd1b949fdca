#pragma once

#include <functional>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Velk::Bake {

struct Paint {
    glm::vec4 Color{1}; // sRGB, with straight alpha.
    int Tint = 0;       // 0 for none, else the number of the skin colour that replaces it, plus one.
};

struct Vertex {
    glm::vec3 Position{0};
    glm::vec3 Normal{0};
    Paint Paint;
    glm::ivec2 Bones{0};
    float SecondWeight = 0;
};

// Triangles in the game's space: left-handed, Y up, forward +Z. The front of a, b, c faces cross(b - a, c - a).
struct Mesh {
    std::vector<Vertex> Vertices;
    std::vector<glm::uvec3> Triangles;

    void Append(const Mesh& other);
    void Transform(const glm::mat4& matrix);
    // Moves every vertex through a smooth mapping; the normals follow.
    void Deform(const std::function<glm::vec3(glm::vec3)>& mapping);
    void TurnInsideOut();

    // Smooths the normals over the triangles that share a position, up to an angle in degrees; 0 gives facets.
    void ComputeNormals(float creaseAngle);
    // Merges the vertices that are alike in everything.
    void Weld();
};

// Pitch, yaw and roll in degrees, as the game's nodes take them.
glm::quat RotationFromAngles(glm::vec3 degrees);

} // namespace Velk::Bake
