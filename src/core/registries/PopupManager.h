#pragma once

#include "core/ManagerSingleton.h"
#include "core/registries/ElementRegistry.h"
#include "engine/scene/Bound.h"

namespace Velk::Mobile {

// The loaded popups. A popup's class need only be declared to be named here. There is no stack: ePopupSibling decides
// which lies on top.
class PopupManager final : public ManagerSingleton<PopupManager> {
public:
    static constexpr const char* FolderRoot = "2D/Popups";

    static void LoadAsyncPopup(std::string_view name, Action onComplete);
    static void UnloadPopup(std::string_view name) { Instance()->_popupMap.Unload(name); }

    template <class T>
    static void EnterPopup()
    {
        Instance()->_popupMap.Enter(ShortTypeName<T>());
    }

    template <class T>
    static void ExitPopup()
    {
        Instance()->_popupMap.Exit(ShortTypeName<T>());
    }

    template <class T>
    static bool IsExistPopup()
    {
        return Instance()->_popupMap.Contains(ShortTypeName<T>());
    }

private:
    Bound<Node> _root{this, "_root"};
    ElementRegistry _popupMap{FolderRoot};
};

} // namespace Velk::Mobile
