/*
 * Uploads a sketch's vertices and indices in one go, then draws the batches in their order, so
 * that later ones lie over earlier ones. Batches without a texture use the plain program and the
 * rest the textured one. Finish must have run on the sketch, since without batches nothing is
 * drawn.
 */
#include "engine/ui/draw/SketchRenderer.h"

#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

namespace Velk {
namespace {

// Pixels count down from the top left, while clip space counts up from the middle, hence the flip:
// in a window 800 wide, x 200 becomes -0.5, and y 0 becomes 1.
constexpr std::string_view VertexSource = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 corner;
layout(location = 2) in vec4 color;
uniform vec2 screenSize;
out vec2 uv;
out vec4 tint;
void main()
{
    uv = corner;
    tint = color;
    gl_Position = vec4((position / screenSize * 2.0 - 1.0) * vec2(1.0, -1.0), 0.0, 1.0);
})";

constexpr std::string_view PlainSource = R"(
in vec4 tint;
out vec4 result;
void main() { result = tint; })";

constexpr std::string_view TexturedSource = R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 tint;
out vec4 result;
void main() { result = texture(picture, uv) * tint; })";

} // namespace

// The attributes stand in the order of the shader's locations 0 to 2.
SketchRenderer::SketchRenderer()
    : _plain(VertexSource, PlainSource),
      _textured(VertexSource, TexturedSource),
      _geometry(sizeof(Sketch::Vertex), {{2, offsetof(Sketch::Vertex, Position)},
                                         {2, offsetof(Sketch::Vertex, Uv)},
                                         {4, offsetof(Sketch::Vertex, Tint), Gl::Attribute::eType::UnitByte}})
{}

void SketchRenderer::Draw(const Sketch& sketch, const Viewport& viewport)
{
    if (sketch.Batches.empty())
        return;
    glViewport(viewport.Origin.x, viewport.Origin.y, viewport.Size.x, viewport.Size.y);
    _geometry.SetVertices(std::as_bytes(std::span(sketch.Vertices)));
    _geometry.SetIndices(sketch.Indices);
    // Uniforms belong to one program, so both need the size, set while that program is in use.
    for (const Gl::Program* program : {&_plain, &_textured}) {
        program->Use();
        program->Set("screenSize", Vec2(viewport.Size));
    }
    for (const Sketch::Batch& batch : sketch.Batches) {
        Gl::Apply({.Blend = !batch.IsOpaque});
        (batch.Source ? _textured : _plain).Use();
        if (batch.Source)
            batch.Source->Bind();
        _geometry.Draw(batch.FirstIndex, batch.IndexCount);
    }
}

} // namespace Velk
