#pragma once

#include "base/Enum.h"
#include "base/Math.h"

namespace Velk {

VELK_ENUM(eScreenOrientation, Portrait, Landscape);

// The part of the window that the game fills, in pixels from the window's lower left corner, as GL counts them.
struct Viewport {
    IVec2 Origin;
    IVec2 Size;
};

// The screen as the game sees it: the short side is always 1080 units, the origin is top left and Y points down.
class Screen {
public:
    static constexpr float ShortSide = 1080;

    static Vec2 Size();
    static float Width() { return Size().x; }
    static float Height() { return Size().y; }
    // What no notch or rounded corner covers.
    static Rect SafeArea();

    static eScreenOrientation Orientation();
    // While it is not allowed the screen stays upright, however the device is held.
    static void AllowRotation(bool isAllowed);

    static Viewport GetViewport();
    static float PixelsPerUnit();

    // The rest is for whoever stands in for the device.
    void SetWindowSize(IVec2 pixels);
    void TurnDevice();
    void SetTopInset(float units) { _topInset = units; }
    // The window's size, turned when the device was turned since.
    IVec2 WantedWindowSize() const;
    Vec2 FromWindow(Vec2 pixelsFromTopLeft) const;

private:
    bool IsLandscape() const { return _isHeldSideways && _isRotationAllowed; }

    IVec2 _windowSize{540, 960};
    float _topInset = 0;
    bool _isHeldSideways = false;
    bool _isRotationAllowed = false;
    bool _wasTurnedByKey = false;
};

} // namespace Velk
