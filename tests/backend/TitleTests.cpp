/*
 * Plays the whole game from launch through title to lobby by step scripts, and checks sign-in,
 * account linking, failed starts, advertisements and the list of other games. Play advances the
 * game, so a test starts a routine or opens an inbox first and then plays the steps that let it
 * act. Results are read from the current scene, the login type, the gamer ID, captured alerts and
 * the analytics file. Tests built on Account begin in the lobby as a guest whose ID is kept for
 * comparison.
 */
#include "backend/BackendManager.h"
#include "backend/account/LoginAdmin.h"
#include "backend/account/LoginPanel.h"
#include "backend/ads/AdsManager.h"
#include "backend/analytics/AnalyticsManager.h"
#include "backend/promotion/MoreGameManager.h"
#include "core/Config.h"
#include "core/Messages.h"
#include "core/registries/SceneManager.h"
#include "core/registries/UIManager.h"
#include "data/Models.h"
#include "engine/scene/Template.h"
#include "engine/ui/Widget.h"
#include "online/Services.h"
#include "support/GameDataTest.h"
#include "support/GameTest.h"

namespace {

using testing::HasSubstr;
using testing::Not;

class Title : public GameTest {
protected:
    void ReachLobby() { Play("include steps/first-lobby.steps"); }
    // The result is used unchecked, so the analytics file must exist by the time this is called.
    static std::string SentEvents() { return *ReadFile(Engine::DataFolder() / "analytics.jsonl"); }
    // Counts title entries over the whole analytics file, including those of earlier launches in
    // the same test, so callers compare it with a count taken before.
    static std::size_t TitleCount()
    {
        const std::string events = SentEvents();
        constexpr std::string_view entered = "enter_scene_2_title";
        std::size_t count = 0;
        for (std::size_t at = events.find(entered); at != events.npos; at = events.find(entered, at + 1))
            ++count;
        return count;
    }
};

class Account : public Title {
protected:
    void SetUp() override
    {
        ReachLobby();
        _firstAccount = BackendManager::GetGamerID();
    }

    // Starts a linking routine and answers its identity chooser. The choice is the name of a child
    // of the chooser: _newBtn, _cancelBtn or a row such as IdentityRow[0]. The callback only
    // counts, so a test can tell a finished link from one that was called off.
    void Link(Routine (*process)(Action), std::string_view choice)
    {
        BackendManager::Instance()->StartRoutine(process([this] { ++_linkedCount; }));
        Play(fmt::format("until IdentityChooser\ntap IdentityChooser/{}\nwait 0.3", choice));
    }

    // Character selection is where a new account lands, so reaching it, with another gamer ID and
    // no diamonds, shows that nothing of the first account came along.
    void ExpectFreshGuest()
    {
        Play("until TutorialSelectCharacterUI");
        EXPECT_EQ(UserDataModel::GetLoginType(), eLoginType::Guest);
        EXPECT_NE(BackendManager::GetGamerID(), _firstAccount);
        EXPECT_EQ(Models::User().GetWealth(eWealthID::Diamond), 0);
    }

