#pragma once

#include "engine/scene/Bound.h"
#include "engine/ui/Control.h"

namespace Velk {

// On or off. The nodes named _on and _off under it are shown in that state only.
class Toggle final : public Control {
public:
    bool IsOn() const { return _isOn; }
    // In a group the others go off, and say so, first.
    void SetOn(bool isOn) { Set(isOn, true); }
    void SetOnSilently(bool isOn) { Set(isOn, false); }

    Event<bool> Changed;

private:
    void Configure(Fields& fields) override;
    void OnCreate() override { ShowState(); }
    void OnUse() override;

    void Set(bool isOn, bool notifies);
    void ShowState();

    BoundList<Node> _on{this, "_on"};
    BoundList<Node> _off{this, "_off"};
    bool _isOn = false;
};

// Of the toggles under its node at most one is on, and a tap does not switch that one off.
class ToggleGroup final : public Component {
public:
    std::vector<Toggle*> Toggles() const;
    bool AllowsNone() const { return _allowsNone; }

private:
    void Configure(Fields& fields) override;

    bool _allowsNone = false;
};

} // namespace Velk
