/*
 * Turns a list of shapes into batches of triangles, skipping or cutting those that covers in front
 * of them hide. Shapes, their vertices and the covers must be in place before Finish, which
 * rebuilds the indices and batches and appends the corners of cut pieces to the vertices.
 * Uncovered does the cutting, both for Finish and for MarkShown, which reports the visible texels
 * to the textures.
 */
#include "engine/ui/draw/Sketch.h"

#include "engine/render/Texture.h"

#include <limits>

namespace Velk {
namespace {

// Past this many pieces an area counts as seen, which is never wrong and keeps the search short.
constexpr std::size_t MostPieces = 32;
// Cutting a smaller rectangle into pieces would save less than it costs.
constexpr float SmallestCut = 64 * 64;

bool Contains(const Rect& outer, const Rect& inner) { return outer.Intersection(inner) == inner; }

// Adds the parts of `from` that lie outside `hole`, at most four.
void AddOutside(const Rect& from, const Rect& hole, std::vector<Rect>& pieces)
{
    const Rect cut = from.Intersection(hole);
    if (cut.IsEmpty()) {
        pieces.push_back(from);
        return;
    }
    // The strips above and below take the full width and those at the sides only the height of the
    // cut, so that no two overlap.
    if (from.Min.y < cut.Min.y)
        pieces.push_back({from.Min, {from.Max.x, cut.Min.y}});
    if (cut.Max.y < from.Max.y)
        pieces.push_back({{from.Min.x, cut.Max.y}, from.Max});
    if (from.Min.x < cut.Min.x)
        pieces.push_back({{from.Min.x, cut.Min.y}, {cut.Min.x, cut.Max.y}});
    if (cut.Max.x < from.Max.x)
        pieces.push_back({{cut.Max.x, cut.Min.y}, {from.Max.x, cut.Max.y}});
}

} // namespace

std::vector<Rect> Sketch::Uncovered(const Rect& area, std::size_t shape) const
{
    std::vector<Rect> pieces{{glm::floor(area.Min), glm::ceil(area.Max)}};
    std::vector<Rect> rest;
    for (const Cover& cover : Covers) {
        // A cover with `Over` 5 hides shape 4 but not shape 5.
        if (cover.Over <= shape)
            continue;
        rest.clear();
        for (const Rect& piece : pieces)
            AddOutside(piece, cover.Area, rest);
        // Gives back the pieces from before this cover, which at worst show too much.
        if (rest.size() > MostPieces)
            return pieces;
        std::swap(pieces, rest);
    }
    return pieces;
}

void Sketch::Finish()
{
    // The vertices stay, since the shapes point into them.
    Indices.clear();
    Batches.clear();
    for (std::size_t index = 0; index < Shapes.size(); ++index) {
        const Shape shape = Shapes[index];
        const std::size_t number = index + 1;
        // A shape that reaches no pixel centre fills nothing, so it is dropped like a hidden one.
        const Rect pixels = FilledPixels(BoundsOf(shape));
        const bool isHidden = pixels.IsEmpty() || std::ranges::any_of(Covers, [&](const Cover& cover) {
                                  return cover.Over > number && Contains(cover.Area, pixels);
                              });
        if (!isHidden && !AddUncovered(shape, number))
            AddTriangles(shape);
    }
}

float Sketch::ChangedArea(const Sketch& before) const
{
    if (Shapes.size() != before.Shapes.size())
        return std::numeric_limits<float>::infinity();
    float area = 0;
    for (std::size_t index = 0; index < Shapes.size(); ++index) {
        // Corners are compared by value, so a shape whose vertices merely sit elsewhere in the
        // list counts as unchanged.
        const Shape &now = Shapes[index], &then = before.Shapes[index];
        if (now.Source != then.Source || now.IsOpaque != then.IsOpaque ||
            !std::ranges::equal(CornersOf(now), before.CornersOf(then)))
            area += BoundsOf(now).Around(before.BoundsOf(then)).Area();
    }
    return area;
}

Rect Sketch::BoundsOf(const Shape& shape) const
{
    Rect bounds{Vertices[shape.FirstVertex].Position, Vertices[shape.FirstVertex].Position};
    for (const Vertex& corner : CornersOf(shape))
        bounds = {glm::min(bounds.Min, corner.Position), glm::max(bounds.Max, corner.Position)};
    return bounds;
}

void Sketch::AddTriangles(const Shape& shape)
{
    // Only neighbours in the drawing order share a batch. Joining shapes from further back would
    // change what lies over what.
    if (Batches.empty() || Batches.back().Source != shape.Source || Batches.back().IsOpaque != shape.IsOpaque)
        Batches.push_back({shape.Source, shape.IsOpaque, Indices.size(), 0});
    const std::uint32_t first = shape.FirstVertex;
    // A fan round the first corner, which works because the polygon is convex: four corners give
    // the triangles 0 1 2 and 0 2 3.
    for (std::uint32_t i = 2; i < shape.VertexCount; ++i)
        Indices.insert(Indices.end(), {first, first + i - 1, first + i});
    Batches.back().IndexCount = Indices.size() - Batches.back().FirstIndex;
}

// Within such a rectangle the corner's texture position moves evenly with its place, so that the pieces show just
// what the whole would have.
bool Sketch::AddUncovered(const Shape& shape, std::size_t number)
{
    if (shape.VertexCount != 4)
        return false;
    const std::span<const Vertex> corners(&Vertices[shape.FirstVertex], 4);
    Rect area{corners[0].Position, corners[0].Position};
    for (const Vertex& corner : corners) {
        area = {glm::min(area.Min, corner.Position), glm::max(area.Max, corner.Position)};
        if (corner.Tint != corners[0].Tint)
            return false;
    }
    // Positions must match exactly, so a tilted rectangle fails here and is drawn whole.
    const auto at = [&](Vec2 place) { return std::ranges::find(corners, place, &Vertex::Position); };
    const auto origin = at(area.Min), right = at({area.Max.x, area.Min.y}), down = at({area.Min.x, area.Max.y});
    // The least area also keeps width and height above zero for the divisions below.
    if (origin == corners.end() || right == corners.end() || down == corners.end() || at(area.Max) == corners.end() ||
        area.Width() * area.Height() < SmallestCut)
        return false;

    // When several covers together hide the whole area there are no pieces. Nothing is added then,
    // and the result is still true, so that Finish does not draw the shape whole.
    const std::vector<Rect> pieces = Uncovered(area, number);
    if (pieces.size() == 1 && Contains(pieces.front(), area))
        return false;
    // Copies, as the corners move when vertices are added.
    const Vec2 uv = origin->Uv;
    const Pixel tint = origin->Tint;
    // If u runs from 0.2 to 0.7 over 100 pixels, the step is 0.005, and a piece starting 40 pixels
    // in begins at 0.4.
    const Vec2 uvPerX = (right->Uv - uv) / area.Width(), uvPerY = (down->Uv - uv) / area.Height();
    const auto vertex = [&](Vec2 place) {
        const Vec2 offset = place - area.Min;
        return Vertex{place, uv + uvPerX * offset.x + uvPerY * offset.y, tint};
    };
    for (const Rect& piece : pieces) {
        // Uncovered rounds outwards to whole pixels, so the pieces are trimmed back to the true
        // edges.
        const Rect part = piece.Intersection(area);
        if (part.IsEmpty())
            continue;
        const auto first = static_cast<std::uint32_t>(Vertices.size());
        for (const Vec2& place : {part.Min, Vec2(part.Max.x, part.Min.y), part.Max, Vec2(part.Min.x, part.Max.y)})
            Vertices.push_back(vertex(place));
        AddTriangles({shape.Source, shape.IsOpaque, first, 4});
    }
    return true;
}

void Sketch::MarkShown() const
{
    for (const Showing& shown : Shown) {
        for (const Rect& piece : Uncovered(shown.Seen, shown.Shape)) {
            // The steps are negative for a mirrored texture: pixels 10 to 20 with origin 100 and
            // step -2 give texels 80 and 60, which must be put in order.
            const Vec2 from = shown.TexelOrigin + piece.Min * shown.TexelsPerPixel;
            const Vec2 to = shown.TexelOrigin + piece.Max * shown.TexelsPerPixel;
            shown.Source->MarkShown({glm::min(from, to), glm::max(from, to)});
        }
    }
}

} // namespace Velk