    std::string _firstAccount;
    int _linkedCount = 0;
};

TEST(Version, IsDecidedByTheFirstPartThatDiffers)
{
    for (const char* latest : {"1.2.0", "1.1.5", "0.9.9"})
        EXPECT_TRUE(*BackendManager::IsVersionCurrent("1.2.0", latest)) << latest;
    // The star matters: these versions can be read and the answer is no. Parts compare as numbers,
    // so 1.10.0 is newer than 1.2.0, and a differing number of parts is never current, even for
    // 1.1.0.0.
    for (const char* latest : {"1.2.1", "1.10.0", "2.0.0", "1.2", "1.1.0.0"})
        EXPECT_FALSE(*BackendManager::IsVersionCurrent("1.2.0", latest)) << latest;
    // Without the star this checks that there is no answer at all, because a part is empty or not
    // a number.
    for (const char* latest : {"", "1.x.0", "1..0"})
        EXPECT_FALSE(BackendManager::IsVersionCurrent("1.2.0", latest)) << latest;
}

TEST_F(Title, AClosedServerOffersOnlyToQuit)
{
    // The extra second gives the game time to go on or quit by itself, which the next two checks
    // rule out.
    Play("service-status closed\nuntil CheckPopup\nwait 1\nexpect CheckPopup/_titleTxt Maintenance");
    EXPECT_FALSE(IsShown("AdvertSettingPopup"));
    EXPECT_FALSE(Device::IsQuitting());
    Play("tap CheckPopup/_okBtn");
    EXPECT_TRUE(Device::IsQuitting());
}

TEST_F(Title, AnOutdatedGameOpensItsStorePageAndQuits)
{
    // Nothing is tapped here: opening the store page and quitting must both happen unasked.
    Play("service-version 999.0.0\nwait 3");
    EXPECT_TRUE(Device::IsQuitting());
    EXPECT_EQ(Engine::Get<Device>().LastAddress(), Engine::GetSettings().Get("store.page"));
    EXPECT_FALSE(IsShown("AdvertSettingPopup"));
}

TEST_F(Title, AFailedStepSaysSoAndGoesNoFurther)
{
    // The account is made first, so every launch below signs in to an existing one.
    ReachLobby();
    // Each round fails a different request of the launch, counted from one, so the start is broken
    // at ten successive points.
    for (const int request : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}) {
        SCOPED_TRACE(request);
        Play("allow-error Failed\nrestart");
        // Opened after the restart and before the next steps, so that it holds the alerts of this
        // launch alone.
        const Inbox<ShowAlertMsg> alerts;
        Play(fmt::format("fail {}\nuntil AlertPopup\nwait 1.5", request));
        EXPECT_EQ(SceneManager::CurrentScene(), eSceneName::TitleScene);
        for (const ShowAlertMsg& alert : alerts.Records)
            if (alert.Info.starts_with("ERROR"))
                EXPECT_THAT(alert.Info, HasSubstr("the connection failed")) << "the reason must be given";
    }
    EXPECT_THAT(SentEvents(), HasSubstr("error_backend_init_67"));
    EXPECT_THAT(SentEvents(), HasSubstr("error_login_67"));
}

// Such an account opens again once its row is mended; until then each launch says which load failed.
TEST_F(Title, AStoredRowThatCannotBeReadFailsItsLoadAndIsLeftAsItIs)
{
    // Each text holds a good entry or prefix beside the bad part, so a reader that quietly kept
    // the good half would be caught. The last column is the repaired text that ends the round.
    const std::tuple<std::string_view, std::string_view, std::string_view, std::string_view> cases[] = {
        {"UserDB", "CharacterSkinCodeList", "10000,abc,", "10000,"},
        {"UserDB", "FreeBattlepassRewardList", "1,2x,", "1,2,"},
        {"EquipItemDB", "OptionCodeList", "101_abc,", "101_5,"},
    };
    ReachLobby();
    for (const auto& [table, column, text, mended] : cases) {
        SCOPED_TRACE(column);
        Play(fmt::format("set {} {} {}\nallow-error \"{}\"\nrestart", table, column, text, column));
        const Inbox<ShowAlertMsg> alerts;
        const LogCapture log;
        Play("until AlertPopup 10\nwait 1.5");
        EXPECT_EQ(SceneManager::CurrentScene(), eSceneName::TitleScene);
        ASSERT_EQ(alerts.Records.size(), 1u);
        EXPECT_THAT(alerts.Records[0].Info, HasSubstr("Load Fail"));
        // One error must name table, column and text together, which is enough to find and mend
        // the row.
        ASSERT_EQ(log.Errors.size(), 1u);
        for (const std::string_view named : {table, column, text})
            EXPECT_THAT(log.Errors[0], HasSubstr(named));
        // Checked before the repair: a failed load must not write its partial data back over the
        // row.
        Play(fmt::format("expect-row {} {} {}", table, column, text));
        Play(fmt::format("set {} {} {}\nrestart\ninclude steps/lobby.steps", table, column, mended));
    }
}

