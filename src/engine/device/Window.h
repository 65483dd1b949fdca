#pragma once

#include "base/Files.h"
#include "base/Math.h"
#include "engine/device/Device.h"

#include <memory>

namespace Velk {

// Something to draw on, with its OpenGL ES 3 context. It must outlive the engine that draws on it.
class Window final : public DeviceHardware {
public:
    // Without a size it is upright and fits the display.
    static Result<std::unique_ptr<Window>> Open(const std::string& title, std::optional<IVec2> size);
    // Needs no display, and has room for the size in either orientation.
    static Result<std::unique_ptr<Window>> OpenOffscreen(IVec2 size);

    ~Window() override;

    IVec2 Size() const;
    void SetIcon(const Path& picture);
    // For a player who has no terminal to read. Waits until it is dismissed.
    void ShowError(const std::string& text);

    // Hands the player's doings to Input and Screen, and follows their wishes for size and text entry.
    void PumpEvents();

    // Clears, lets the engine draw and waits for nothing.
    void Draw();
    void Present();
    // The game's part of what was last drawn, before it is presented.
    Status SaveScreenshot(const Path& png) const;

    void KeepAwake(bool isKeptAwake) override;
    void Vibrate(std::chrono::milliseconds duration) override;
    bool OpenAddress(const std::string& address) override;

private:
    struct Native;

    Window();
    static Result<std::unique_ptr<Window>> Create(const std::string& title, IVec2 size, unsigned flags);

    std::unique_ptr<Native> _native;
};

} // namespace Velk
