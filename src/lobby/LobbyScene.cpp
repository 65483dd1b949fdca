/*
 * Runs a visit to the lobby from loading to leaving. Loading gathers the hero models and the
 * stamina admin from the node tree, and entering relies on both. Entering then shows the hero, the
 * main panel and the bars, raises the popups that are due and starts a routine that sends the
 * reward cooldowns. Leaving closes the panel, the bars and the models and stops the routine.
 * Messages that arrive in between go to the handlers registered in AddMessage.
 */
#include "lobby/LobbyScene.h"

#include "backend/BackendManager.h"
#include "backend/analytics/AnalyticsManager.h"
#include "backend/ranking/RankingAdmin.h"
#include "core/badges/RedDotManager.h"
#include "core/registries/UIManager.h"
#include "core/sound/SoundManager.h"
#include "data/Models.h"
#include "data/rewards/RewardTimeDataModel.h"
#include "engine/device/Preferences.h"
#include "lobby/hero/LobbyCharacter.h"
#include "lobby/notices/Messages.h"
#include "progression/stamina/StaminaAdmin.h"

// These are declared in the global namespace so that the names used further down find them. A name
// written as "class X" that lookup does not find would declare a new class inside Velk::Mobile
// instead.
class AttendanceController;
class BattlePassPopupController;
class EventExpPopup;
class LobbyUI;
class LobbyTopUI;
class LobbyBottomUI;
class TierDirectionPopup;

