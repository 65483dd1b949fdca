/*
 * Runs the start-up from the title screen to the lobby: backend, version and server checks, advert
 * consent, login, tables, player data and the remaining records. Entering the scene opens TitleUI,
 * and the chain starts only when TitleDirectorCompleteMsg arrives. Each step is a routine awaited
 * by TitleProcess, and later steps build on the models that earlier ones filled. Text and progress
 * reach the screen as messages. Errors go through Fail or Require, which show an alert and then
 * await Stop, so code after them can rely on success.
 */
#include "backend/BackendManager.h"
#include "backend/Messages.h"
#include "backend/account/LoginProvider.h"
#include "backend/ads/AdsManager.h"
#include "backend/analytics/AnalyticsManager.h"
#include "backend/ranking/RankingAdmin.h"
#include "core/elements/AScene.h"
#include "core/sound/SoundManager.h"
#include "data/DataModelManager.h"
#include "data/Util.h"
#include "data/characters/CharacterDataModel.h"
#include "data/items/ItemDataModel.h"
#include "data/player/GameDataModel.h"
#include "data/player/UserDataModel.h"
#include "data/quests/QuestDataModel.h"
#include "data/rewards/BattlepassDataModel.h"
#include "data/rewards/RewardTimeDataModel.h"
#include "engine/device/Device.h"
#include "engine/device/Preferences.h"
#include "engine/scene/Awaited.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Resources.h"

class AdvertSettingPopup;
class TitleUI;

namespace Velk::Mobile {
namespace {

// Compared with "greater than": a player who has cleared chapter 9 still goes to the tutorial
// lobby, and one who has cleared chapter 10 goes to the normal one.
constexpr int LastChapterBeforeSelection = 9;
constexpr int LinkAccountQuestCode = 41800;

constexpr std::pair<eItemCategory, const char*> BagCategories[]{
    {eItemCategory::Weapon, "WeaponItemDB Load Fail"},
    {eItemCategory::Armor, "ArmorItemDB Load Fail"},
    {eItemCategory::Accessories, "Accessories Load Fail"},
};

BackendManager& Backend() { return *BackendManager::Instance(); }
UserDataModel& User() { return DataModelManager::Require<UserDataModel>(); }

void ShowStep(std::string text) { Message::Send(SetProcessTxtMsg{.Txt = std::move(text)}); }
void ShowProgress(float amount) { Message::Send(SetLoadingGaugeMsg{.Amount = amount}); }

// Keeps the claimed steps in two forms, the stored text as it is and the numbers parsed from it.
// The numbers are appended to whatever the list already holds.
void ReadClaimedSteps(const std::string& stored, std::string& text, std::vector<int>& steps)
{
    text = stored;
    for (const std::string& step : Util::SplitGUID(stored))
        steps.push_back(Util::IntParse(step));
}

} // namespace

// Turns a game that has just started, or a player who has just signed out, into a signed-in player whose whole state
// is in the models. It is one chain of steps; the first that fails says so and ends it, and nothing is retried.
class TitleScene final : public AScene {
    void AddUIList() override { _uiList.Add<TitleUI>(); }
    void AddMessage() override { Listen(&TitleScene::OnTitleDirectorComplete); }

    void OnEnter() override
    {
        SoundManager::PlaySoundBGM(eSoundName::BGM_Main, /*isFade=*/true);
        UIManager::EnterUI<TitleUI>();
        Message::Send(DisableStartImgMsg{});
        AnalyticsManager::LogEvent(eEventID::enter_scene_2_title);
    }

    void OnExit() override
    {
        UIManager::ExitUI<TitleUI>();
        SoundManager::StopSoundBGM(eSoundName::BGM_Main, /*isFade=*/true);
    }

    void OnTitleDirectorComplete(const TitleDirectorCompleteMsg&) { StartRoutine(TitleProcess()); }

    // The order matters. The version and server checks come before login, and the player's items
    // are created after the tables have been loaded. The gauge moves by a fifth after each large
    // step, from 0.2 up to 1.
    Routine TitleProcess()
    {
        co_await BackendInitProcess();
        const eLoginType loginType = UserDataModel::GetLoginType();
        co_await VersionCheck();
        co_await ServerStatusCheck();

        Message::Send(AbleLoadingGaugeMsg{});
        ShowProgress(0.2f);
        co_await CheckAdsAuthorizeProcess();
        co_await LoginProcess(loginType);
        ShowProgress(0.4f);
        co_await LoadBackendTableProcess();
        ShowProgress(0.6f);
        co_await LoadUserDataProcess();
        ShowProgress(0.8f);
        co_await LoadDBProcess();
        ShowProgress(1);
        ChangeScene();
    }

    // Ends the whole chain, however deep inside it this is awaited.
    Routine Stop()
    {
        // Stopping the routines does not leave the function that is running. The wait below
        // suspends it, and as its routine has been stopped, neither it nor the callers awaiting it
        // go on.
        StopRoutines();
        co_await NextFrame();
    }

