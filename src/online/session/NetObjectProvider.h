#pragma once

#include "online/session/SessionTypes.h"

namespace Velk::Online {

// Supplies a runner's objects in place of building and destroying them. A runner uses the one on its own node.
class NetObjectProvider {
public:
    // An active instance of the template (see `NetTemplates`), or null. The runner places it and resets its
    // replicated properties.
    virtual NetObject* AcquireInstance(SessionRunner& runner, TemplateId id) = 0;
    virtual void ReleaseInstance(SessionRunner& runner, NetObject& object, bool isSceneObject) = 0;

protected:
    ~NetObjectProvider() = default;
};

} // namespace Velk::Online
