/*
 * Keeps the lobby's tabs and the marker behind the selected one in step. Each tab reports its
 * position through the callback given at load, and the marker follows it, while
 * LobbyToggleDirectionMsg selects a tab from outside.
 */
#include "core/elements/AUI.h"
#include "engine/ui/Glide.h"
#include "engine/ui/UiTweens.h"
#include "lobby/bars/LobbyBottomToggle.h"

#include <map>

// The bar of five tabs under every panel.
class LobbyBottomUI final : public AUI {
    void OnLoadComplete() override
    {
        for (LobbyBottomToggle* toggle : GetNode().FindAllInTree<LobbyBottomToggle>()) {
            toggle->Init([this](Vec2 position) { OnSetPositionSelectImg(position); });
            // If two tabs name the same panel, the first one found is kept.
            _lbToggles.emplace(toggle->CurrType(), toggle);
        }
    }

    void AddMessage() override { Listen(&LobbyBottomUI::OnLobbyToggleDirection); }

    void OnEnter() override
    {
        // Positions reported while this is set are applied at once; otherwise the marker would
        // glide in from wherever it was last.
        _isEntering = true;
        for (const auto& [panel, toggle] : _lbToggles)
            toggle->SetToggleValue(panel == eLobbyPanelType::Main);
        _isEntering = false;
    }

    void OnLobbyToggleDirection(const LobbyToggleDirectionMsg& msg)
    {
        if (const auto found = _lbToggles.find(msg.PanelType); found != _lbToggles.end())
            found->second->SetToggleValue(true);
    }

    // The marker slides along with the tabs, except when the bar is shown afresh.
    void OnSetPositionSelectImg(Vec2 position)
    {
        // An earlier slide must end first, or it would go on pulling the marker towards its old
        // target.
        _markerTween.Stop();
        if (_isEntering)
            _selectRtm->SetOffset(position);
        else
            _markerTween = TweenOffset(*this, *_selectRtm, position, Glide::DefaultSeconds).Ease(eEase::OutCubic);
    }

    Bound<Widget> _selectRtm{this, "_selectRtm"};
    Tween _markerTween;
    bool _isEntering = false;
    std::map<eLobbyPanelType, LobbyBottomToggle*> _lbToggles;
};

VELK_COMPONENT(LobbyBottomToggle);
VELK_COMPONENT(LobbyBottomUI);