// The player is told, on this launch and the next, and plays on once a good copy of the key is back.
TEST_F(Title, ADamagedGuestKeyIsKeptAsideAndThePlayerIsTold)
{
    ReachLobby();
    const std::string gamer = BackendManager::GetGamerID();
    Path key;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Engine::DataFolder()))
        if (entry.path().filename() == "guest.key")
            key = entry.path();
    const std::string good = *ReadFile(key);
    // Cutting the key to 20 characters leaves a file that exists but can't be read as a key.
    SaveFile(key, good.substr(0, 20)).Require();
    // The second launch finds the key already set aside and must still tell the player, now in the
    // other language.
    for (const char* language : {"ko", "en"}) {
        Play(fmt::format("allow-error damaged\nrestart --lang {}", language));
        const Inbox<ShowAlertMsg> alerts;
        Play("until AlertPopup\nwait 1.5");
        EXPECT_EQ(SceneManager::CurrentScene(), eSceneName::TitleScene);
        ASSERT_FALSE(alerts.Records.empty());
        const std::string& told = alerts.Records.back().Info;
        EXPECT_EQ(told, "ERROR: " + Util::GetLocalizingText("alertid_guestkeydamaged"));
        // A phone's player cannot reach its files: they are told what is kept, and whom to ask.
        EXPECT_THAT(told, Not(HasSubstr("guest.key"))) << language;
    }
    EXPECT_EQ(*ReadFile(key.string() + ".damaged"), good.substr(0, 20));

    // Moving the file back leaves no .damaged copy beside the key; the good text is then written
    // over it, and the same account opens.
    std::filesystem::rename(key.string() + ".damaged", key);
    SaveFile(key, good).Require();
    Play("restart\ninclude steps/lobby.steps");
    EXPECT_EQ(BackendManager::GetGamerID(), gamer);
}

TEST_F(Title, AnAdvertisementPaysOnlyWhenWatchedToItsEndAndIsThenReplaced)
{
    ReachLobby();
    int rewardCount = 0;
    // Closing the card early pays nothing, and the next call must still find an advertisement to
    // show.
    AdsManager::ShowRewardedAD(eRewardedAdType::StaminaAds, [&] { ++rewardCount; });
    Play("until HouseCard\ntap HouseCard/_closeBtn\nwait 0.5");
    EXPECT_EQ(rewardCount, 0);
    AdsManager::ShowRewardedAD(eRewardedAdType::StaminaAds, [&] { ++rewardCount; });
    Play("until HouseCard/_claimBtn\ntap HouseCard/_claimBtn\nwait 0.5");
    EXPECT_EQ(rewardCount, 1);
}

TEST_F(Title, OnlyAReleaseSendsEvents)
{
    Play("until AdvertSettingPopup");
    // The title event was sent before this switch, so the missing lobby event below comes from the
    // build type and not from an unwritten file.
    Config::Get().CurrentBuildType = eBuildType::DevMain;
    AnalyticsManager::LogEvent(eEventID::ad_reward_lobby);
    EXPECT_THAT(SentEvents(), HasSubstr("enter_scene_2_title_67"));
    EXPECT_THAT(SentEvents(), Not(HasSubstr("ad_reward_lobby")));
}

TEST_F(Title, AGameInTheListOpensItsStorePage)
{
    ReachLobby();
    AnalyticsManager::MoreGame().OpenPopup();
    Play("wait 0.5\ntap MoreGameItem[1]");
    EXPECT_THAT(Engine::Get<Device>().LastAddress(), testing::EndsWith("?id=com.example.rocketup"));
}

TEST(MoreGames, TheListIsReadByColumnNameAndTrustedNoFurtherThanItMustBe)
{
    // The rows mix three kinds of line end, a quoted comma, a blank line and a surplus field.
    // Short has three of the five columns and is dropped, leaving two games.
    const std::vector<AppConfigData> games = ParseAppConfig("name|shown,note,category,icon,packagename\r\n"
                                                            "\"One, Two<br>Three\",,Action,one,a.one\n\r\n"
                                                            "Short,,Casual\r"
                                                            "Sly,,Puzzle,../../secret,a&b=/c,extra",
                                                            "store?id=");
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(games[0].Name, "One, Two\nThree");
    EXPECT_EQ(games[0].Category, eAppCategory::Action);
    EXPECT_EQ(games[0].IconName, "one");
    // An icon that is a path and not a plain name is emptied, but the game itself stays in the
    // list.
    EXPECT_EQ(games[1].IconName, "");
    // Escaping turns & into %26, = into %3D and / into %2F, so the package name stays one value
    // and can't add parameters to the address.
    EXPECT_EQ(games[1].URL, "store?id=a%26b%3D%2Fc");
    EXPECT_TRUE(ParseAppConfig("", "").empty());
}

