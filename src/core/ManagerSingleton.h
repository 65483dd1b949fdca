#pragma once

#include "core/Namespaces.h"
#include "engine/scene/Node.h"
#include "engine/scene/Stage.h"

namespace Velk::Mobile {

// The base of the services: one component of the class for the whole run, reachable from anywhere.
template <class T>
class ManagerSingleton : public Component {
public:
    // Null before the service's stage is opened and after the service is destroyed.
    static T* Instance() { return _instance; }

protected:
    virtual void OnInit() {}
    virtual void OnRelease() {}

private:
    void OnCreate() final
    {
        _instance = static_cast<T*>(this);
        Stage::Keep(GetNode());
        OnInit();
    }

    void OnDestroy() final
    {
        OnRelease();
        _instance = nullptr;
    }

    static inline T* _instance = nullptr;
};

} // namespace Velk::Mobile
