#pragma once

#include "core/Message.h"
#include "core/Namespaces.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Glide.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTweens.h"
#include "lobby/Messages.h"

// One tab. The selected one is wider and brighter, and its icon stands out of the bar; the icon rises and sinks as the
// tabs glide to their new widths.
class LobbyBottomToggle final : public WidgetPart {
public:
    eLobbyPanelType CurrType() const { return _currType; }

    // onEvent hears where the tab is laid out whenever it goes on or off.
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
        CallIfSet(_onEvent, GetWidget().CenterInParent() - GetWidget().Offset());
    }

    void MoveIcon(bool isOn)
    {
        GetWidget().SetGrow(isOn ? SelectedShare : 1);
        _iconTween.Stop();
        _iconTween = TweenOffset(*this, _iconImg->GetWidget(), isOn ? _orgIconPos + SelectedLift : _orgIconPos,
                                 Glide::DefaultSeconds)
                         .Ease(eEase::OutBack);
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
    Tween _iconTween;
};
