/*
 * Wraps OpenGL ES calls for render state, shader programs and indexed geometry. A program is
 * compiled and linked in its constructor, which ends in a fatal error with the driver's message if
 * either step fails. Geometry is created with its vertex layout, filled by its two setters and
 * then drawn, which also updates the engine's counts.
 */
#include "engine/render/gl/Gl.h"

#include "engine/device/DrawCounts.h"
#include "engine/scene/Engine.h"

#include <GLES3/gl3.h>

#include <array>
#include <string>

namespace Velk::Gl {
namespace {

void Switch(GLenum capability, bool on)
{
    if (on) {
        glEnable(capability);
    } else {
        glDisable(capability);
    }
}

void AttachShader(GLuint program, GLenum stage, std::string_view defines, std::string_view body)
{
    // The version must be the first line, and the defines must precede the body for its #if lines
    // to see them.
    const std::string source = fmt::format("#version 300 es\nprecision highp float;\n{}\n{}", defines, body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);

    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (isCompiled == GL_FALSE) {
        std::array<char, 2048> reason{};
        glGetShaderInfoLog(shader, reason.size(), nullptr, reason.data());
        Fatal("A shader does not compile: {}", reason.data());
    }
    glAttachShader(program, shader);
    // Only marks the shader for deletion; it lives on while the program holds it.
    glDeleteShader(shader);
}

} // namespace

void Apply(const State& state)
{
    Switch(GL_BLEND, state.Blend);
    // Half-opaque red is (0.5, 0, 0, 0.5), which over white gives (1, 0.5, 0.5).
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Switch(GL_DEPTH_TEST, state.DepthTest);
    glDepthFunc(GL_LEQUAL);
    // The mask stays in force afterwards and also blocks depth clears, which is why Painter::Clear
    // sets it again.
    glDepthMask(state.DepthWrite);
    Switch(GL_CULL_FACE, state.Cull != State::eCull::None);
    glCullFace(state.Cull == State::eCull::Front ? GL_FRONT : GL_BACK);
}

Program::Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines)
    : _handle(glCreateProgram())
{
    AttachShader(_handle, GL_VERTEX_SHADER, defines, vertexSource);
    AttachShader(_handle, GL_FRAGMENT_SHADER, defines, fragmentSource);
    glLinkProgram(_handle);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(_handle, GL_LINK_STATUS, &isLinked);
    if (isLinked == GL_FALSE) {
        std::array<char, 2048> reason{};
        glGetProgramInfoLog(_handle, reason.size(), nullptr, reason.data());
        Fatal("A shader program does not link: {}", reason.data());
    }
}

Program::~Program() { glDeleteProgram(_handle); }

void Program::Use() const { glUseProgram(_handle); }

int Program::Location(const char* name) const { return glGetUniformLocation(_handle, name); }

void Program::Set(const char* name, int value) const { glUniform1i(Location(name), value); }

void Program::Set(const char* name, float value) const { glUniform1f(Location(name), value); }

void Program::Set(const char* name, const glm::vec2& value) const { glUniform2fv(Location(name), 1, &value.x); }

void Program::Set(const char* name, const glm::vec3& value) const { glUniform3fv(Location(name), 1, &value.x); }

void Program::Set(const char* name, const glm::vec4& value) const { glUniform4fv(Location(name), 1, &value.x); }

void Program::Set(const char* name, const glm::mat4& value) const
{
    // Both glm and OpenGL store matrices by column, so nothing is transposed.
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, &value[0].x);
}

void Program::Set(const char* name, std::span<const glm::vec4> values) const
{
    // `values` must not be empty, as its first element is read. One call fills the uniform array
    // from its start.
    glUniform4fv(Location(name), static_cast<GLsizei>(values.size()), &values.front().x);
}

Geometry::Geometry(std::size_t vertexSize, std::initializer_list<Attribute> layout)
{
    glGenVertexArrays(1, &_array);
    glGenBuffers(1, &_vertices);
    glGenBuffers(1, &_indices);
    // The vertex array records the index buffer when that is bound, and each attribute records the
    // vertex buffer bound at the time it is set, so all three binds must come before the loop.
    glBindVertexArray(_array);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);

    GLuint location = 0;
    for (const Attribute& attribute : layout) {
        const bool isByte = attribute.Type == Attribute::eType::UnitByte;
        glEnableVertexAttribArray(location);
        // Bytes are normalized, so 255 reaches the shader as 1. The offset counts bytes from the
        // start of a vertex.
        glVertexAttribPointer(location, attribute.Components, isByte ? GL_UNSIGNED_BYTE : GL_FLOAT, isByte,
                              static_cast<GLsizei>(vertexSize), reinterpret_cast<const void*>(attribute.Offset));
        ++location;
    }
}

Geometry::~Geometry()
{
    glDeleteVertexArrays(1, &_array);
    glDeleteBuffers(1, &_vertices);
    glDeleteBuffers(1, &_indices);
}

void Geometry::SetVertices(std::span<const std::byte> bytes)
{
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(bytes), bytes.data(), GL_DYNAMIC_DRAW);
}

void Geometry::SetIndices(std::span<const std::uint32_t> indices)
{
    // The index buffer binding belongs to the vertex array, so without this bind the data could
    // land in another geometry's buffer.
    glBindVertexArray(_array);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                 GL_DYNAMIC_DRAW);
}

void Geometry::Draw(std::size_t firstIndex, std::size_t indexCount) const
{
    glBindVertexArray(_array);
    // The start is given in bytes: index 6 lies at byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
    DrawCounts& counts = Engine::Get<DrawCounts>();
    ++counts.DrawCalls;
    counts.Triangles += static_cast<long>(indexCount / 3);
}

} // namespace Velk::Gl
