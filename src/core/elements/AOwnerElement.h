#pragma once

#include "core/elements/AElement.h"
#include "core/registries/ControllerManager.h"
#include "core/registries/PopupManager.h"
#include "core/registries/UIManager.h"

namespace Velk::Mobile {

// Element classes, which need only be declared: _popupList.Add<class QuestPopup, class PostPopup>();
struct ElementList {
    template <class... Elements>
    void Add()
    {
        (Names.push_back(ShortTypeName<Elements>()), ...);
    }

    std::vector<std::string_view> Names;
};

// A scene or a controller: it loads the elements that it lists along with itself, and unloads them with itself.
class AOwnerElement : public AElement {
protected:
    virtual void AddUIList() {}
    virtual void AddPopupList() {}

    // Returns once this element and all it lists are loaded.
    Routine LoadWithChildren();
    void UnloadWithChildren();

    ElementList _ctrlList;
    ElementList _uiList;
    ElementList _popupList;

private:
    int _loadingChildCount = 0;
};

} // namespace Velk::Mobile
