/*
 * Gathers what a camera draws: meshes split by blending, and quads and strips in sprite batches,
 * each with one list of corners and one of indices. Clearing keeps the vectors' memory for the
 * next filling.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Material.h"

namespace Velk {

Pixel SpriteBatch::Ink(const Color& color, float glow)
{
    // Colour is multiplied by opacity, while glow lowers only the alpha: at a glow of 1 it is 0,
    // so nothing behind is covered.
    return Pixel::From(Vec4(color.R, color.G, color.B, 1 - glow) * color.A);
}

void SpriteBatch::AddQuad(const Vec3& center, const Vec3& right, const Vec3& up, const Rect& picture, Pixel ink)
{
    const auto& [min, max] = picture;
    AddRung({center - right + up, min, ink}, {center + right + up, {max.x, min.y}, ink}, true);
    AddRung({center - right - up, {min.x, max.y}, ink}, {center + right - up, max, ink}, false);
}

void SpriteBatch::AddRung(const Corner& left, const Corner& right, bool isFirst)
{
    const auto next = static_cast<std::uint32_t>(_corners.size());
    _corners.insert(_corners.end(), {left, right});
    // For corners 0 to 3 this adds 0, 1, 2 and 2, 1, 3, which wind the same way.
    if (!isFirst)
        _indices.insert(_indices.end(), {next - 2, next - 1, next, next, next - 1, next + 1});
}

void SpriteBatch::Clear()
{
    _corners.clear();
    _indices.clear();
}

void DrawList::Add(const DrawItem& item) { (item.Kind->Blend == eBlend::Opaque ? Solids : SeeThrough).push_back(item); }

void DrawList::Sort()
{
    std::ranges::sort(Solids, {}, [](const DrawItem& item) { return std::pair(item.Order, item.Depth); });
    std::ranges::sort(SeeThrough, {}, [](const DrawItem& item) { return std::pair(item.Order, -item.Depth); });
}

void DrawList::Clear()
{
    Solids.clear();
    Shadows.Clear();
    SeeThrough.clear();
    Effects.Clear();
}

} // namespace Velk