    // Returns to the caller only on success. On failure the awaited Stop ends the chain, so
    // callers need no check of their own.
    Routine Require(bool hasSucceeded, std::string failureText)
    {
        if (hasSucceeded)
            co_return;
        ShowAlert(eAlertID::Error, std::move(failureText));
        co_await Stop();
    }

    // The event is optional because only some failures are logged; the alert is shown either way.
    Routine Fail(std::string errorText, std::optional<eEventID> event = {})
    {
        ShowAlert(eAlertID::Error, "ERROR: " + errorText);
        if (event)
            AnalyticsManager::ErrorLogEvent(*event, errorText);
        co_await Stop();
    }

    // Waits for the answer and then checks it. The caller can go on reading the same answer
    // through its own Awaited, as LoadUserDataProcess does with the user row.
    template <class Packet>
    Routine Require(Awaited<Packet> packet, std::string failureText)
    {
        co_await packet;
        co_await Require(packet->IsSuccess(), std::move(failureText));
    }

    Routine BackendInitProcess()
    {
        ShowStep("Init Backend");
        // An Awaited is passed as the callback of the request and then awaited, which turns the
        // callback into a step of the chain.
        Awaited<BackendPacket> started;
        Backend().BackendInit(started);
        co_await started;
        if (!started->IsSuccess())
            co_await Fail(started->StatusCode, eEventID::error_backend_init);
    }

    Routine VersionCheck()
    {
        ShowStep("Check Version");
        const Result<bool> isCurrent = Backend().CheckLatestVersion();
        // Two different outcomes: no result means the check itself failed, while a result of false
        // means the game is out of date. Fail does not come back, so the value is read below only
        // when there is one.
        if (!isCurrent)
            co_await Fail(isCurrent.Reason());
        if (!*isCurrent) {
            // An outdated game opens the store page and quits. Stop is still awaited, so that no
            // further step runs until the application has closed.
            Device::OpenAddress(Engine::GetSettings().Get("store.page"));
            Device::Quit();
            co_await Stop();
        }
    }

    Routine ServerStatusCheck()
    {
        const Result<bool> isOpen = BackendManager::CheckServerStatus();
        if (!isOpen)
            co_await Fail(isOpen.Reason());
        // A closed server is no error: the player gets a notice whose Ok button quits the game,
        // and the chain ends behind it.
        if (!*isOpen) {
            Message::Send(ShowCheckPopupMsg{.Title = Util::GetLocalizingText("checkingserver_title"),
                                            .Info = Util::GetLocalizingText("checkingserver_info"),
                                            .ButtonType = eCheckPopupBtnType::Ok,
                                            .OkEvent = Device::Quit});
            co_await Stop();
        }
    }

    Routine CheckAdsAuthorizeProcess()
    {
        GameDataModel& game = DataModelManager::Require<GameDataModel>();
        // No saved settings means that the player has not been asked yet. The choice is saved at
        // once, so the popup does not appear on the next start.
        if (Preferences::GetText(Constants::PrefsGameSettingData).empty()) {
            Awaited<bool> isAgreed;
            Message::Send(InitAdvertSettingPopupMsg{.IsInitial = true, .Action = isAgreed});
            PopupManager::EnterPopup<AdvertSettingPopup>();
            // The chain rests here until the popup delivers the choice. AdsManager has to be
            // started after that, since it takes the choice as its argument.
            co_await isAgreed;
            game.GameSettingData().IsPersonalAD = *isAgreed;
            game.SaveGameSettingData();
        }
        AdsManager::Init(game.GameSettingData().IsPersonalAD);
    }

    Routine LoginProcess(eLoginType loginType)
    {
        ShowStep("Check Login");
        // A login type without a provider is signed in as a guest, and that type is stored only
        // after the login has succeeded.
        const LoginProvider* provider = LoginProvider::Find(loginType);
        if (!provider) {
            if (const Status signedIn = Backend().GuestLogin(); !signedIn)
                co_await Fail(signedIn.Reason(), eEventID::error_login);
            UserDataModel::SetLoginType(eLoginType::Guest);
            co_return;
        }

        Awaited<ProviderToken> answer;
        provider->Auth(answer);
        co_await answer;
        // A missing answer and an empty token are treated alike, as a failed login. There is no
        // reason to pass on, so the alert shows only the "ERROR: " prefix.
        const std::string token = answer->value_or("");
        if (token.empty())
            co_await Fail("", eEventID::error_login);
        if (const Status signedIn = Backend().AuthFederation(token, provider->Federation); !signedIn)
            co_await Fail(signedIn.Reason(), eEventID::error_login);
    }

    Routine LoadBackendTableProcess()
    {
        ShowStep("Load Table");
        Awaited<BackendPacket> charts;
        Backend().GetAllChartAndSave(charts);
        co_await Require(charts, "Load Chart Failed");

        ShowStep("Load Chart");
        // Comes after the wait, because the charts must have been fetched and saved before they
        // are loaded.
        Backend().Load();
        Awaited<BackendPacket> drawTables;
        Backend().LoadProbabilityList(drawTables);
        co_await Require(drawTables, "Load Probability Failed");
    }

