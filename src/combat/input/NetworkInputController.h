#pragma once

#include "engine/scene/Node.h"

namespace Velk::Online {
class TickInput;
}

namespace Velk::Mobile {

class NotifableJoyStick;

// Hands the stick's direction to the session tick by tick and, in the gesture mode, turns its gestures into skills.
class NetworkInputController final : public Component {
public:
    struct NetworkInputData {
        Vec3 Direction{0};
    };

private:
    void OnCreate() override;
    void OnInput(Online::TickInput& input);
    void FindJoystick();

    Ref<NotifableJoyStick> _joystick;
};

} // namespace Velk::Mobile
