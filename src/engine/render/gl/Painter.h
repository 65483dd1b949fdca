#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Lighting.h"
#include "engine/render/gl/Gl.h"

#include <map>
#include <optional>

namespace Velk::Gl {

// A picture laid over the ground plane that multiplies the colour of whatever stands there.
struct Shroud {
    Texture* Picture = nullptr;
    Rect Area;
};

struct Pass {
    const View& Sight;
    const Lighting& Lights;
    Texture& SpriteSheet;
    Shroud FogOfWar;
    float Time;
    bool DrawsSky;
    // Textures are drawn upside down, which puts their first row at the top.
    bool IsToTexture;
};

// Turns draw lists into calls to the graphics device.
class Painter {
public:
    Painter();

    // Always clears the depth, and the colour too when one is given.
    void Clear(std::optional<Color> color);
    void Draw(const DrawList& list, const Pass& pass);
    void DrawGrayscale(Texture& picture, bool isToTexture);

private:
    struct MeshProgram {
        explicit MeshProgram(std::string_view defines);

        Program Shader;
        int LastPass = 0;
    };

    const Program& UseProgram(const Material& kind, bool isTextured, const Pass& pass);
    void SetPassUniforms(const Program& program, const Pass& pass) const;
    void DrawMesh(const DrawItem& item, const Pass& pass);
    void DrawSprites(const SpriteBatch& batch, const Program& program, Texture& texture, const State& state);

    std::map<unsigned, MeshProgram> _meshPrograms;
    Program _spriteProgram;
    std::optional<Program> _grayscaleProgram;
    Geometry _sprites;
    Mesh _skyDome;
    Mat4 _viewProjection{1};
    int _passNumber = 0;
};

} // namespace Velk::Gl
