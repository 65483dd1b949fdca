/*
 * Plays the lobby of a running game through scripted steps and checks it from three sides: what is
 * on the screen, what the models hold and which messages were sent. The fixture brings a new
 * player into the lobby before the body of a test runs. A test that needs another player state
 * writes rows with `set UserDB` and restarts before it reads the models, or changes the model
 * directly when the state need not be loaded. Game time passes in the played steps, so messages
 * sent from C++ between two of them arrive back to back.
 */
#include "core/badges/RedDotManager.h"
#include "core/registries/PopupManager.h"
#include "data/Constants.h"
#include "data/Models.h"
#include "data/Util.h"
#include "data/characters/CharacterSkinDataModel.h"
#include "engine/animation/Animator.h"
#include "engine/render/Model.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Widget.h"
#include "lobby/hero/LobbyCharacter.h"
#include "lobby/main/Messages.h"
#include "lobby/rewards/LobbyRewardCheckPopup.h"
#include "match/session/NimbraLauncher.h"
#include "support/GameDataTest.h"
#include "support/GameTest.h"

namespace Velk::Mobile {
namespace {

class Lobby : public GameTest {
protected:
    Lobby() : GameTest("--lang en") { Play("include steps/first-lobby.steps"); }

    // Goes in by lobby.steps, not by the first-lobby.steps of the constructor, because the player
    // already exists by then.
    void Restart() { Play("restart\ninclude steps/lobby.steps"); }

