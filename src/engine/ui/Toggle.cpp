/*
 * Switches nodes on and off with a state, and lets a group keep at most one of its toggles on when
 * one is turned on.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/Fields.h"

namespace Velk {

VELK_COMPONENT(Toggle);
VELK_COMPONENT(ToggleGroup);

void Toggle::Configure(Fields& fields)
{
    Control::Configure(fields);
    fields.Read("on", _isOn);
}

void Toggle::OnUse()
{
    const ToggleGroup* group = GetNode().FindInParents<ToggleGroup>();
    // In a group that does not allow none, using the toggle that is on does nothing.
    if (!_isOn || !group || group->AllowsNone())
        SetOn(!_isOn);
}

void Toggle::Set(bool isOn, bool notifies)
{
    if (std::exchange(_isOn, isOn) == isOn)
        return;
    // Turning off looks up no group, so these calls go no deeper. The others report before this
    // one does.
    if (const ToggleGroup* group = isOn ? GetNode().FindInParents<ToggleGroup>() : nullptr)
        for (Toggle* other : group->Toggles())
            if (other != this)
                other->Set(false, notifies);
    ShowState();
    if (notifies)
        Changed.Raise(_isOn);
}

void Toggle::ShowState()
{
    for (Node* node : _on)
        node->SetActive(_isOn);
    for (Node* node : _off)
        node->SetActive(!_isOn);
}

void ToggleGroup::Configure(Fields& fields) { fields.Read("allowNone", _allowsNone); }

std::vector<Toggle*> ToggleGroup::Toggles() const
{
    std::vector<Toggle*> toggles = GetNode().FindAllInTree<Toggle>(eSearch::IncludeHidden);
    // Toggles beneath a nested group belong to that group, not this one.
    std::erase_if(toggles, [this](Toggle* toggle) { return toggle->GetNode().FindInParents<ToggleGroup>() != this; });
    return toggles;
}

} // namespace Velk
