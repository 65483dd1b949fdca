#include "lobby/LobbyScene.h"

#include "core/badges/RedDotManager.h"
#include "core/registries/UIManager.h"
#include "core/sound/SoundManager.h"
#include "data/DataModelManager.h"
#include "data/player/GameDataModel.h"
#include "data/player/UserDataModel.h"
#include "data/quests/QuestDataModel.h"
#include "data/rewards/RewardTimeDataModel.h"
#include "lobby/hero/LobbyCharacter.h"

class LobbyUI;
class LobbyTopUI;
class LobbyBottomUI;

namespace Velk::Mobile {

VELK_COMPONENT(LobbyScene);

void LobbyScene::AddControllerList() { _ctrlList.Add<class LobbyMainController>(); }

void LobbyScene::AddUIList() { _uiList.Add<LobbyUI, LobbyTopUI, LobbyBottomUI>(); }

void LobbyScene::AddPopupList()
{
    _popupList.Add<class SelectGameModePopup>();
    _popupList.Add<class LobbyRewardCheckPopup>();
}

void LobbyScene::OnLoadStart()
{
    for (LobbyCharacter* character : GetNode().FindAllInTree<LobbyCharacter>()) {
        character->Load();
        _characters.emplace(character->CharacterID(), character);
    }
    SetLoadComplete();
}

void LobbyScene::OnUnload() { _characters.clear(); }

void LobbyScene::AddMessage()
{
    Listen(&LobbyScene::OnClickBtnOpenLobbyPanel, &LobbyScene::OnOpenLobbyPanel);

    Listen(&LobbyScene::OnSetLobbyCharacter, &LobbyScene::OnChangeWeapon, &LobbyScene::OnUpdateWeapon);
}

void LobbyScene::OnEnter()
{
    SoundManager::PlaySoundBGM(eSoundName::BGM_Intro, true);
    DataModelManager::Require<GameDataModel>().SetGameResult(eGameResult::None);
    EnterCurrentCharacter();
    OpenCurrentLobbyPanel(eLobbyPanelType::Main);
    EnterBars();

    StartRoutine(coRewardTimer());

    RedDotManager::UpdateBlacksmithRedDot();
    LoadLobbyRedDot();
}

void LobbyScene::OnExit()
{
    CloseCurrentLobbyPanel();
    UIManager::ExitUI<LobbyUI>();
    UIManager::ExitUI<LobbyTopUI>();
    UIManager::ExitUI<LobbyBottomUI>();
    for (const auto& [id, character] : _characters)
        character->Exit();
    SoundManager::StopSoundBGM(eSoundName::BGM_Intro, true);
    StopRoutines();
}

void LobbyScene::EnterBars()
{
    UserDataModel& user = DataModelManager::Require<UserDataModel>();
    const UserInfoData& info = user.UserInfo();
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
    const auto secondsLeft = [&times](eRewardTimeID id) { return times.CheckRewardCooltime(id).Seconds; };
    for (;;) {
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
    const UserInfoData& info = DataModelManager::Require<UserDataModel>().UserInfo();
    QuestAdmin& quests = DataModelManager::Require<QuestDataModel>().QuestAdmin();
    RedDotManager::SetRedDotInfo(eRedDotType::QuestUI, quests.HasCanGetRewardQusest());
    RedDotManager::SetRedDotInfo(eRedDotType::PlayRewardBtn, info.RewardPlayCount >= Constants::MAX_REWARD_PLAY_CNT);
    RedDotManager::SetRedDotInfo(eRedDotType::KillRewardBtn, info.RewardKillCount >= Constants::MAX_REWARD_KILL_CNT);
    RedDotManager::UpdateBattlePassRedDot();
    RedDotManager::UpdateCharacterRedDot();
    RedDotManager::SetActiveRedDotAll();
}

} // namespace Velk::Mobile
