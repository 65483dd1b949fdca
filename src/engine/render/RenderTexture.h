#pragma once

#include "engine/render/Texture.h"

#include <utility>

namespace Velk {

// A texture that a camera draws into, in those frames in which something shows it.
class RenderTexture final : public Texture {
public:
    // More than one sample per pixel smooths the edges.
    RenderTexture(int width, int height, int samples = 1);
    ~RenderTexture() override;

    void MarkShown() override { _isShown = true; }
    // Whether it was marked since the last call.
    bool TakeShown() { return std::exchange(_isShown, false); }

    // These two need the graphics context, and leave its target and viewport as they were.
    void DrawInto(const Action& draw);
    Bitmap ReadPixels();

private:
    void CreateBuffers();

    int _samples;
    bool _isShown = false;
    unsigned _framebuffer = 0;
    unsigned _sampleFramebuffer = 0;
    unsigned _sampleColors = 0;
    unsigned _depth = 0;
};

} // namespace Velk
