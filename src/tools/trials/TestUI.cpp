#include "core/Namespaces.h"
#include "engine/scene/Node.h"
#include "engine/ui/Pointer.h"

// Takes touches and does nothing with them, to try out what lies in front of what.
class TestUI final : public Component, public PointerListener {
    void OnPointerDown(const PointerEvent&) override {}
};

// Marks a scene's place for authoring data; it has nothing to do in a running game.
class SOCreator final : public Component {};

VELK_COMPONENT(TestUI);
VELK_COMPONENT(SOCreator);
