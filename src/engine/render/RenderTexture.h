#pragma once

#include "engine/render/Texture.h"

#include <optional>
#include <utility>
#include <vector>

namespace Velk {

// A texture that a camera draws into, in those frames in which something shows it.
class RenderTexture final : public Texture {
public:
    // More than one sample per pixel smooths the edges.
    RenderTexture(int width, int height, int samples = 1);
    ~RenderTexture() override;

    void MarkShown(const Rect& texels) override;
    void MarkAllShown() { MarkShown({Vec2(0), Vec2(Width(), Height())}); }
    // A few rectangles of whole texels, around all that was marked since the last call.
    std::vector<Rect> TakeShown() { return std::exchange(_shown, {}); }

    // These two need the graphics context, and leave its target and viewport as they were. Drawing may be kept to a
    // part, outside which the texels stay as they were.
    void DrawInto(const Action& draw, std::optional<Rect> part = std::nullopt);
    Bitmap ReadPixels();

private:
    void CreateBuffers();

    int _samples;
    std::vector<Rect> _shown;
    unsigned _framebuffer = 0;
    unsigned _sampleFramebuffer = 0;
    unsigned _sampleColors = 0;
    unsigned _depth = 0;
};

} // namespace Velk
