#pragma once

#include "base/Action.h"
#include "core/Namespaces.h"
#include "engine/scene/Routine.h"

namespace Velk::Mobile {

// The base of the data models: the game's state between backend calls, and the decoded design tables.
class ADataModel {
public:
    virtual ~ADataModel() = default;

    Routine LoadAsync(Action onComplete);
    virtual void Unload() {}

protected:
    // An override ends by calling SetLoadComplete.
    virtual void OnLoad() { SetLoadComplete(); }
    void SetLoadComplete() { _isLoadComplete = true; }

private:
    bool _isLoadComplete = false;
};

} // namespace Velk::Mobile
