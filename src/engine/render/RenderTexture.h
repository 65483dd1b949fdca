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

    // Drawing between these two goes to the texture. They need the graphics context.
    void BeginDrawing();
    void EndDrawing();
    Bitmap ReadPixels();

private:
    void CreateBuffers();

    int _samples;
    bool _isShown = false;
    unsigned _framebuffer = 0;
    unsigned _sampleFramebuffer = 0;
    unsigned _sampleColors = 0;
    unsigned _depth = 0;
    int _outerFramebuffer = 0;
};

}
