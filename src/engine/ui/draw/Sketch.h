#pragma once

#include "engine/render/Bitmap.h"

namespace Velk {

class Texture;

// One frame of all canvases as triangles in window pixels, from the back to the front.
struct Sketch {
    struct Vertex {
        Vec2 Position;
        Vec2 Uv;
        Pixel Tint; // multiplied by its opacity

        bool operator==(const Vertex&) const = default;
    };

    struct Batch {
        Texture* Source; // null for plain colour
        bool IsOpaque;
        std::size_t FirstIndex;
        std::size_t IndexCount;
    };

    // A convex polygon, its corners in order.
    struct Shape {
        Texture* Source;
        bool IsOpaque;
        std::uint32_t FirstVertex;
        std::uint32_t VertexCount;
    };

    // Shapes are numbered from 1 as they are drawn; 0 stands for what the world's cameras drew under them all.

    // Whole pixels that hide every shape numbered below `Over`.
    struct Cover {
        Rect Area;
        std::size_t Over;
    };

    // A texture drawn upright as one shape, of which the pixels `Seen` may show some texels.
    struct Showing {
        Texture* Source;
        Rect Seen;
        Vec2 TexelOrigin; // the texel at pixel (0, 0)
        Vec2 TexelsPerPixel;
        std::size_t Shape;
    };

    void Clear()
    {
        Vertices.clear();
        Indices.clear();
        Batches.clear();
        Shapes.clear();
        Covers.clear();
        Shown.clear();
    }

    // Makes the batches of triangles, leaving out what covers hide.
    void Finish();
    // The pixels over which the shapes that moved or changed since the sketch before did so, counting each shape's
    // bounds then and now; without bound when shapes came or went.
    float ChangedArea(const Sketch& before) const;

    // The whole pixels whose centres lie inside, which are the ones that a shape there fills.
    static Rect FilledPixels(const Rect& area) { return {glm::ceil(area.Min - 0.5f), glm::ceil(area.Max - 0.5f)}; }
    // The whole pixels of the area that the covers over that shape leave open, in a few rectangles.
    std::vector<Rect> Uncovered(const Rect& area, std::size_t shape) const;
    // Tells each texture shown which of its texels can be seen.
    void MarkShown() const;

    std::vector<Vertex> Vertices;
    std::vector<std::uint32_t> Indices; // made by Finish
    std::vector<Batch> Batches;         // made by Finish
    std::vector<Shape> Shapes;
    std::vector<Cover> Covers;
    std::vector<Showing> Shown;

private:
    Rect BoundsOf(const Shape& shape) const;
    std::span<const Vertex> CornersOf(const Shape& shape) const
    {
        return {&Vertices[shape.FirstVertex], shape.VertexCount};
    }
    void AddTriangles(const Shape& shape);
    // Draws the pieces of an upright rectangle of one colour that the covers leave open; false for another shape.
    bool AddUncovered(const Shape& shape, std::size_t number);
};

} // namespace Velk
