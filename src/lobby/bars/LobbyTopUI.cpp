/*
 * Shows the player's name, trophies, level icon, wallet and stamina, all of it taken from messages
 * and none read from the models. InitLobbyUIMsg fills everything but the stamina, and later
 * messages replace single values. Taps on the buttons go out as messages too, except for stamina,
 * which enters its popup directly.
 */
#include "core/atlas/AtlasManager.h"
#include "core/elements/AUI.h"
#include "core/registries/PopupManager.h"
#include "data/Constants.h"
#include "data/Util.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/Messages.h"

// The bar over every panel: who the player is, and what is in the wallet.
class LobbyTopUI final : public AUI {
    static constexpr int MaxNameBytes = 18;

    void AddInitializeMessage() override
    {
        Listen(&LobbyTopUI::OnInitLobbyUI, &LobbyTopUI::OnSetWealthTxt, &LobbyTopUI::OnSetStaminaTxt);
    }

    void OnLoadComplete() override
    {
        _gameSettingBtn->Clicked.Add(this, [] { Message::Send(ClickBtnGameSettingMsg{}); });
        _profileBtn->Clicked.Add(this, [] { Message::Send(ClickBtnProfileMsg{}); });
        _staminaBtn->Clicked.Add(this, &PopupManager::EnterPopup<class PurchaseStaminaPopup>);
        _goldBtn->Clicked.Add(this, [] { Message::Send(OpenLobbyPanelMsg::StoreTab(eStoreType::Gold)); });
        _diaBtn->Clicked.Add(this, [] { Message::Send(OpenLobbyPanelMsg::StoreTab(eStoreType::Diamond)); });
    }

    void AddMessage() override { Listen(&LobbyTopUI::OnUpdatePlayerName); }
    // Lets go of the level icon while the bar is away. Only OnInitLobbyUI sets it again, so that
    // message has to come before the icon can reappear.
    void OnExit() override { _playerLevelImg->SetSprite(nullptr); }

    void OnInitLobbyUI(const InitLobbyUIMsg& msg)
    {
        ShowName(msg.PlayerName);
        _trophyAmountTxt->SetText(fmt::format("{} / {}", msg.CurrTrophy, msg.MaxTrophy));
        // The casts keep the fraction: 150 of 600 fills a quarter, where whole-number division
        // would give 0. MaxTrophy is expected to be above zero.
        _trophyGaugeSlider->SetFillAmount(static_cast<float>(msg.CurrTrophy) / static_cast<float>(msg.MaxTrophy));
        // Levels count from 1 but the icons from 0, so level 3 shows tier_icon_2.
        _playerLevelImg->SetSprite(AtlasManager::GetSprite(eAtlasID::UIs, fmt::format("tier_icon_{}", msg.Level - 1)));
        _goldTxt->SetText(Util::GetIntToThousandOperatorString(msg.Gold));
        _diaTxt->SetText(Util::GetIntToThousandOperatorString(msg.Dia));
    }

    void OnSetWealthTxt(const SetWealthTxtMsg& msg)
    {
        // Other kinds of wealth have no text on this bar and are ignored.
        if (msg.WealthID == eWealthID::Gold)
            _goldTxt->SetText(Util::GetIntToThousandOperatorString(msg.Value));
        else if (msg.WealthID == eWealthID::Diamond)
            _diaTxt->SetText(Util::GetIntToThousandOperatorString(msg.Value));
    }

    void OnSetStaminaTxt(const SetStaminaTxtMsg& msg)
    {
        _staminaCntTxt->SetText(fmt::format("{} / {}", msg.StaminaCnt, Constants::MAX_STAMINA));
        // With full stamina there is nothing to wait for, so the countdown is hidden.
        _staminaTimeTxt->SetActive(!msg.IsMax);
        // At zero or below the text keeps its last value until a message with time left arrives.
        if (!msg.IsMax && msg.TotalSecond > 0) {
            // Fractions of a second are cut off, not rounded: 125.9 becomes 125 and shows as 02m
            // 05s.
            const auto seconds = static_cast<std::int64_t>(msg.TotalSecond);
            _staminaTimeTxt->SetText(fmt::format("{:02}m {:02}s", seconds / 60 % 60, seconds % 60));
        }
    }

    void OnUpdatePlayerName(const UpdatePlayerNameMsg& msg) { ShowName(msg.PlayerName); }
    // Shared by the first fill and by later renames, so both shorten a long name in the same way.
    void ShowName(std::string_view name) { _nickNameTxt->SetText(Util::GetStringLimit(name, MaxNameBytes)); }

    Bound<Text> _nickNameTxt{this, "_nickNameTxt"};
    Bound<Image> _playerLevelImg{this, "_playerLevelImg"};
    Bound<Graphic> _trophyGaugeSlider{this, "_trophyGaugeSlider"};
    Bound<Text> _trophyAmountTxt{this, "_trophyAmountTxt"};
    Bound<Button> _profileBtn{this, "_profileBtn"};
    Bound<Button> _staminaBtn{this, "_staminaBtn"};
    Bound<Button> _goldBtn{this, "_goldBtn"};
    Bound<Button> _diaBtn{this, "_diaBtn"};
    Bound<Button> _gameSettingBtn{this, "_gameSettingBtn"};
    Bound<Text> _goldTxt{this, "_goldTxt"};
    Bound<Text> _diaTxt{this, "_diaTxt"};
    Bound<Text> _staminaCntTxt{this, "_staminaCntTxt"};
    Bound<Text> _staminaTimeTxt{this, "_staminaTimeTxt"};
};

VELK_COMPONENT(LobbyTopUI);