    Routine LoadUserDataProcess()
    {
        ShowStep("Load UserData");
        Awaited<LoadUserDBPacket> user;
        Backend().LoadUserDB(user);
        co_await Require(user, "UserDB Load Fail");

        const UserDB& row = user->UserDB;
        // The user data has to be set up first, because the claimed steps, characters and items
        // that follow are added to it.
        User().InitUserData(row);
        UserInfoData& info = User().UserInfo();
        ReadClaimedSteps(row.FreeBattlepassRewardList, info.FreeBattlepassRewardGUIDs, info.FreeBattlepassRewardList);
        ReadClaimedSteps(row.PremiumBattlepassRewardList, info.PremiumBattlepassRewardGUIDs,
                         info.PremiumBattlepassRewardList);
        ReadClaimedSteps(row.AwakeningpassRewardList, info.AwakeningpassRewardGUIDs, info.AwakeningpassRewardList);

        // A row without characters skips the request, but the bag is loaded in either case.
        if (!row.CharacterList.empty())
            co_await LoadCharacters();
        co_await LoadBag();
    }

    Routine LoadCharacters()
    {
        Awaited<LoadCharacterDBPacket> rows;
        Backend().LoadCharacterDB(rows);
        co_await Require(rows, "CharacterDB Load Fail");
        // Without characters there is no equipment to ask for.
        if (rows->ArrCharacter.empty())
            co_return;

        // Characters are created only from the second answer, which joins each one with what it
        // wears.
        Awaited<LoadCharacterPacket> dressed;
        co_await Backend().LoadCharacterEquipItemDBProcess(rows->ArrCharacter, dressed);
        co_await Require(dressed, "CharacterItem Load Fail");
        for (const CharacterPacket& packet : dressed->ArrCharacterPacket)
            User().AddCharacter(packet.Character.GUID,
                                DataModelManager::Require<CharacterDataModel>().CreateCharacter(packet));
    }

    Routine LoadBag()
    {
        const ItemDataModel& items = DataModelManager::Require<ItemDataModel>();
        // The categories are loaded one after the other, each with its own failure text. A failure
        // ends the chain, but items from earlier categories have already been added by then.
        for (const auto& [category, failureText] : BagCategories) {
            Awaited<LoadEquipItemDBPacket> equipment;
            Backend().LoadEquipItemDB(category, equipment);
            co_await Require(equipment, failureText);
            for (const EquipItemDB& row : equipment->ArrEquipItem)
                User().AddEquipItem(items.CreateEquipItem(row));
        }

        Awaited<LoadGeneralItemDBPacket> stacks;
        Backend().LoadGeneralItemDB(stacks);
        co_await Require(stacks, "GeneralItemDB Load Fail");
        for (const GeneralItemDB& row : stacks->ArrGeneralItem)
            User().AddGeneralItem(items.CreateGeneralItem(row));
    }

    Routine LoadDBProcess()
    {
        ShowStep("Load DB");
        // Starts loading in the background with an empty callback; the wait at the end of this
        // step is what notices that the model is there.
        DataModelManager::LoadAsyncDataModel<BattlepassDataModel>([] {});

        // A quest failure is shown at once, but the chain ends only after the reward times have
        // been read and set. If both fail, both alerts are shown.
        const bool hasQuests = Backend().LoadQuestDB();
        if (!hasQuests)
            ShowAlert(eAlertID::Error, "QuestDB Load Failed");

        const LoadRewardTimeDBPacket timers = Backend().LoadRewardTimeDB();
        co_await Require(timers.IsSuccess(), "RewardTimeDB Load Failed");
        DataModelManager::Require<RewardTimeDataModel>().SetCurrRewardTime(timers.RewardTimeDB);
        if (!hasQuests)
            co_await Stop();

        // Keeps the lobby from opening before the battle pass model exists.
        co_await WaitUntil(DataModelManager::IsExistDataModel<BattlepassDataModel>);
        Backend().RankingAdmin().LoadRankingUUID();
    }

    static void ChangeScene()
    {
        ShowStep("Move Lobby");
        SoundManager::PlaySound2D(eSoundName::Btn_Ok);

        QuestAdmin& quests = DataModelManager::Require<QuestDataModel>().QuestAdmin();
        const bool isLinked = UserDataModel::GetLoginType() == eLoginType::Google;
        // Covers an account that is linked while its quest is still open. The quest is brought up
        // to date first and then all four quest lists are sent, so the stored state includes the
        // change.
        if (isLinked && !quests.GetIsClearQuest(LinkAccountQuestCode, /*checkReward=*/false)) {
            quests.CheckLinkAccountQuest();
            Backend().UpdateQuestDB(quests.GetMyLoginQuestDatas(), quests.GetMyDailyQuestDatas(),
                                    quests.GetMyWeeklyQuestDatas(), quests.GetMyAchieveQuestDatas());
        }

        const bool hasStarter = User().UserInfo().ClearTutorialChapter > LastChapterBeforeSelection;
        SceneManager::ChangeScene(hasStarter ? eSceneName::LobbyScene : eSceneName::TutorialLobbyScene);
        Resources::ReleaseUnused();
    }
};
VELK_COMPONENT(TitleScene);

} // namespace Velk::Mobile
