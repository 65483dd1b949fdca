#pragma once

#include <glm/glm.hpp>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

// Thin owners of OpenGL ES objects. All of this needs the graphics context, so make them while drawing.
namespace Velk::Gl {

// Blending expects colours multiplied by their opacity; an opacity of 0 then adds light.
struct State {
    enum class eCull { None, Back, Front };

    bool Blend = false;
    bool DepthTest = false;
    bool DepthWrite = false;
    eCull Cull = eCull::None;

    bool operator==(const State&) const = default;
};

void Apply(const State& state);

class Program {
public:
    // The sources carry no version or precision line. One that does not compile ends the program.
    Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines = {});
    ~Program();

    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const;

    // These need the program to be in use. A uniform that it lacks is skipped.
    void Set(const char* name, int value) const;
    void Set(const char* name, float value) const;
    void Set(const char* name, const glm::vec2& value) const;
    void Set(const char* name, const glm::vec3& value) const;
    void Set(const char* name, const glm::vec4& value) const;
    void Set(const char* name, const glm::mat4& value) const;
    void Set(const char* name, std::span<const glm::vec4> values) const;

private:
    int Location(const char* name) const;

    unsigned _handle;
};

// One input of a vertex shader. Its location is its place in the layout.
struct Attribute {
    enum class eType { Float, UnitByte };

    int Components;
    std::size_t Offset;
    eType Type = eType::Float;
};

// Indexed triangles on the device.
class Geometry {
public:
    Geometry(std::size_t vertexSize, std::initializer_list<Attribute> layout);
    ~Geometry();

    Geometry(const Geometry&) = delete;
    Geometry& operator=(const Geometry&) = delete;

    void SetVertices(std::span<const std::byte> bytes);
    void SetIndices(std::span<const std::uint32_t> indices);
    // Adds to the engine's DrawCounts.
    void Draw(std::size_t firstIndex, std::size_t indexCount) const;

private:
    unsigned _array = 0;
    unsigned _vertices = 0;
    unsigned _indices = 0;
};

} // namespace Velk::Gl
