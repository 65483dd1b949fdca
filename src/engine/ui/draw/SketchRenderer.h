#pragma once

#include "engine/device/Screen.h"
#include "engine/render/gl/Gl.h"
#include "engine/ui/draw/Sketch.h"

namespace Velk {

// Puts a sketch on the screen. Needs the graphics context.
class SketchRenderer {
public:
    SketchRenderer();

    void Draw(const Sketch& sketch, const Viewport& viewport);

private:
    Gl::Program _plain;
    Gl::Program _textured;
    Gl::Geometry _geometry;
};

} // namespace Velk