TEST_F(Account, ALinkedGuestKeepsItsAccountAndSignsInThroughTheProvider)
{
    // Cancelling the chooser is logged as a token error and must not run the callback: the count
    // is still 1 after the second, completed link.
    Link(LoginAdmin::LoginGoogleProcess, "_cancelBtn");
    EXPECT_THAT(SentEvents(), HasSubstr("error_login_google_token_67"));
    EXPECT_EQ(UserDataModel::GetLoginType(), eLoginType::Guest);

    Link(LoginAdmin::LoginGoogleProcess, "_newBtn");
    EXPECT_EQ(_linkedCount, 1);
    Play("restart\ninclude steps/lobby.steps");
    EXPECT_EQ(UserDataModel::GetLoginType(), eLoginType::Google);
    EXPECT_EQ(BackendManager::GetGamerID(), _firstAccount);
    EXPECT_TRUE(Models::Quests().QuestAdmin().GetIsClearQuest(41800, false));
}

TEST_F(Account, AFailedLinkLeavesTheGuestAsItWas)
{
    for (const auto& [request, context] : {std::pair{1, "in_backend"}, {2, "changefederation"}}) {
        SCOPED_TRACE(context);
        Play(fmt::format("fail {}", request));
        BackendManager::Instance()->StartRoutine(LoginAdmin::LoginGoogleProcess([this] { ++_linkedCount; }));
        // Link can't be used here, as it waits for a chooser that may not appear when the first
        // request fails. Waiting for the alert to go keeps it from being taken for that of the
        // next round.
        Play("wait 0.5\nif-shown IdentityChooser tap IdentityChooser/_newBtn\nuntil AlertPopup\nuntil-gone AlertPopup");
        EXPECT_THAT(SentEvents(), HasSubstr(fmt::format("error_login_google_{}_67", context)));
        EXPECT_EQ(UserDataModel::GetLoginType(), eLoginType::Guest);
        EXPECT_EQ(_linkedCount, 0);
    }
}

TEST_F(Account, ALinkedPlayerMustSignOutBeforeLinkingAnotherProvider)
{
    Link(LoginAdmin::LoginGoogleProcess, "_newBtn");
    Node& canvas = UIManager::MainCanvasRect().GetNode();
    LoginPanel& panel = Instantiate("2D/Slots/LoginPanel", {.Parent = &canvas}).Get<LoginPanel>();
    panel.Load();
    panel.Init(UserDataModel::GetLoginType());

    Play("wait 0.1\nexpect _googleRoot/_loginTxt \"Sign out with Google\"");
    EXPECT_FALSE(IsShown("_facebookRoot/_logoutBtn"));
    // With Google linked, the Facebook button must lead to a popup and never reach the chooser.
    Play("tap _facebookRoot/_loginBtn\nuntil CheckPopup");
    EXPECT_FALSE(IsShown("IdentityChooser"));
}

TEST_F(Account, SigningOutLeadsToAGuestWhoCanSwitchBack)
{
    Link(LoginAdmin::LoginFacebookProcess, "_newBtn");
    LoginAdmin::Logout(eLoginType::Facebook);
    ExpectFreshGuest();
    // The new guest has to pick a character before it can reach the lobby, where linking starts.
    Play("wait 1.5\ntap TutorialPopup/SelectCharacter\nuntil-gone TutorialPopup\ntap _rightBtn\n"
         "tap _selectCharacterBtn\ninclude steps/lobby.steps");

    Link(LoginAdmin::LoginFacebookProcess, "IdentityRow[0]");
    // Choosing an identity that already has an account only raises the offer; the guest stays
    // signed in until the popup is confirmed.
    EXPECT_EQ(UserDataModel::GetLoginType(), eLoginType::Guest);
    Play("tap CheckPopup/_okBtn\nuntil TitleUI\ninclude steps/lobby.steps");
    EXPECT_EQ(UserDataModel::GetLoginType(), eLoginType::Facebook);
    EXPECT_EQ(BackendManager::GetGamerID(), _firstAccount);
    ASSERT_EQ(Models::User().UserCharacters().CharacterList().size(), 1u);
    EXPECT_EQ(Models::CurrentHero().CharacterID, eCharacterID::Rurur);
}

