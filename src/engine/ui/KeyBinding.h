#pragma once

#include "engine/device/Input.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Widget.h"

namespace Velk {

// Lets a key stand in for a finger on the middle of its node. Like the finger, it does not reach what is covered.
class KeyBinding final : public WidgetPart {
private:
    void Configure(Fields& fields) override;
    void OnFrame() override;
    void OnDisable() override { Release(false); }

    void Release(bool isClick);

    eKey _key = eKey::Space;
    std::optional<Press> _press;
};

} // namespace Velk