namespace Velk::Mobile {

VELK_COMPONENT(LobbyScene);

namespace {

// A successful answer updates the end date in any case, while the progress is wiped only when the
// packet reports a change. A failed answer leaves everything as it was.
void ApplyBattlepassSeason(const CheckBattlepassSeasonPacket& packet)
{
    if (!packet.IsSuccess())
        return;
    Models::Game().BattlepassEndDate = packet.EndDate;
    if (!packet.IsChanage)
        return;
    UserInfoData& info = Models::User().UserInfo();
    info.FreeBattlepassRewardList = info.PremiumBattlepassRewardList = info.AwakeningpassRewardList = {};
    info.FreeBattlepassRewardGUIDs = info.PremiumBattlepassRewardGUIDs = info.AwakeningpassRewardGUIDs = {};
    info.BattlepassTrophy = 0;
    info.IsBuyBattlepass = false;
    // Comes after the reset, so that the badge is updated with the old season's rewards already
    // gone.
    RedDotManager::UpdateBattlePassRedDot();
}

} // namespace

void LobbyScene::AddControllerList()
{
    _ctrlList.Add<class LobbyMainController, class LobbyCharacterController, class LobbyStoreController,
                  class LobbyInventoryController, class LobbyBlacksmithController, class BattlePassPopupController,
                  class AttendanceController>();
}

void LobbyScene::AddUIList() { _uiList.Add<LobbyUI, LobbyTopUI, LobbyBottomUI>(); }

void LobbyScene::AddPopupList()
{
    _popupList.Add<class LaunchingRewardPopup, class SelectSkillPopup, class UserProfilePopup, class TierDirectionPopup,
                   class GameSettingPopup, class GuidePopup, class SelectGameModePopup, class GetItemListPopup,
                   class LobbyRewardCheckPopup, class PurchaseStaminaPopup, class LobbyDirectionPopup,
                   class CharacterAwakeningPopup, class AwakeningCompletePopup, class QuestPopup,
                   class InventoryItemInfoPopup, class EventExpPopup>();
}

void LobbyScene::OnLoadStart()
{
    for (LobbyCharacter* character : GetNode().FindAllInTree<LobbyCharacter>()) {
        character->Load();
        // A second model with the same ID is loaded too, but emplace keeps the first one in the
        // map.
        _characters.emplace(character->CharacterID(), character);
    }
    // Each hero of the enum needs a model in the scene, so a newly added hero without a stand is
    // reported while loading rather than when it is selected.
    for (const eCharacterID hero : EnumValues<eCharacterID>()) {
        if (!_characters.contains(hero))
            Fatal("Scenes/LobbyScene has no Prefabs/Lobby/HeroStand for {}", hero);
    }
    _staminaAdmin = GetNode().FindInTree<StaminaAdmin>();
    // Reported last, once the models and the stamina admin have been looked up.
    SetLoadComplete();
}

// The pointers refer to objects in the node tree that this scene does not own, so they are dropped
// and not deleted.
void LobbyScene::OnUnload()
{
    _staminaAdmin = nullptr;
    _characters.clear();
}

// The groups follow the topics: panels, player and settings first, then equipment, skills,
// awakening, skins and the hero's model.
void LobbyScene::AddMessage()
{
    Listen(&LobbyScene::OnClickBtnOpenLobbyPanel, &LobbyScene::OnOpenLobbyPanel, &LobbyScene::OnOpenBattlepass);
    Listen(&LobbyScene::OnClickBtnProfile, &LobbyScene::OnCheckPlayerNameRequest,
           &LobbyScene::OnClickBtnPurchaseStamina);
    Listen(&LobbyScene::OnClickBtnGameSetting, &LobbyScene::OnChangeGameSetting, &LobbyScene::OnClickBtnLogin,
           &LobbyScene::OnClickBtnAccountWithdraw);

    Listen(&LobbyScene::OnClickBtnOpenItemInfo, &LobbyScene::OnClickBtnWear);
    Listen(&LobbyScene::OnClickBtnOpenSelectSkillPopup, &LobbyScene::OnClickBtnChangeSkill);
    Listen(&LobbyScene::OnClickBtnOpenAwakeningPopup, &LobbyScene::OnClickBtnAwakening);
    Listen(&LobbyScene::OnClickBtnPreviewSkin, &LobbyScene::OnClickBtnEquipSkin, &LobbyScene::OnResetSkin);
    Listen(&LobbyScene::OnSetLobbyCharacter, &LobbyScene::OnChangeWeapon, &LobbyScene::OnUpdateWeapon);
}

void LobbyScene::OnEnter()
{
    SoundManager::PlaySoundBGM(eSoundName::BGM_Intro, true);
    Models::Game().SetGameResult(eGameResult::None);
    EnterCurrentCharacter();
    // Opened without closing another panel first, because none has been entered yet, whatever the
    // field's starting value says.
    OpenCurrentLobbyPanel(eLobbyPanelType::Main);
    EnterBars();
    // Reading the flag also clears it, so one rise in tier is shown once and not on the next visit
    // again.
    if (std::exchange(Models::Game().IsTierUp, false)) {
        // The level is sent before the popup is entered, so it is there when the popup opens.
        Message::Send(InitTierDirectionPopupMsg{.CurrLevel = Models::User().UserInfo().Level});
        PopupManager::EnterPopup<TierDirectionPopup>();
    }

    StartRoutine(coRewardTimer());
    BackendManager::Instance()->CheckBattlepassSeason(Guard(&ApplyBattlepassSeason));
    AnalyticsManager::LogEvent(eEventID::enter_scene_4_lobby);

    if (Preferences::GetInt(Constants::PrefsNewUser) == Constants::NewUserMark) {
        PopupManager::EnterPopup<class LaunchingRewardPopup>();
        // Overwrites the mark, so that the launching reward does not open on later visits.
        Preferences::SetInt(Constants::PrefsNewUser, 0);
    }
    // Nothing in this method changes the preference, so the popup opens on each visit for as long
    // as it reads 0.
    if (Preferences::GetInt(Constants::PREFS_EVENT_EXP_POPUP) == 0)
        PopupManager::EnterPopup<EventExpPopup>();
    ControllerManager::EnterController<AttendanceController>();
    _staminaAdmin->Enter();
    RedDotManager::UpdateBlacksmithRedDot();
    LoadLobbyRedDot();
    BackendManager::Instance()->RankingAdmin().GetInDateOfRankingDB();
}

void LobbyScene::OnExit()
{
    // Closes whichever panel was opened last, not necessarily the main one.
    CloseCurrentLobbyPanel();
    UIManager::ExitUI<LobbyUI>();
    UIManager::ExitUI<LobbyTopUI>();
    UIManager::ExitUI<LobbyBottomUI>();
    _staminaAdmin->Exit();
    // Goes through all the models, not just the selected one, so Exit has to cope with a model
    // that was never entered.
    for (const auto& [id, character] : _characters)
        character->Exit();
    SoundManager::StopSoundBGM(eSoundName::BGM_Intro, true);
    // Also ends coRewardTimer, which has no end of its own.
    StopRoutines();
}

void LobbyScene::OnOpenBattlepass(const OpenBattlepassMsg&)
{
    SoundManager::PlaySound2D(eSoundName::Btn_Ok);
    ControllerManager::EnterController<BattlePassPopupController>();
}

void LobbyScene::EnterBars()
{
    UserDataModel& user = Models::User();
    const UserInfoData& info = user.UserInfo();
    // The values go out before the bars are entered, in the same order as with the popups.
    Message::Send(InitLobbyUIMsg{.PlayerName = info.PlayerName,
                                 .Level = info.Level,
                                 .CurrTrophy = info.CurrTrophy,
                                 .MaxTrophy = user.GetMaxTrophy(info.Level),
                                 .Gold = user.GetWealth(eWealthID::Gold),
                                 .Dia = user.GetWealth(eWealthID::Diamond)});
    UIManager::EnterUI<LobbyUI>();
    UIManager::EnterUI<LobbyTopUI>();
    UIManager::EnterUI<LobbyBottomUI>();
}

Routine LobbyScene::coRewardTimer()
{
    const RewardTimeDataModel& times = DataModelManager::Require<RewardTimeDataModel>();
    // The reference and this lambda live in the coroutine's frame, so both remain usable after
    // each wait.
    const auto secondsLeft = [&times](eRewardTimeID id) { return times.CheckRewardCooltime(id).Seconds; };
    for (;;) {
        // The first message goes out at once and the next ones after each wait of a second. The
        // remaining times are read anew on each lap instead of being counted down, so a late lap
        // adds no drift.
        Message::Send(UpdateRewardTimeMsg{
            .RewardAdTotalSecond = secondsLeft(eRewardTimeID::LobbyRewardAd),
            .StoreGoldRewardAdTotalSecond = secondsLeft(eRewardTimeID::StoreGoldRewardAd),
            .StoreDiaRewardAdTotalSecond = secondsLeft(eRewardTimeID::StoreDiaRewardAd),
            .HighclassBoxTotalSecond = secondsLeft(eRewardTimeID::HighclassBox),
            .HighclassWeaponBoxTotalSecond = secondsLeft(eRewardTimeID::HighclassWeaponBox),
            .HighclassArmorBoxTotalSecond = secondsLeft(eRewardTimeID::HighclassArmorBox),
            .StaminaAdTotalSecond = secondsLeft(eRewardTimeID::StaminaAd),
        });
        co_await WaitSeconds(1);
    }
}

void LobbyScene::LoadLobbyRedDot()
{
    const UserInfoData& info = Models::User().UserInfo();
    QuestAdmin& quests = Models::Quests().QuestAdmin();
    RedDotManager::SetRedDotInfo(eRedDotType::QuestUI, quests.HasCanGetRewardQusest());
    // A count equal to the maximum already lights the badge, and so does one above it.
    RedDotManager::SetRedDotInfo(eRedDotType::PlayRewardBtn, info.RewardPlayCount >= Constants::MAX_REWARD_PLAY_CNT);
    RedDotManager::SetRedDotInfo(eRedDotType::KillRewardBtn, info.RewardKillCount >= Constants::MAX_REWARD_KILL_CNT);
    RedDotManager::UpdateBattlePassRedDot();
    RedDotManager::UpdateCharacterRedDot();
    // Comes after the single badges have been set, so that it works with their new states.
    RedDotManager::SetActiveRedDotAll();
}

} // namespace Velk::Mobile