// The second request comes at once, when the lobby has gone behind the curtain, and while the title loads the account.
TEST_F(Account, ASecondReturnToTheTitleWhileTheFirstIsUnderWayIsIgnored)
{
    // The inserted item gives the account a known stock, so a load that lost or doubled it would
    // show below.
    Play("insert GeneralItemDB {\"ItemCode\":302000000,\"Count\":9}\nrestart\ninclude steps/lobby.steps");
    for (const char* moment : {"", "until-gone LobbyMainUI", "until TitleUI"}) {
        SCOPED_TRACE(moment);
        const std::size_t titlesBefore = TitleCount();
        LoginAdmin::ReturnToTitle(eLoginType::None);
        Play(moment);
        // Ignored whole: the next title would otherwise sign in by another kind.
        LoginAdmin::ReturnToTitle(eLoginType::Facebook);
        Play("until TitleUI\ninclude steps/lobby.steps\nwait 1");
        // Two requests must give one title; a second entry would mean that the later request was
        // queued and not dropped.
        EXPECT_EQ(TitleCount(), titlesBefore + 1);
        EXPECT_EQ(UserDataModel::GetLoginType(), eLoginType::Guest);
        EXPECT_EQ(BackendManager::GetGamerID(), _firstAccount);
        ASSERT_TRUE(Models::User().UserInventory().GeneralItems.Contains(302000000));
        EXPECT_EQ(Models::User().UserInventory().GeneralItems.At(302000000)->Count, 9);
        // Every round has to end in the lobby, since the next one starts there.
        Play("expect-saved\ninclude steps/lobby.steps");
    }
}

TEST_F(Account, AnOfferToSwitchThatOutlivesTheLobbyIsIgnored)
{
    Link(LoginAdmin::LoginFacebookProcess, "_newBtn");
    LoginAdmin::Logout(eLoginType::Facebook);
    ExpectFreshGuest();
    const std::string guest = BackendManager::GetGamerID();
    Play("wait 1.5\ntap TutorialPopup/SelectCharacter\nuntil-gone TutorialPopup\ntap _selectCharacterBtn\n"
         "include steps/lobby.steps");

    Link(LoginAdmin::LoginFacebookProcess, "IdentityRow[0]");
    // The offer is left unanswered while the lobby closes beneath it; confirming it over the title
    // must not switch accounts.
    LoginAdmin::ReturnToTitle(eLoginType::Guest);
    Play("until TitleUI\ntap CheckPopup/_okBtn\ninclude steps/lobby.steps\nwait 1");
    EXPECT_EQ(UserDataModel::GetLoginType(), eLoginType::Guest);
    EXPECT_EQ(BackendManager::GetGamerID(), guest);
    Play("expect-saved");
}

// A key that reads as one but that the service does not know is deleted, and a new guest signs in in its place.
TEST_F(Account, AGuestKeyThatTheServiceDoesNotKnowMakesWayForANewGuest)
{
    Path key;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Engine::DataFolder()))
        if (entry.path().filename() == "guest.key")
            key = entry.path();
    std::string unknown = *ReadFile(key);
    // Swaps one character for a different one and keeps the length, so the key is still well
    // formed. Testing for 'a' first ensures that the text really changes.
    unknown[10] = unknown[10] == 'a' ? 'b' : 'a';
    SaveFile(key, unknown).Require();
    Play("restart");
    ExpectFreshGuest();
    EXPECT_NE(*ReadFile(key), unknown);
    // Only an unreadable key is set aside; this one is simply replaced.
    EXPECT_FALSE(std::filesystem::exists(key.string() + ".damaged"));
}

TEST_F(Account, AWithdrawnAccountIsGoneButAFailedWithdrawalChangesNothing)
{
    std::vector<bool> outcomes;
    const auto record = [&](const BackendPacket& packet) { outcomes.push_back(packet.IsSuccess()); };
    Play("fail 1");
    BackendManager::Instance()->WithdrawAccount(true, record);
    // The callback writes to a local list, so the game must run long enough for each answer before
    // the next step.
    Play("wait 0.2");
    EXPECT_EQ(BackendManager::GetGamerID(), _firstAccount);

    BackendManager::Instance()->WithdrawAccount(true, record);
    Play("wait 0.2");
    EXPECT_THAT(outcomes, testing::ElementsAre(false, true));
    // The same call brings an existing guest back to its account; here it must lead to a new one,
    // because the withdrawal succeeded.
    LoginAdmin::ReturnToTitle(eLoginType::None);
    ExpectFreshGuest();
}

} // namespace
