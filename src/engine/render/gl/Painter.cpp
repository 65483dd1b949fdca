/*
 * Draws one camera's list as meshes and sprite batches. Each pass stores its view projection and
 * takes a new pass number, then draws solids, sky, shadows, see-through items and effects in that
 * order. Mesh programs are built on first use, one for each combination of shading and features,
 * and receive the pass's uniforms once per pass, while model and material values are set for every
 * item. Sprite batches share one geometry that is refilled for each.
 */
#include "engine/render/gl/Painter.h"

#include "base/Strings.h"
#include "engine/device/DrawCounts.h"
#include "engine/render/Material.h"
#include "engine/render/Shapes.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/Shaders.h"
#include "engine/scene/Engine.h"

#include <GLES3/gl3.h>

namespace Velk::Gl {
namespace {

using Corner = SpriteBatch::Corner;

// Unit 0 stays free for the item's own texture, since uTexture is left at its default of 0.
constexpr int ShroudUnit = 1;
// Sprites hide behind solids but write no depth, so they do not cut holes into each other.
constexpr State SpriteState{.Blend = true, .DepthTest = true};

// The flip also reverses the winding of triangles, which DrawMesh makes up for.
Mat4 Upright(bool isToTexture) { return glm::scale(Mat4(1), Vec3(1, isToTexture ? -1 : 1, 1)); }

// The coefficients of the vertex shader's fog formula.
Vec4 FogShape(const Lighting::FogSettings& fog)
{
    switch (fog.Mode) {
    case eFogMode::Exponential: return {1, 0, fog.Density, 0};
    case eFogMode::ExponentialSquared: return {1, 0, 0, fog.Density * fog.Density};
    // Start 10 and End 30 give (1.5, 0.05, 0, 0), so at depth 20 the clarity is 1.5 - 1 = 0.5. The
    // lower limit avoids dividing by zero when both are equal.
    default: return Vec4(fog.End, 1, 0, 0) / std::max(fog.End - fog.Start, 0.001f);
    }
}

State StateOf(const Material& kind)
{
    const bool isSolid = kind.Blend == eBlend::Opaque;
    // An outline is a swollen hull that may show only its far side, or it would cover its mesh.
    // The sky is seen from inside its dome.
    const bool showsInside = kind.Shading == eShading::Outline || kind.Shading == eShading::Sky;
    const State::eCull hiddenSide = showsInside ? State::eCull::Front : State::eCull::Back;
    return {
        .Blend = !isSolid,
        .DepthTest = true,
        .DepthWrite = isSolid,
        .Cull = kind.IsTwoSided ? State::eCull::None : hiddenSide,
    };
}

Texture* TextureOf(const DrawItem& item, const Lighting& lighting)
{
    // A lightmap applies only where the material has no picture of its own. A null result means
    // that the item is drawn untextured.
    if (item.Lightmap >= 0 && item.Lightmap < std::ssize(lighting.Lightmaps) && !item.Kind->Picture)
        return lighting.Lightmaps[item.Lightmap].Light.get();
    return item.Kind->Picture.get();
}

void SetValues(const Program& program, const Material& values, float time)
{
    std::array<Vec4, Material::SkinColorCount> skin;
    std::ranges::transform(values.SkinColors, skin.begin(), &Color::ToVec4);
    const Vec4 opacity(1, 1, 1, Clamp01(values.Alpha));
    program.Set("uSkin", skin);
    program.Set("uColor", values.MainColor.ToVec4() * opacity);
    program.Set("uSecondColor", values.SecondColor.ToVec4() * opacity);
    // Only the fraction of the scroll is passed on, so 3.6 becomes 0.6 and the shader's
    // coordinates stay small as time grows.
    program.Set("uUvTransform", Vec4(values.Tiling, glm::fract(values.Scroll * time)));
    program.Set("uHit", Clamp01(values.Hit));
    program.Set("uFlash", values.Flash);
    program.Set("uFlashDissolve", values.FlashDissolve);
    program.Set("uRadius", values.Radius);
    program.Set("uWidth", values.Width);
    program.Set("uAngle", values.Angle);
}

} // namespace

// The order of the attributes must match the locations in SpriteVertex.
Painter::Painter()
    : _spriteProgram(Shaders::SpriteVertex, Shaders::SpriteFragment),
      _sprites(sizeof(Corner), {{3, offsetof(Corner, Position)},
                                {2, offsetof(Corner, Uv)},
                                {4, offsetof(Corner, Color), Attribute::eType::UnitByte}}),
      _skyDome(Shapes::Sphere(20))
{}

void Painter::Clear(std::optional<Color> color)
{
    // A window of another shape than the game has bars beside the viewport, which stay black. A scissor that is
    // already set keeps to a smaller part.
    const bool isKept = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
    if (!isKept) {
        glm::ivec4 viewport;
        glGetIntegerv(GL_VIEWPORT, &viewport.x);
        glScissor(viewport.x, viewport.y, viewport.z, viewport.w);
        glEnable(GL_SCISSOR_TEST);
    }
    // A masked depth buffer would not be cleared, and earlier drawing leaves the mask off.
    glDepthMask(GL_TRUE);
    if (color)
        glClearColor(color->R * color->A, color->G * color->A, color->B * color->A, color->A);
    glClear(GL_DEPTH_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
    if (!isKept)
        glDisable(GL_SCISSOR_TEST);
}

void Painter::Draw(const DrawList& list, const Pass& pass)
{
    // The first pass is 1, so a new program, whose LastPass is 0, gets its uniforms at first use.
    ++_passNumber;
    _viewProjection = Upright(pass.IsToTexture) * pass.Sight.ViewProjection();
    _spriteProgram.Use();
    _spriteProgram.Set("uViewProjection", _viewProjection);
    if (pass.FogOfWar.Picture)
        pass.FogOfWar.Picture->Bind(ShroudUnit);

    for (const DrawItem& item : list.Solids)
        DrawMesh(item, pass);
    // Solids have filled the depth by now, so the sky shows only where they leave gaps. It is
    // centred on the eye, so the camera never gets nearer to it.
    if (const Material* sky = pass.Lights.Sky.get(); sky && pass.DrawsSky)
        DrawMesh({&_skyDome, sky, sky, glm::translate(Mat4(1), pass.Sight.Eye()), 0}, pass);
    DrawSprites(list.Shadows, _spriteProgram, pass.SpriteSheet, SpriteState);
    for (const DrawItem& item : list.SeeThrough)
        DrawMesh(item, pass);
    DrawSprites(list.Effects, _spriteProgram, pass.SpriteSheet, SpriteState);

    Apply({});
    glActiveTexture(GL_TEXTURE0);
}

void Painter::DrawGrayscale(Texture& picture, bool isToTexture)
{
    if (!_grayscaleProgram)
        _grayscaleProgram.emplace(Shaders::SpriteVertex, Shaders::SpriteFragment, "#define GRAYSCALE");
    _grayscaleProgram->Use();
    // With no camera in the matrix, the quad's corners are clip coordinates already.
    _grayscaleProgram->Set("uViewProjection", Upright(isToTexture));

    SpriteBatch screen;
    screen.AddQuad(Vec3(0), Axis::Right, Axis::Up, {{0, 0}, {1, 1}}, SpriteBatch::Ink(Colors::White, 0));
    DrawSprites(screen, *_grayscaleProgram, picture, {});
}

const Program& Painter::UseProgram(const Material& kind, bool isTextured, const Pass& pass)
{
    const bool isLit = kind.Shading == eShading::Toon || kind.Shading == eShading::Matte;
    const bool isScenery = isLit || kind.Shading == eShading::Unlit;
    const std::pair<const char*, bool> features[]{
        {"TEXTURED", isTextured},
        {"BLENDED", kind.Blend != eBlend::Opaque},
        {"FOGGED", isScenery && pass.Lights.Fog.IsOn},
        {"SHROUDED", (isLit || (isScenery && kind.Blend == eBlend::Opaque)) && pass.FogOfWar.Picture},
    };
    // Four feature bits follow the shading: a shading of 2 with TEXTURED and FOGGED goes through
    // 5, 10 and 21 to 42.
    auto key = static_cast<unsigned>(kind.Shading);
    for (const auto& [name, isOn] : features)
        key = key << 1 | isOn;

    auto known = _meshPrograms.find(key);
    if (known == _meshPrograms.end()) {
        // The #if lines in Shaders.h test these names, so renaming a shading can change its look
        // without an error.
        std::string defines = fmt::format("#define {}\n", ToUpper(EnumName(kind.Shading)));
        for (const auto& [name, isOn] : features)
            if (isOn)
                defines += fmt::format("#define {}\n", name);
        // Built in place, since a Program cannot be copied. A map's nodes stay put, so the
        // returned reference holds.
        known = _meshPrograms.try_emplace(key, defines).first;
    }

    auto& [program, lastPass] = known->second;
    program.Use();
    // Uniforms stay with their program, so ten items that share one set these only once in a pass.
    if (std::exchange(lastPass, _passNumber) != _passNumber)
        SetPassUniforms(program, pass);
    return program;
}

Painter::MeshProgram::MeshProgram(std::string_view defines)
    : Shader(fmt::format("#define VARYING out\n{}{}", Shaders::MeshCommon, Shaders::MeshVertex),
             fmt::format("#define VARYING in\n{}{}", Shaders::MeshCommon, Shaders::MeshFragment), defines)
{}

void Painter::SetPassUniforms(const Program& program, const Pass& pass) const
{
    const LightRig light = pass.Lights.RigFor(pass.Sight);
    program.Set("uViewProjection", _viewProjection);
    program.Set("uEye", pass.Sight.Eye());
    program.Set("uToSun", light.ToSun);
    program.Set("uSun", light.Sun);
    program.Set("uSky", light.Sky);
    program.Set("uEquator", light.Equator);
    program.Set("uGround", light.Ground);
    program.Set("uRim", light.Rim);
    program.Set("uFogShape", FogShape(pass.Lights.Fog));
    program.Set("uFogColor", Vec3(pass.Lights.Fog.Tint.ToVec4()));
    if (pass.FogOfWar.Picture) {
        const Rect& area = pass.FogOfWar.Area;
        program.Set("uShroud", ShroudUnit);
        // Maps the area to 0..1: with a minimum of -32 and a size of 64, a world x of 0 gives 0 +
        // 32 / 64 = 0.5.
        program.Set("uShroudTransform", Vec4(1.0f / area.Size(), -area.Min / area.Size()));
    }
}

void Painter::DrawMesh(const DrawItem& item, const Pass& pass)
{
    Texture* texture = TextureOf(item, pass.Lights);
    if (texture)
        texture->Bind();

    const Program& program = UseProgram(*item.Kind, texture != nullptr, pass);
    const glm::mat3 axes(item.Matrix);
    program.Set("uModel", item.Matrix);
    program.Set("uNormalMatrix", Mat4(NormalMatrix(item.Matrix)));
    // An alpha of 0 keeps all of what is behind, so the colour is added to it.
    program.Set("uCover", item.Kind->Blend == eBlend::Additive ? 0.0f : 1.0f);
    SetValues(program, *item.Values, pass.Time);

    const bool isMirrored = glm::determinant(axes) < 0;
    // A mirroring matrix and the flip for textures each reverse the winding, and together they
    // cancel out. Front is clockwise when neither or both apply.
    glFrontFace(isMirrored == pass.IsToTexture ? GL_CW : GL_CCW);
    Apply(StateOf(*item.Kind));
    item.Triangles->Uploaded().Draw(0, item.Triangles->Indices().size());
    Engine::Get<DrawCounts>().WorldTriangles += std::ssize(item.Triangles->Indices()) / 3;
}

void Painter::DrawSprites(const SpriteBatch& batch, const Program& program, Texture& texture, const State& state)
{
    // Spares the upload and a draw call that would count for nothing.
    if (batch.Indices().empty())
        return;
    program.Use();
    texture.Bind();
    Apply(state);
    _sprites.SetVertices(std::as_bytes(batch.Corners()));
    _sprites.SetIndices(batch.Indices());
    _sprites.Draw(0, batch.Indices().size());
    Engine::Get<DrawCounts>().WorldTriangles += std::ssize(batch.Indices()) / 3;
}

} // namespace Velk::Gl
