/*
 * Turns a queue of events into one fixed picture per frame. Pushed events wait until BeginFrame
 * takes them all and works out keys and wheel, so later readers in that frame agree.
 */
#include "engine/device/Input.h"

#include "engine/scene/Engine.h"

namespace Velk {

void Input::Push(InputEvent event) { Engine::Get<Input>()._pending.push_back(std::move(event)); }

std::span<const InputEvent> Input::Events() { return Engine::Get<Input>()._events; }
bool Input::IsHeld(eKey key) { return Engine::Get<Input>()._held[ToInt(key)]; }
bool Input::WasPressed(eKey key) { return Engine::Get<Input>()._pressed[ToInt(key)]; }
bool Input::WasReleased(eKey key) { return Engine::Get<Input>()._released[ToInt(key)]; }
float Input::WheelSteps() { return Engine::Get<Input>()._wheelSteps; }

void Input::SetTextEntry(std::optional<Rect> area) { Engine::Get<Input>()._textEntry = std::move(area); }
std::optional<Rect> Input::TextEntry() { return Engine::Get<Input>()._textEntry; }

void Input::BeginFrame()
{
    // Spans from Events point into this list and so hold only until here.
    _events = std::exchange(_pending, {});
    _pressed.reset();
    _released.reset();
    _wheelSteps = 0;
    for (const InputEvent& event : _events) {
        if (const auto* key = std::get_if<KeyEvent>(&event); key && !key->IsRepeat) {
            // Held lasts across frames, the other two for one: down and up within a frame gives
            // pressed and released, but not held.
            _held[ToInt(key->Key)] = key->IsDown;
            (key->IsDown ? _pressed : _released).set(ToInt(key->Key));
        } else if (const auto* wheel = std::get_if<WheelEvent>(&event)) {
            _wheelSteps += wheel->Steps;
        }
    }
}

} // namespace Velk
