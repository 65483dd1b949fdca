#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/View.h"

#include <array>
#include <vector>

namespace Velk {

struct Material;

// Unlit, blended triangles in world space whose pictures all lie on the sprite sheet, so that one call draws them.
class SpriteBatch {
public:
    struct Corner {
        Vec3 Position;
        Vec2 Uv;
        Pixel Color;
    };

    // `glow` runs from 0, which covers what lies behind, to 1, which only adds light.
    static Pixel Ink(const Color& color, float glow);

    // `right` and `up` lead from the centre to the picture's edges.
    void AddQuad(const Vec3& center, const Vec3& right, const Vec3& up, const Rect& picture, Pixel ink);
    // Adds two corners. Unless they are a strip's first, a quad joins them to the two before.
    void AddRung(const Corner& left, const Corner& right, bool isFirst);
    void Clear();

    std::span<const Corner> Corners() const { return _corners; }
    std::span<const std::uint32_t> Indices() const { return _indices; }

private:
    std::vector<Corner> _corners;
    std::vector<std::uint32_t> _indices;
};

// One mesh to draw. `Kind` gives shading, blending and texture, and `Values` the named parameters.
struct DrawItem {
    const Mesh* Triangles;
    const Material* Kind;
    const Material* Values;
    Mat4 Matrix;
    float Depth = 0;
    int Order = 0;
    int Lightmap = -1;
};

// Everything that one camera is about to draw, in the order of these fields.
struct DrawList {
    void Add(const DrawItem& item);
    // Near solids first, which spares the pixels behind them; far see-through surfaces first, which blends them right.
    void Sort();
    void Clear();

    std::vector<DrawItem> Solids;
    SpriteBatch Shadows;
    std::vector<DrawItem> SeeThrough;
    SpriteBatch Effects;
};

} // namespace Velk
