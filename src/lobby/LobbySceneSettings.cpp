/*
 * Opens the settings popup and applies what the player changes there, from sound and push to web
 * pages, login and account withdrawal. Every changed option passes through ApplyOption, after
 * which the game settings are saved. Helpers that need no scene state are free functions; logins
 * run as routines of the scene, and withdrawal waits for a confirmation before anything reaches
 * the backend.
 */
#include "backend/BackendManager.h"
#include "backend/Requests.h"
#include "backend/account/LoginAdmin.h"
#include "core/sound/SoundManager.h"
#include "data/Models.h"
#include "data/Util.h"
#include "engine/device/Device.h"
#include "engine/device/Preferences.h"
#include "engine/scene/Engine.h"
#include "lobby/LobbyScene.h"
#include "online/http/HttpClient.h"

class AdvertSettingPopup;
class GameSettingPopup;
class GuidePopup;

namespace Velk::Mobile {

namespace {

// Also handed to the login routines as their callback, so that the popup can be filled afresh from
// the current state.
void UpdateGameSettingPopup() { Message::Send(InitGameSettingPopupMsg::Current()); }

void OpenOrApologize(const std::string& address)
{
    // An empty address is caught first, so the device is never asked to open it. It ends in the
    // same alert as an address the device could not open.
    if (address.empty() || !Device::OpenAddress(address))
        ShowAlert(eAlertID::Failed, Util::GetLocalizingText("alertlog_noaddress"));
}

void OpenPage(std::string_view setting) { OpenOrApologize(Engine::GetSettings().Get(setting)); }

// Empty without a support address.
std::string EnquiryMail()
{
    const std::string support = Engine::GetSettings().Get("links.support_mail");
    if (support.empty())
        return {};
    // The line breaks at the top leave room for the player's own text above the device details.
    const std::string body = fmt::format("\n\n\n\n________UUID : {}\n\nDevice Model : {}\n\nDevice OS : {}\n\n________",
                                         BackendManager::GetGamerID(), Device::Model(), Device::OperatingSystem());
    // Subject and body are encoded because they contain spaces, a slash and line breaks, which
    // cannot stand as they are in the query part of an address.
    return fmt::format("mailto:{}?subject={}&body={}", support, Online::EncodePath("Report / Enquiry"),
                       Online::EncodePath(body));
}

void ApplyOption(eGameSettingOptionID option, int value)
{
    GameSettingData& settings = Models::Game().GameSettingData();
    // Zero means off and any other value means on. Resolution and SkillUseMode ignore this flag
    // and use the number itself.
    const bool isOn = value != 0;
    switch (option) {
    case eGameSettingOptionID::BGM:
        settings.IsBGM = isOn;
        return isOn ? SoundManager::PlaySoundBGM(eSoundName::BGM_Intro, true) : SoundManager::StopBGMSoundAll();
    case eGameSettingOptionID::SoundEffect:
        // Switching off also silences effects that are already playing; switching on only sets the
        // flag, as there is nothing to resume.
        settings.IsEffectSound = isOn;
        if (!isOn)
            SoundManager::StopFXSoundAll();
        return;
    case eGameSettingOptionID::Haptic: settings.IsViberation = isOn; return;
    case eGameSettingOptionID::Push:
        BackendManager::Instance()->SetPush(isOn);
        settings.IsPush = isOn;
        return;
    case eGameSettingOptionID::Advert:
        // The popup's contents are sent before it is entered, the same order as for the settings
        // popup.
        Message::Send(InitAdvertSettingPopupMsg{.IsInitial = false});
        return PopupManager::EnterPopup<AdvertSettingPopup>();
    case eGameSettingOptionID::Resolution: return Util::SetGraphicQuality(value);
    case eGameSettingOptionID::SkillUseMode: return Preferences::SetInt(Constants::PREFS_SKILL_USE_MODE, value);
    case eGameSettingOptionID::GameGuide: return PopupManager::EnterPopup<GuidePopup>();
    case eGameSettingOptionID::Enquiry: return OpenOrApologize(EnquiryMail());
    case eGameSettingOptionID::TermsInfo: return OpenPage("links.terms");
    case eGameSettingOptionID::PersonalInfo: return OpenPage("links.privacy");
    case eGameSettingOptionID::GoToHomePage: return OpenPage("links.home");
    case eGameSettingOptionID::GoToFacebook: return OpenPage("links.facebook");
    case eGameSettingOptionID::GoToYoutube: return OpenPage("links.youtube");
    // Listed without an action, so choosing them changes nothing here. Logging in and out has its
    // own handler, OnClickBtnLogin.
    case eGameSettingOptionID::Language:
    case eGameSettingOptionID::LogInOut: return;
    }
}

// The login type is passed as None because the account that was logged in no longer exists.
void OnWithdrawn(const BackendPacket&) { LoginAdmin::ReturnToTitle(eLoginType::None); }

} // namespace

void LobbyScene::OnClickBtnGameSetting(const ClickBtnGameSettingMsg&)
{
    UpdateGameSettingPopup();
    PopupManager::EnterPopup<GameSettingPopup>();
}

void LobbyScene::OnChangeGameSetting(const ChangeGameSettingMsg& msg)
{
    SoundManager::PlaySound2D(eSoundName::Btn_Ok);
    ApplyOption(msg.GameSettingOptionID, msg.Value);
    // Has to follow ApplyOption, which writes the flags being saved. It runs for every option,
    // including those that merely open a page or popup.
    Models::Game().SaveGameSettingData();
}

void LobbyScene::OnClickBtnLogin(const ClickBtnLoginMsg& msg)
{
    // Logging out is a direct call for whatever login type is given, while logging in is only
    // started for Google and Facebook; other types do nothing.
    if (!msg.IsLogin)
        LoginAdmin::Logout(msg.LoginType);
    else if (msg.LoginType == eLoginType::Google)
        StartRoutine(LoginAdmin::LoginGoogleProcess(UpdateGameSettingPopup));
    else if (msg.LoginType == eLoginType::Facebook)
        StartRoutine(LoginAdmin::LoginFacebookProcess(UpdateGameSettingPopup));
}

void LobbyScene::OnClickBtnAccountWithdraw(const ClickBtnAccountWithdrawMsg&)
{
    // Runs only when the player presses OK. The login type is read at that moment, not when the
    // question is shown.
    const auto withdraw = [this] {
        BackendManager::Instance()->WithdrawAccount(
            UserDataModel::GetLoginType() == eLoginType::Guest,
            BehindOverlay(*this, &OnWithdrawn, FailureAlert{.Text = eLocalzingCode::alertid_error}));
    };
    Message::Send(ShowCheckPopupMsg{.Title = Util::GetLocalizingText("alert"),
                                    .Info = Util::GetLocalizingText("accountwithdraw_info"),
                                    .ButtonType = eCheckPopupBtnType::OkCancel,
                                    .OkEvent = Guard(withdraw)});
}

} // namespace Velk::Mobile
