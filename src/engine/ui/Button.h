#pragma once

#include "engine/ui/Control.h"

namespace Velk {

// Raises Clicked when a finger lifts over it: _okBtn->Clicked.Add(this, &CheckPopup::OnClickOk).
class Button : public Control {
public:
    Event<> Clicked;

private:
    void OnUse() override { Clicked.Raise(); }
};

} // namespace Velk
