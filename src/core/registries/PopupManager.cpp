#include "core/registries/PopupManager.h"

#include "core/elements/AElement.h"
#include "core/registries/DrawOrder.h"

namespace Velk::Mobile {

VELK_COMPONENT(PopupManager);

void PopupManager::LoadAsyncPopup(std::string_view name, Action onComplete)
{
    const auto place = [](AElement& popup) {
        ElementRegistry::PlaceInDrawOrder(popup.GetNode(), EnumTable::Of<ePopupSibling>());
    };
    Instance()->_popupMap.LoadAsync(name, *Instance()->_root, place, std::move(onComplete));
}

} // namespace Velk::Mobile
