/*
 * Adds up the colour of source pixels, weighted by how much of a target pixel they cover, first
 * along a row and then down the rows. The sums are kept multiplied by opacity, so that faint
 * pixels tint the result less, and Unpremultiplied turns them back at the end. Scales must not
 * exceed 1, or a pixel would reach past the two targets that SpreadOf allows for.
 */
#include "engine/ui/draw/Resample.h"

namespace Velk {
namespace {

// A source pixel is no larger than a target pixel, so along one axis it falls into two at most.
struct Spread {
    int First;
    std::array<float, 2> Weights;
};

// With scale 0.4 and offset 0, pixel 2 starts at 0.8: 0.2 of it falls into target 0 and the other
// 0.2 into target 1.
Spread SpreadOf(int index, float scale, float offset)
{
    const float start = static_cast<float>(index) * scale + offset;
    const float inFirst = std::min(std::floor(start) + 1 - start, scale);
    return {static_cast<int>(std::floor(start)), {inFirst, scale - inFirst}};
}

} // namespace

Pixel Unpremultiplied(Vec4 color) { return color.a > 0 ? Pixel::From({Vec3(color) / color.a, color.a}) : Pixel{}; }

Bitmap Shrink(const Bitmap& source, Vec2 scale, Vec2 offset, IVec2 size)
{
    std::vector<Spread> columns;
    columns.reserve(static_cast<std::size_t>(source.Width()));
    for (int x = 0; x < source.Width(); ++x)
        columns.push_back(SpreadOf(x, scale.x, offset.x));

    std::vector<Vec4> sums(static_cast<std::size_t>(size.x) * size.y, Vec4(0)), row;
    for (int y = 0; y < source.Height(); ++y) {
        row.assign(size.x, Vec4(0));
        for (int x = 0; x < source.Width(); ++x) {
            const auto [red, green, blue, alpha] = source.At(x, y);
            if (alpha == 0)
                continue;
            // Red 200 at alpha 128 gives 0.39 with opacity 0.5, and dividing the two later gives
            // back 200 / 255.
            const Vec4 color = Vec4(red, green, blue, 255) * (static_cast<float>(alpha) / (255 * 255));
            for (const int i : {0, 1})
                if (const int u = columns[x].First + i; u >= 0 && u < size.x)
                    row[u] += color * columns[x].Weights[i];
        }
        const Spread rows = SpreadOf(y, scale.y, offset.y);
        for (const int i : {0, 1})
            if (const int v = rows.First + i; v >= 0 && v < size.y)
                for (int u = 0; u < size.x; ++u)
                    sums[v * size.x + u] += row[u] * rows.Weights[i];
    }

    Bitmap result(size.x, size.y);
    std::ranges::transform(sums, result.Pixels().begin(), Unpremultiplied);
    return result;
}

} // namespace Velk
