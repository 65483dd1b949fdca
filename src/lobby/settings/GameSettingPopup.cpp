/*
 * Gathers the option widgets when the popup loads and fills them from two sources:
 * InitGameSettingPopupMsg carries the switches, the player id and the login type, while OnEnter
 * reads the resolution and the skill mode from the preferences. The widgets report through
 * OnValueChangeEvent, which turns an option and its value into one ChangeGameSettingMsg. OnUnload
 * releases the widgets and drops the pointers to them.
 */
#include "backend/account/LoginPanel.h"
#include "core/elements/APopup.h"
#include "data/Constants.h"
#include "data/text/LocalizingDataModel.h"
#include "engine/device/Preferences.h"
#include "lobby/settings/SettingWidgets.h"

// Shows the options and the account. It stores nothing: every change goes to the lobby scene as a record.
class GameSettingPopup final : public APopup {
public:
    // Each language in its own words.
    static std::string_view LanguageEnumToString(eCountyCode code)
    {
        // Codes other than kr fall back to English.
        return code == eCountyCode::kr ? "한국어" : "English";
    }

private:
    void AddInitializeMessage() override { Listen(&GameSettingPopup::OnInitGameSettingPopup); }

    void OnLoadComplete() override
    {
        // Hidden widgets are searched too, so an option in an inactive part of the tree still gets
        // its callback. Types must be unique: emplace keeps the first of two equal ones, and the
        // second would not be filled or released.
        for (GameSettingBtn* option : GetNode().FindAllInTree<GameSettingBtn>(eSearch::IncludeHidden)) {
            option->Init(OnValueChangeEvent);
            _gameSettingOptions.emplace(option->Type(), option);
        }
        _settingResolution->Init(OnValueChangeEvent);
        _settingSkillUseMode->Init(OnValueChangeEvent);
        _closeBtn->Clicked.Add(this, &PopupManager::ExitPopup<GameSettingPopup>);
        _accountWithdrawBtn->Clicked.Add(this, [] { Message::Send(ClickBtnAccountWithdrawMsg{}); });
        _loginPanel->Load();
    }

    void OnUnload() override
    {
        for (const auto& [id, option] : _gameSettingOptions)
            option->Release();
        // The map holds bare pointers into the tree, so it is emptied once its widgets have
        // dropped their callbacks.
        _gameSettingOptions.clear();
        _settingResolution->Release();
        _settingSkillUseMode->Release();
        _loginPanel->Unload();
    }

    void OnEnter() override
    {
        _settingResolution->Enter(Preferences::GetInt(Constants::PREFS_RESOLUTIONTYPE));
        _settingSkillUseMode->Enter(Preferences::GetInt(Constants::PREFS_SKILL_USE_MODE));
    }

    void OnInitGameSettingPopup(const InitGameSettingPopupMsg& msg)
    {
        using enum eGameSettingOptionID;
        SetPlayerID(msg.GamerID);
        // The at call throws if the template has no widget of that type, so all five must have
        // been gathered in OnLoadComplete. The flags become 1 for on and 0 for off.
        _gameSettingOptions.at(BGM)->Enter(msg.IsBGM);
        _gameSettingOptions.at(SoundEffect)->Enter(msg.IsFXSound);
        _gameSettingOptions.at(Haptic)->Enter(msg.IsViberation);
        _gameSettingOptions.at(Advert)->Enter(msg.IsPersonalAD);
        _gameSettingOptions.at(Push)->Enter(msg.IsPush);
        _loginPanel->Init(msg.LoginType);
    }

    // Empty while the account has no id.
    void SetPlayerID(const std::string& gamerID) { _playerIDTxt->SetText(gamerID); }

    static void OnValueChangeEvent(eGameSettingOptionID option, int value)
    {
        Message::Send(ChangeGameSettingMsg{.GameSettingOptionID = option, .Value = value});
    }

    Bound<Text> _playerIDTxt{this, "_playerIDTxt"};
    Bound<Button> _closeBtn{this, "_closeBtn"};
    Bound<Button> _accountWithdrawBtn{this, "_accountWithdrawBtn"};
    Bound<GameSettingResolution> _settingResolution{this};
    Bound<GameSettingSkillUseMode> _settingSkillUseMode{this};
    Bound<LoginPanel> _loginPanel{this};
    std::map<eGameSettingOptionID, GameSettingBtn*> _gameSettingOptions;
};

VELK_COMPONENT(GameSettingPopup);
