#pragma once

#include "base/Enum.h"
#include "base/Math.h"
#include "engine/scene/System.h"

#include <bitset>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace Velk {

// Escape stands in for the device's back key.
VELK_ENUM(eKey, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z, Digit0, Digit1, Digit2,
          Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Space, Enter, Escape, Tab, Backspace, Delete, Left,
          Right, Up, Down, Home, End, Shift, Control, Alt, F1, F2, F3, F4, F5, Max);

enum class eTouchPhase { Began, Moved, Ended };

// Positions are in screen units.
struct TouchEvent {
    eTouchPhase Phase;
    int Finger;
    Vec2 Position;
};

struct KeyEvent {
    eKey Key;
    bool IsDown;
    bool IsRepeat = false;
};

// One step is one notch, positive away from the user.
struct WheelEvent {
    float Steps;
    Vec2 Position;
};

// While the input method is composing, each event replaces the one before; finished text is to be inserted.
struct TextEvent {
    std::string Text;
    bool IsComposing = false;
};

using InputEvent = std::variant<TouchEvent, KeyEvent, WheelEvent, TextEvent>;

// What the player did since the last frame. The mouse is finger 0.
class Input final : public System {
public:
    // From the window or the driver; it is seen in the next frame.
    static void Push(InputEvent event);

    static std::span<const InputEvent> Events();
    static bool IsHeld(eKey key);
    static bool WasPressed(eKey key);
    static bool WasReleased(eKey key);
    static bool WasBackPressed() { return WasPressed(eKey::Escape); }
    static float WheelSteps();

    // Switches the input method on, with its candidate list beside the area, or off.
    static void SetTextEntry(std::optional<Rect> area);
    static std::optional<Rect> TextEntry();

    eSystemOrder Order() const override { return eSystemOrder::Device; }
    void BeginFrame() override;

private:
    using Keys = std::bitset<ToInt(eKey::Max)>;

    std::vector<InputEvent> _pending, _events;
    Keys _held, _pressed, _released;
    float _wheelSteps = 0;
    std::optional<Rect> _textEntry;
};

} // namespace Velk
