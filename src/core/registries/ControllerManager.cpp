#include "core/registries/ControllerManager.h"

namespace Velk::Mobile {

VELK_COMPONENT(ControllerManager);

void ControllerManager::LoadAsyncController(std::string_view name, Node& attachRoot, Action onComplete)
{
    // No creation callback is given: a controller needs neither another parent nor a draw order.
    Instance()->_ctrlMap.LoadAsync(name, attachRoot, nullptr, std::move(onComplete));
}

} // namespace Velk::Mobile
