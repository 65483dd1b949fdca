#include "engine/render/DrawList.h"

#include "engine/render/Material.h"

namespace Velk {

Pixel SpriteBatch::Ink(const Color& color, float glow)
{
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
    if (!isFirst)
        _indices.insert(_indices.end(), {next - 2, next - 1, next, next, next - 1, next + 1});
}

void SpriteBatch::Clear()
{
    _corners.clear();
    _indices.clear();
}

void DrawList::Add(const DrawItem& item)
{
    (item.kind->blend == eBlend::Opaque ? solids : seeThrough).push_back(item);
}

void DrawList::Sort()
{
    std::ranges::stable_sort(solids, {}, [](const DrawItem& item) { return std::pair(item.order, item.depth); });
    std::ranges::stable_sort(seeThrough, {}, [](const DrawItem& item) { return std::pair(item.order, -item.depth); });
}

void DrawList::Clear()
{
    solids.clear();
    shadows.Clear();
    seeThrough.clear();
    effects.Clear();
}

}
