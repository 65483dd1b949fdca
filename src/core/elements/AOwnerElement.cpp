/*
 * Loads an owner with its listed children by counting callbacks down to zero, and on unload
 * releases the children before destroying the owner's node.
 */
#include "core/elements/AOwnerElement.h"

namespace Velk::Mobile {

Routine AOwnerElement::LoadWithChildren()
{
    OnLoadStart();

    // Set in full before any child load starts, so an early callback is not lost: 1 controller, 2
    // UIs and 1 popup give 4.
    _loadingChildCount = static_cast<int>(_ctrlList.Names.size() + _uiList.Names.size() + _popupList.Names.size());
    const Action onChildLoaded = Guard([this] { --_loadingChildCount; });
    for (const std::string_view name : _ctrlList.Names)
        ControllerManager::LoadAsyncController(name, GetNode(), onChildLoaded);
    for (const std::string_view name : _uiList.Names)
        UIManager::LoadAsyncUI(name, onChildLoaded);
    for (const std::string_view name : _popupList.Names)
        PopupManager::LoadAsyncPopup(name, onChildLoaded);

    co_await WaitUntil([this] { return _loadingChildCount <= 0 && IsLoadComplete(); });
    OnLoadComplete();
}

void AOwnerElement::UnloadWithChildren()
{
    OnUnload();
    // Each list is emptied as it is taken, so a second pass would find no names.
    std::ranges::for_each(std::exchange(_ctrlList.Names, {}), ControllerManager::UnloadController);
    std::ranges::for_each(std::exchange(_uiList.Names, {}), UIManager::UnloadUI);
    std::ranges::for_each(std::exchange(_popupList.Names, {}), PopupManager::UnloadPopup);
    GetNode().Destroy();
}

} // namespace Velk::Mobile
