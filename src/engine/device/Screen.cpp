/*
 * Maps the window's pixels to the game's units. GetViewport cuts the playing area out of the
 * window, PixelsPerUnit takes the scale from its short side, and Size and FromWindow build on
 * both. Nothing is cached, so a changed window size or orientation counts from the next call.
 */
#include "engine/device/Screen.h"

#include "engine/scene/Engine.h"

namespace Velk {
namespace {

bool IsWide(IVec2 size) { return size.x > size.y; }

} // namespace

Vec2 Screen::Size() { return glm::round(Vec2(GetViewport().Size) / PixelsPerUnit()); }

Rect Screen::SafeArea()
{
    const Screen& screen = Engine::Get<Screen>();
    return {screen.IsLandscape() ? Vec2(screen._topInset, 0) : Vec2(0, screen._topInset), Size()};
}

eScreenOrientation Screen::Orientation()
{
    return Engine::Get<Screen>().IsLandscape() ? eScreenOrientation::Landscape : eScreenOrientation::Portrait;
}

void Screen::AllowRotation(bool isAllowed) { Engine::Get<Screen>()._isRotationAllowed = isAllowed; }

// A window of the wrong shape for the orientation shows the game between bars.
Viewport Screen::GetViewport()
{
    const Screen& screen = Engine::Get<Screen>();
    const IVec2 window = screen._windowSize;
    const int along = screen.IsLandscape() ? 0 : 1, across = 1 - along;
    IVec2 size = window;
    // Held upright, a 1000x1000 window is cut to 750x1000, while a 1920x1080 one, wider than tall,
    // gets the slimmer 607x1080. A window narrower than 3:4 is filled whole.
    if (size[across] * 4 > size[along] * 3)
        size[across] = std::max(1, size[across] > size[along] ? size[along] * 9 / 16 : size[along] * 3 / 4);
    return {(window - size) / 2, size};
}

float Screen::PixelsPerUnit()
{
    const IVec2 size = GetViewport().Size;
    return static_cast<float>(std::min(size.x, size.y)) / ShortSide;
}

void Screen::SetWindowSize(IVec2 pixels)
{
    pixels = glm::max(pixels, 1);
    const bool isOwnRequest = pixels == WantedWindowSize();
    _windowSize = pixels;
    if (!isOwnRequest) {
        _isHeldSideways = IsWide(pixels);
        _wasTurnedByKey = false;
    }
}

void Screen::TurnDevice()
{
    _isHeldSideways = !_isHeldSideways;
    _wasTurnedByKey = true;
}

IVec2 Screen::WantedWindowSize() const
{
    const bool mustTurn = _wasTurnedByKey && IsWide(_windowSize) != IsLandscape();
    return mustTurn ? IVec2(_windowSize.y, _windowSize.x) : _windowSize;
}

// The viewport's origin counts from the bottom, yet it fits here: the bars are centred, so top and
// bottom match to within a pixel.
Vec2 Screen::FromWindow(Vec2 pixelsFromTopLeft) const
{
    return (pixelsFromTopLeft - Vec2(GetViewport().Origin)) / PixelsPerUnit();
}

} // namespace Velk
