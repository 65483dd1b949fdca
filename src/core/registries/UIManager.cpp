/*
 * Loads full-screen UIs under the common root, moves the global ones to their own root and gives
 * access to the main canvas.
 */
#include "core/registries/UIManager.h"

#include "core/elements/AUI.h"
#include "core/registries/DrawOrder.h"
#include "engine/ui/Canvas.h"

namespace Velk::Mobile::UI {

VELK_COMPONENT(UIManager);

void UIManager::LoadAsyncUI(std::string_view name, Action onComplete)
{
    const auto place = [](AElement& ui) {
        Node& node = ui.GetNode();
        // The move must precede the ordering, which counts siblings under whichever parent the
        // node has then.
        if (node.Get<AUI>().IsGlobal())
            node.SetParent(&Instance()->_globalRoot->GetNode());
        ElementRegistry::PlaceInDrawOrder(node, EnumTable::Of<UISibling>());
    };
    Instance()->_uiMap.LoadAsync(name, UIRootRect().GetNode(), place, std::move(onComplete));
}

Widget& UIManager::MainCanvasRect() { return Instance()->_mainCanvas->GetWidget(); }
float UIManager::CanvasScaleFactor() { return Instance()->_mainCanvas->ScaleFactor(); }

} // namespace Velk::Mobile::UI