    static Node& Shown(std::string_view path) { return Drive::Driver::RequireShown(path); }
    static bool IsSelected(const std::string& tab) { return Shown("LobbyBottomUI/" + tab).Get<Toggle>().IsOn(); }
    static int Boxes(int itemCode) { return Models::User().GetGeneralItemCount(itemCode); }
};

TEST_F(Lobby, TabsAndRequestsSwitchPanelsAndLeaveTheirSubState)
{
    Play("tap _diaBtn");
    EXPECT_TRUE(IsSelected("Store"));
    EXPECT_FALSE(IsShown("LobbyMainUI"));
    EXPECT_EQ(Models::Game().StoreTabType, eStoreType::Diamond);
    // The gold button has picked the Gold page, and tapping the Store tab while the store is open
    // must not reset it; only leaving for Main and coming back, as below, returns it to Item.
    Play("tap _goldBtn\ntap LobbyBottomUI/Store");
    EXPECT_EQ(Models::Game().StoreTabType, eStoreType::Gold);
    Play("tap LobbyBottomUI/Main\ntap LobbyBottomUI/Store");
    EXPECT_EQ(Models::Game().StoreTabType, eStoreType::Item);

    // The dot is lit by hand, so that a visit to the inventory has something to clear.
    RedDotManager::ChangeRedDot(eRedDotType::InventoryUI, true);
    Play("tap LobbyBottomUI/Inventory\ntap LobbyBottomUI/Main");
    EXPECT_FALSE(RedDotManager::RedDots().at(eRedDotType::InventoryUI));

    // Opened only now, so that the entries caused by the taps above are not counted.
    const Inbox<InitLobbyMainUIMsg> entries;
    for (int i = 0; i < 2; ++i)
        Message::Send(OpenLobbyPanelMsg{.LobbyPanelType = eLobbyPanelType::Main});
    EXPECT_EQ(entries.Records.size(), 1u) << "only a request for another sub-state enters the panel again";
}

// A picked tab widens, its icon rises and the marker slides under it, each on its way for a moment rather than there in
// one frame; the tab left behind gives its icon back.
TEST_F(Lobby, ThePickedTabsMarkerAndIconGlideIntoPlace)
{
    const auto x = [](std::string_view path) { return Shown(path).Get<Widget>().ScreenCenter().x; };
    const auto lift = [](std::string_view tab) {
        return Shown(fmt::format("LobbyBottomUI/{}/_iconImg", tab)).Get<Widget>().Offset().y;
    };
    // Store is not picked yet, so its icon gives the resting height that both tabs are measured
    // against; a picked icon stands 20 above it.
    const float marker = x("LobbyBottomUI/_selectRtm"), rest = lift("Store");
    EXPECT_NEAR(marker, x("LobbyBottomUI/Main"), 1) << "under the tab it opens on";
    EXPECT_NEAR(lift("Main"), rest + 20, 0.5f);

    // The icon is read right after the release and the marker 0.05 s later, while both should
    // still be moving. A longer wait before either reading would let them arrive and fail the
    // checks for being on the way.
    Play("press LobbyBottomUI/Store\nrelease LobbyBottomUI/Store");
    const float iconOnItsWay = lift("Store");
    Play("wait 0.05");
    const float markerOnItsWay = x("LobbyBottomUI/_selectRtm");
    Play("wait 0.3");
    const float store = x("LobbyBottomUI/Store");
    EXPECT_NEAR(x("LobbyBottomUI/_selectRtm"), store, 1);
    EXPECT_GT(markerOnItsWay, marker + 5);
    EXPECT_LT(markerOnItsWay, store - 5) << "on its way";
    EXPECT_LT(iconOnItsWay, rest + 19) << "on its way";
    EXPECT_NEAR(lift("Store"), rest + 20, 0.5f);
    EXPECT_NEAR(lift("Main"), rest, 0.5f);
}

TEST_F(Lobby, TheHeroAlternatesItsSpecialIdlesAndWearsItsSkin)
{
    Node& stand = Shown("LobbyScene/Rurur");
    LobbyCharacter& hero = *stand.FindInTree<LobbyCharacter>();
    const Animator& animator = hero.GetNode().Get<Animator>();
    hero.Exit();
    Play("wait 4");
    // Each call takes a turn. If the first returned 0, the next turn would be 1, so a second call
    // uses that up; either way Special0 is the one that follows Enter.
    if (hero.GetIndex() == 0)
        hero.GetIndex();
    hero.Enter();
    Play("wait 0.3");
    EXPECT_TRUE(animator.IsInState("Special0"));
    // That makes about 9.6 s since Enter, when the hero is idle again; by 10.4 s the other special
    // must have begun.
    Play("wait 9.3");
    EXPECT_TRUE(animator.IsInState("Idle"));
    Play("wait 0.8");
    EXPECT_TRUE(animator.IsInState("Special1"));

    const int skinCode = BasicSkinCode(eCharacterID::Rurur) + 1;
    const Color wanted =
        *Color::Parse(DataModelManager::Require<CharacterSkinDataModel>().GetData(skinCode).Body.at(0));
    hero.SetSkin(skinCode);
    // With -1 the skin set just before stays on, which the colour below proves.
    hero.SetSkin(-1);
    EXPECT_EQ(stand.FindNode("_bodySmr")->Get<ModelPart>().SharedMaterial()->SkinColors[0], wanted.WithAlpha(0.8f));
}

TEST_F(Lobby, AFullCounterPaysOneBoxHoweverOftenItIsTapped)
{
    // The kill counter is full at 30, while 4 plays are too few: the PlayReward click below must
    // leave the number of boxes as it was.
    Play("set UserDB RewardKillCount 30\nset UserDB RewardPlayCount 4");
    Restart();
    const int before = Boxes(Constants::HIGHCLASS_BOX_CODE);
    Message::Send(ClickLobbySideBtnMsg{.ButtonID = eLobbySideButtonID::PlayReward});

    // A claim whose request fails must cost nothing: the counter still reads 30 / 30 and no box
    // has come, so the player can claim again.
    Play("allow-error Failed:\nfail-percent 100\ntap _rewardKillBtn\nuntil AlertPopup\nfail-percent 0");
    Play("expect _rewardKillCountTxt \"30 / 30\"");
    EXPECT_EQ(Boxes(Constants::HIGHCLASS_BOX_CODE), before);

    // No step is played between the three clicks, so the later ones come while the first claim is
    // still under way; one box in total may be paid.
    for (int i = 0; i < 3; ++i)
        Message::Send(ClickLobbySideBtnMsg{.ButtonID = eLobbySideButtonID::KillReward});
    Play("until LobbyRewardCheckPopup\nwait 0.5\nexpect-row UserDB RewardKillCount 0");
    EXPECT_EQ(Boxes(Constants::HIGHCLASS_BOX_CODE), before + 1);
    EXPECT_EQ(Models::User().UserInfo().RewardKillCount, 0);
    EXPECT_FALSE(IsShown("_rewardKillBtn/Badge"));
}

// A new player has not opened the boxes yet, so the bag and the wallet still hold just the starter package.
TEST_F(Lobby, TheWelcomeGiftShowsThePackageThatCameWithTheStarterHero)
{
    PopupManager::EnterPopup<class LaunchingRewardPopup>();
    // Both kinds of box come in the same number, which is why one value fills both texts below.
    const int weaponBoxes = Boxes(Constants::HIGHCLASS_WEAPONBOX_CODE);
    EXPECT_EQ(Boxes(Constants::HIGHCLASS_ARMORBOX_CODE), weaponBoxes);
    const std::string diamonds = Util::GetIntToThousandOperatorString(Models::User().GetWealth(eWealthID::Diamond));
    Play(fmt::format("wait 0.3\nexpect LaunchingRewardPopup/_weaponBoxCntTxt x{0}\nexpect _armorBoxCntTxt x{0}\n"
                     "expect _diamondCntTxt \"{1}\"",
                     weaponBoxes, diamonds));
}

TEST_F(Lobby, TheRewardSummaryListsWealthFirstAndStartsEmptyEachTime)
{
    LobbyRewardCheckPopup::Show({.Gold = 1500, .Dia = 7, .AddRewardList = {{Constants::FREEBOX_CODE, 2}}});
    Play("expect RewardSlot[0] \"x 1,500\"\nexpect RewardSlot[1] \"x 7\"\nexpect RewardSlot[2] \"x 2\"");
    Play("wait 0.3\ntap LobbyRewardCheckPopup/_getBtn");
    // Diamonds alone now take slot 0, and slot 1 must be gone: nothing of the three rewards shown
    // before may remain.
    LobbyRewardCheckPopup::Show({.Dia = 9});
    Play("expect RewardSlot[0] \"x 9\"");
    EXPECT_FALSE(IsShown("RewardSlot[1]"));

    // A list of thirty rewards must still leave the button within reach, so that the popup can be
    // closed.
    LobbyRewardCheckPopup::Show({.AddRewardList = std::vector<RewardCheckData>(30, {Constants::FREEBOX_CODE, 1})});
    Play("wait 0.3\ntap LobbyRewardCheckPopup/_getBtn\nuntil-gone LobbyRewardCheckPopup");
}

TEST_F(Lobby, ANewSeasonForgetsTheClaimedSteps)
{
    Play("set UserDB BattlepassTrophy 90\nset UserDB FreeBattlepassRewardList 1,");
    Restart();
    const UserInfoData* info = &Models::User().UserInfo();
    ASSERT_EQ(info->FreeBattlepassRewardGUIDs, "1,");

    Play("clock " + Engine::UtcNow().AddMonths(1).ToIsoText());
    Restart();
    // Fetched again, since the restart loads the user's data anew.
    info = &Models::User().UserInfo();
    EXPECT_EQ(info->BattlepassTrophy, 0);
    EXPECT_THAT(info->FreeBattlepassRewardList, testing::IsEmpty());
    EXPECT_EQ(info->FreeBattlepassRewardGUIDs, "");
    EXPECT_GT(Models::Game().BattlepassEndDate, Engine::UtcNow());
}

TEST_F(Lobby, WaitingWithoutARoomEndsInTheSixteenthSecond)
{
    NimbraLauncher::ConnectNimbra(eGameMode::Team_5);
    // With its listeners removed, the runner can no longer report a list of rooms, so the wait
    // runs to its end.
    NimbraLauncher::Runner()->SessionListUpdated.Clear();
    PopupManager::EnterPopup<class MatchingPopup>();
    Play("wait 15.6\nexpect MatchingPopup/_timerTxt \"15s ~ 30s\"");
    EXPECT_FALSE(IsShown("MatchingPopup/_closeBtn"));
    // Still there at 15.6 s and gone within one more second; the runner must be gone with it.
    Play("until-gone MatchingPopup 1");
    EXPECT_FALSE(NimbraLauncher::Runner());
}

TEST_F(Lobby, AMatchNeedsFiveStamina)
{
    Play(fmt::format("expect _gameStartBtn/_staminaCostTxt {}", Constants::StaminaPerMatch));
    // One short opens the offer of stamina and starts no runner; exactly the cost, set further
    // down, is enough.
    Models::User().UserInfo().Stamina = Constants::StaminaPerMatch - 1;
    Play("tap _gameStartBtn\nuntil PurchaseStaminaPopup");
    EXPECT_FALSE(NimbraLauncher::Runner());
    PopupManager::ExitPopup<class PurchaseStaminaPopup>();

    Models::User().UserInfo().Stamina = Constants::StaminaPerMatch;
    Play("tap _gameStartBtn\nuntil MatchingPopup");
    EXPECT_TRUE(NimbraLauncher::Runner());
}

} // namespace
} // namespace Velk::Mobile
