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
    };

    struct Batch {
        Texture* Source; // null for plain colour
        bool IsOpaque;
        std::size_t FirstIndex;
        std::size_t IndexCount;
    };

    void Clear()
    {
        Vertices.clear();
        Indices.clear();
        Batches.clear();
    }

    std::vector<Vertex> Vertices;
    std::vector<std::uint32_t> Indices;
    std::vector<Batch> Batches;
};

} // namespace Velk
