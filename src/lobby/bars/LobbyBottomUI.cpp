#include "core/elements/AUI.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "lobby/Messages.h"

#include <map>

// One tab. The selected one is wider and brighter, and its icon stands out of the bar.
class LobbyBottomToggle final : public WidgetPart {
public:
    eLobbyPanelType CurrType() const { return _currType; }

    // onEvent hears where the tab is whenever it goes on or off.
    void Init(Callback<Vec2> onEvent)
    {
        _orgIconPos = _iconImg->GetWidget().Offset();
        _onEvent = std::move(onEvent);
        _mainTg->Changed.Add(this, &LobbyBottomToggle::OnValueChanged);
        if (_currType == eLobbyPanelType::Main)
            MoveIcon(true);
    }

    void SetToggleValue(bool isOn)
    {
        _mainTg->SetOn(isOn);
        _activeFx->SetActive(isOn);
        SetColor(isOn);
    }

private:
    static constexpr float SelectedShare = 1.5f;
    static constexpr Vec2 SelectedLift{0, 20};

    void Configure(Fields& fields) override
    {
        _currType = fields.Require<eLobbyPanelType>("panel");
        _offColor = fields.Require<Color>("offColor");
    }

    void OnValueChanged(bool isOn)
    {
        MoveIcon(isOn);
        if (isOn)
            Message::Send(ClickBtnOpenLobbyPanelMsg{.LobbyPanelType = _currType});
        _activeFx->SetActive(isOn);
        SetColor(isOn);
        _onEvent(GetWidget().CenterInParent());
    }

    void MoveIcon(bool isOn)
    {
        GetWidget().SetGrow(isOn ? SelectedShare : 1);
        _iconImg->GetWidget().SetOffset(isOn ? _orgIconPos + SelectedLift : _orgIconPos);
    }

    void SetColor(bool isOn)
    {
        const Color color = isOn ? Colors::White : _offColor;
        _iconImg->SetColor(color);
        _titleTxt->SetColor(color);
    }

    Bound<Toggle> _mainTg{this};
    Bound<Node> _activeFx{this, "_activeFx"};
    Bound<Text> _titleTxt{this, "_titleTxt"};
    Bound<Image> _iconImg{this, "_iconImg"};
    eLobbyPanelType _currType = eLobbyPanelType::Main;
    Color _offColor;
    Vec2 _orgIconPos{0};
    Callback<Vec2> _onEvent;
};

// The bar of five tabs under every panel.
class LobbyBottomUI final : public AUI {
    void OnLoadComplete() override
    {
        for (LobbyBottomToggle* toggle : GetNode().FindAllInTree<LobbyBottomToggle>()) {
            toggle->Init([this](Vec2 position) { _selectRtm->SetOffset(position); });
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

    Bound<Widget> _selectRtm{this, "_selectRtm"};
    std::map<eLobbyPanelType, LobbyBottomToggle*> _lbToggles;
};

VELK_COMPONENT(LobbyBottomToggle);
VELK_COMPONENT(LobbyBottomUI);
