#include "engine/render/gl/Painter.h"

#include "base/Strings.h"
#include "engine/render/Material.h"
#include "engine/render/Shapes.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/Shaders.h"

#include <GLES3/gl3.h>

namespace Velk::Gl {
namespace {

using Corner = SpriteBatch::Corner;

constexpr int ShroudUnit = 1;
constexpr State SpriteState{.blend = true, .depthTest = true};

Mat4 Upright(bool isToTexture)
{
    return glm::scale(Mat4(1), Vec3(1, isToTexture ? -1 : 1, 1));
}

// The coefficients of the vertex shader's fog formula.
Vec4 FogShape(const Lighting::FogSettings& fog)
{
    switch (fog.mode) {
    case eFogMode::Exponential:
        return {1, 0, fog.density, 0};
    case eFogMode::ExponentialSquared:
        return {1, 0, 0, fog.density * fog.density};
    default:
        return Vec4(fog.end, 1, 0, 0) / std::max(fog.end - fog.start, 0.001f);
    }
}

State StateOf(const Material& kind)
{
    const bool isSolid = kind.blend == eBlend::Opaque;
    const bool showsInside = kind.shading == eShading::Outline || kind.shading == eShading::Sky;
    const State::eCull hiddenSide = showsInside ? State::eCull::Front : State::eCull::Back;
    return {
        .blend = !isSolid,
        .depthTest = true,
        .depthWrite = isSolid,
        .cull = kind.isTwoSided ? State::eCull::None : hiddenSide,
    };
}

Texture* TextureOf(const DrawItem& item, const Lighting& lighting)
{
    if (item.lightmap >= 0 && item.lightmap < std::ssize(lighting.lightmaps) && !item.kind->picture)
        return lighting.lightmaps[item.lightmap].light.get();
    return item.kind->picture.get();
}

void SetValues(const Program& program, const Material& values, float time)
{
    std::array<Vec4, Material::SkinColorCount> skin;
    std::ranges::transform(values.skinColors, skin.begin(), &Color::ToVec4);
    const Vec4 opacity(1, 1, 1, Clamp01(values.alpha));
    program.Set("uSkin", skin);
    program.Set("uColor", values.mainColor.ToVec4() * opacity);
    program.Set("uSecondColor", values.secondColor.ToVec4() * opacity);
    program.Set("uUvTransform", Vec4(values.tiling, glm::fract(values.scroll * time)));
    program.Set("uHit", Clamp01(values.hit));
    program.Set("uFlash", values.flash);
    program.Set("uFlashDissolve", values.flashDissolve);
    program.Set("uRadius", values.radius);
    program.Set("uWidth", values.width);
    program.Set("uAngle", values.angle);
}

}

Painter::Painter()
    : _spriteProgram(Shaders::SpriteVertex, Shaders::SpriteFragment)
    , _sprites(sizeof(Corner), {{3, offsetof(Corner, position)}, {2, offsetof(Corner, uv)},
                                   {4, offsetof(Corner, color), Attribute::eType::UnitByte}})
    , _skyDome(Shapes::Sphere(20))
{
}

void Painter::Clear(std::optional<Color> color)
{
    // A window of another shape than the game has bars beside the viewport, which stay black.
    glm::ivec4 viewport;
    glGetIntegerv(GL_VIEWPORT, &viewport.x);
    glScissor(viewport.x, viewport.y, viewport.z, viewport.w);
    glEnable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    if (color)
        glClearColor(color->R * color->A, color->G * color->A, color->B * color->A, color->A);
    glClear(GL_DEPTH_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
    glDisable(GL_SCISSOR_TEST);
}

void Painter::Draw(const DrawList& list, const Pass& pass)
{
    ++_passNumber;
    _viewProjection = Upright(pass.isToTexture) * pass.sight.ViewProjection();
    _spriteProgram.Use();
    _spriteProgram.Set("uViewProjection", _viewProjection);
    if (pass.fogOfWar.picture)
        pass.fogOfWar.picture->Bind(ShroudUnit);

    for (const DrawItem& item : list.solids)
        DrawMesh(item, pass);
    if (const Material* sky = pass.lights.sky.get(); sky && pass.drawsSky)
        DrawMesh({&_skyDome, sky, sky, glm::translate(Mat4(1), pass.sight.Eye()), 0}, pass);
    DrawSprites(list.shadows, _spriteProgram, pass.spriteSheet, SpriteState);
    for (const DrawItem& item : list.seeThrough)
        DrawMesh(item, pass);
    DrawSprites(list.effects, _spriteProgram, pass.spriteSheet, SpriteState);

    Apply({});
    glActiveTexture(GL_TEXTURE0);
}

void Painter::DrawGrayscale(Texture& picture, bool isToTexture)
{
    if (!_grayscaleProgram)
        _grayscaleProgram.emplace(Shaders::SpriteVertex, Shaders::SpriteFragment, "#define GRAYSCALE");
    _grayscaleProgram->Use();
    _grayscaleProgram->Set("uViewProjection", Upright(isToTexture));

    SpriteBatch screen;
    screen.AddQuad(Vec3(0), Axis::Right, Axis::Up, {{0, 0}, {1, 1}}, SpriteBatch::Ink(Colors::White, 0));
    DrawSprites(screen, *_grayscaleProgram, picture, {});
}

const Program& Painter::UseProgram(const Material& kind, bool isTextured, const Pass& pass)
{
    const bool isLit = kind.shading == eShading::Toon || kind.shading == eShading::Matte;
    const bool isScenery = isLit || kind.shading == eShading::Unlit;
    const std::pair<const char*, bool> features[]{
        {"TEXTURED", isTextured},
        {"BLENDED", kind.blend != eBlend::Opaque},
        {"FOGGED", isScenery && pass.lights.fog.isOn},
        {"SHROUDED", isScenery && kind.blend != eBlend::Additive && pass.fogOfWar.picture},
    };
    auto key = static_cast<unsigned>(kind.shading);
    for (const auto& [name, isOn] : features)
        key = key << 1 | isOn;

    auto known = _meshPrograms.find(key);
    if (known == _meshPrograms.end()) {
        std::string defines = fmt::format("#define {}\n", ToUpper(EnumName(kind.shading)));
        for (const auto& [name, isOn] : features)
            if (isOn)
                defines += fmt::format("#define {}\n", name);
        known = _meshPrograms.try_emplace(key, defines).first;
    }

    auto& [program, lastPass] = known->second;
    program.Use();
    if (std::exchange(lastPass, _passNumber) != _passNumber)
        SetPassUniforms(program, pass);
    return program;
}

Painter::MeshProgram::MeshProgram(std::string_view defines)
    : shader(fmt::format("#define VARYING out\n{}{}", Shaders::MeshCommon, Shaders::MeshVertex),
          fmt::format("#define VARYING in\n{}{}", Shaders::MeshCommon, Shaders::MeshFragment), defines)
{
}

void Painter::SetPassUniforms(const Program& program, const Pass& pass) const
{
    const LightRig light = pass.lights.RigFor(pass.sight);
    program.Set("uViewProjection", _viewProjection);
    program.Set("uEye", pass.sight.Eye());
    program.Set("uToSun", light.toSun);
    program.Set("uSun", light.sun);
    program.Set("uSky", light.sky);
    program.Set("uEquator", light.equator);
    program.Set("uGround", light.ground);
    program.Set("uRim", light.rim);
    program.Set("uFogShape", FogShape(pass.lights.fog));
    program.Set("uFogColor", Vec3(pass.lights.fog.tint.ToVec4()));
    if (pass.fogOfWar.picture) {
        const Rect& area = pass.fogOfWar.area;
        program.Set("uShroud", ShroudUnit);
        program.Set("uShroudTransform", Vec4(1.0f / area.Size(), -area.Min / area.Size()));
    }
}

void Painter::DrawMesh(const DrawItem& item, const Pass& pass)
{
    Texture* texture = TextureOf(item, pass.lights);
    if (texture)
        texture->Bind();

    const Program& program = UseProgram(*item.kind, texture != nullptr, pass);
    const glm::mat3 axes(item.matrix);
    program.Set("uModel", item.matrix);
    program.Set("uNormalMatrix", Mat4(NormalMatrix(item.matrix)));
    program.Set("uCover", item.kind->blend == eBlend::Additive ? 0.0f : 1.0f);
    SetValues(program, *item.values, pass.time);

    const bool isMirrored = glm::determinant(axes) < 0;
    glFrontFace(isMirrored == pass.isToTexture ? GL_CW : GL_CCW);
    Apply(StateOf(*item.kind));
    item.triangles->Uploaded().Draw(0, item.triangles->Indices().size());
}

void Painter::DrawSprites(const SpriteBatch& batch, const Program& program, Texture& texture, const State& state)
{
    if (batch.Indices().empty())
        return;
    program.Use();
    texture.Bind();
    Apply(state);
    _sprites.SetVertices(std::as_bytes(batch.Corners()));
    _sprites.SetIndices(batch.Indices());
    _sprites.Draw(0, batch.Indices().size());
}

}
