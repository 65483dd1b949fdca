/*
 * Keeps the loaded controllers in an ElementRegistry and forwards to it. Loading takes the name as
 * text, while entering, leaving and asking derive it from the type.
 */
#pragma once

#include "core/ManagerSingleton.h"
#include "core/registries/ElementRegistry.h"

namespace Velk::Mobile {

// The loaded controllers. A controller's class need only be declared to be named here.
class ControllerManager final : public ManagerSingleton<ControllerManager> {
public:
    static constexpr const char* ROOT = "Controllers";

    static void LoadAsyncController(std::string_view name, Node& attachRoot, Action onComplete);
    static void UnloadController(std::string_view name) { Instance()->_ctrlMap.Unload(name); }

    template <class T>
    static void EnterController()
    {
        // The short type name is the key, so the name given to LoadAsyncController has to be
        // spelled the same.
        Instance()->_ctrlMap.Enter(ShortTypeName<T>());
    }

    template <class T>
    static void ExitController()
    {
        Instance()->_ctrlMap.Exit(ShortTypeName<T>());
    }

    template <class T>
    static bool IsExistController()
    {
        return Instance()->_ctrlMap.Contains(ShortTypeName<T>());
    }

private:
    ElementRegistry _ctrlMap{ROOT};
};

} // namespace Velk::Mobile
