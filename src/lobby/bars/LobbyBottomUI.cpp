#include "core/elements/AUI.h"
#include "lobby/bars/LobbyBottomToggle.h"

#include <map>

// The bar of five tabs under every panel.
class LobbyBottomUI final : public AUI {
    void OnLoadComplete() override
    {
        for (LobbyBottomToggle* toggle : GetNode().FindAllInTree<LobbyBottomToggle>()) {
            toggle->Init([this](Vec2 position) { OnSetPositionSelectImg(position); });
            _lbToggles.emplace(toggle->CurrType(), toggle);
        }
    }

    void AddMessage() override { Listen(&LobbyBottomUI::OnLobbyToggleDirection); }

    void OnEnter() override
    {
        for (const auto& [panel, toggle] : _lbToggles)
            toggle->SetToggleValue(panel == eLobbyPanelType::Main);
    }

    void OnLobbyToggleDirection(const LobbyToggleDirectionMsg& msg)
    {
        if (const auto found = _lbToggles.find(msg.PanelType); found != _lbToggles.end())
            found->second->SetToggleValue(true);
    }

    void OnSetPositionSelectImg(Vec2 position) { _selectRtm->SetOffset(position); }

    Bound<Widget> _selectRtm{this, "_selectRtm"};
    std::map<eLobbyPanelType, LobbyBottomToggle*> _lbToggles;
};

VELK_COMPONENT(LobbyBottomToggle);
VELK_COMPONENT(LobbyBottomUI);
