#pragma once

#include "core/ManagerSingleton.h"
#include "core/registries/ElementRegistry.h"
#include "engine/scene/Bound.h"

namespace Velk {
class Canvas;
class Widget;
} // namespace Velk

namespace Velk::Mobile::UI {

// The loaded full-screen UIs. A UI's class need only be declared to be named here; UISibling decides which lies on top.
class UIManager final : public ManagerSingleton<UIManager> {
public:
    static constexpr const char* FolderRoot = "2D/UIs";

    static void LoadAsyncUI(std::string_view name, Action onComplete);
    static void UnloadUI(std::string_view name) { Instance()->_uiMap.Unload(name); }

    template <class T>
    static void EnterUI()
    {
        Instance()->_uiMap.Enter(ShortTypeName<T>());
    }

    template <class T>
    static void ExitUI()
    {
        Instance()->_uiMap.Exit(ShortTypeName<T>());
    }

    template <class T>
    static bool IsExistUI()
    {
        return Instance()->_uiMap.Contains(ShortTypeName<T>());
    }

    static Widget& MainCanvasRect();
    static float CanvasScaleFactor();
    static Widget& UIRootRect() { return *Instance()->_uiRoot; }

private:
    Bound<Canvas> _mainCanvas{this, "_mainCanvas"};
    Bound<Widget> _uiRoot{this, "_uiRoot"};
    Bound<Widget> _globalRoot{this, "_globalRoot"};
    ElementRegistry _uiMap{FolderRoot};
};

} // namespace Velk::Mobile::UI
