/*
 * Shows the screens of the guided lobby outside their usual flow, feeds them by message and checks
 * what they display and send back. The fixture plays a new account to its first lobby, registers
 * the screens, changes the scene and then subscribes to the replies. Its handlers store each reply
 * in a field, which the tests compare with the controls on screen or with the data they sent.
 */
#include "core/Subscriptions.h"
#include "core/registries/ControllerManager.h"
#include "core/registries/PopupManager.h"
#include "core/registries/SceneManager.h"
#include "core/registries/UIManager.h"
#include "data/Models.h"
#include "driver/TestScene.h"
#include "engine/scene/Template.h"
#include "lobby/hero/LobbyCharacter.h"
#include "roster/boxes/Messages.h"
#include "roster/details/Messages.h"
#include "support/GameTest.h"
#include "tutorial/lobby/Messages.h"
#include "tutorial/pieces/TutorialWealthBox.h"

// Declarations are enough, as these classes serve only as template arguments here. They must stay
// outside the unnamed namespace, where they would be different types.
class TutorialItemBoxInfoPopup;
class TutorialItemInfoPopup;
class TutorialLobbyInventoryUI;
class TutorialLobbyMainUI;
class TutorialLobbyUI;
class TutorialMapController;
class TutorialOpenBoxItemListPopup;

namespace {

// A new account's hero and boxes, in a scene that lists the screens which no scene of the game does.
class GuidedLobby : public GameTest {
protected:
    GuidedLobby() : GameTest("--lang ko")
    {
        Play("include steps/first-lobby.steps");
        // Filled before the change of scene below, so the list is complete when the new scene
        // starts.
        auto& content = Engine::Get<Drive::TestSceneContent>();
        content.Controllers.Add<TutorialMapController>();
        content.UIs.Add<TutorialLobbyUI>();
        content.UIs.Add<TutorialLobbyMainUI>();
        content.UIs.Add<TutorialLobbyInventoryUI>();
        content.Popups.Add<TutorialItemInfoPopup>();
        content.Popups.Add<TutorialItemBoxInfoPopup>();
        content.Popups.Add<TutorialOpenBoxItemListPopup>();
        SceneManager::ChangeScene(eSceneName::TutorialGameScene);
        Play("until TutorialGameScene\nwait 2");
        // Subscribed after the scene has settled, so messages sent while it starts leave the
        // fields untouched.
        _subscriptions.Add(this, &GuidedLobby::OnGuide, &GuidedLobby::OnOpenBox, &GuidedLobby::OnWear,
                           &GuidedLobby::OnCreateCharacters);
    }

    // Asks for a guide's position and expects the centre of the widget at that path. Without a
    // delay the reply must arrive while Send is still running. With one there must be no reply
    // yet, and it must be there 0.1 s after the delay: for 1.2 it is missing at once and checked
    // at 1.3 s.
    void ExpectGuideAt(eTutorialGuidePos guide, std::string_view path, float delay = 0)
    {
        // Forgets the previous reply, which could otherwise pass for this one.
        _guidePos.reset();
        Message::Send(RequestTutorialGuidePosMsg{.TutorialGuide = guide});
        EXPECT_EQ(_guidePos.has_value(), delay == 0);
        _driver.Wait(delay + 0.1);
        // An empty optional never equals a position, so a missing reply fails here as well.
        EXPECT_EQ(_guidePos, _driver.RequireShown(path).Get<Widget>().ScreenCenter()) << path;
    }

    void OnGuide(const SetTutorialGuidePosMsg& msg) { _guidePos = msg.GuidePos; }
    // Adds up rather than overwrites, so a message sent twice for one tap would show as 2.
    void OnOpenBox(const ClickOpenBoxBtnMsg& msg) { _openedBoxes += msg.UseCount; }
    void OnWear(const ClickBtnWearMsg& msg) { _putOn = msg.EquipItemData; }
    void OnCreateCharacters(const CreateTutorialCharactersMsg& msg) { _spots = msg.CharacterPos; }

    std::optional<Vec2> _guidePos;
    int _openedBoxes = 0;
    EquipItemPtr _putOn;
    std::vector<Vec3> _spots;
    // Declared last and so destroyed first, before the fields that the handlers write to.
    Subscriptions _subscriptions;
};

TEST_F(GuidedLobby, TheScreensShowWhatTheyAreSentAndPointAtTheirControls)
{
    // The search includes hidden objects, as the character need not be visible in the template.
    LobbyCharacter& stand = *Instantiate("GuidedLobbyStand").FindInTree<LobbyCharacter>(eSearch::IncludeHidden);
    stand.Load();
    stand.Enter();
    stand.ChangeWeapon();
    const auto hero = std::make_shared<CharacterInfoData>(Models::CurrentHero());
    const GeneralItemPtr box = Models::Items().CreateGeneralItem(300001000, 3);

    UIManager::EnterUI<TutorialLobbyUI>();
    Message::Send(InitLobbyUIMsg{.PlayerName = "Newcomer", .Gold = 1200, .Dia = 30});
    // Sent before its screen is entered, as are the messages for the inventory and the popups
    // below, while InitLobbyUIMsg follows the entry of its screen.
    Message::Send(InitTutorialLobbyMainUIMsg{.CurrentCharacterID = hero->CharacterID, .Level = 7});
    UIManager::EnterUI<TutorialLobbyMainUI>();
    Play("wait 0.5\nexpect _goldTxt 1200\nexpect _characterInfoTxt \"Lv : 7\"\nscreenshot guided-main.png");
    ExpectGuideAt(eTutorialGuidePos::GameStartBtn, "TutorialLobbyMainUI/_gameStartBtn");
    UIManager::ExitUI<TutorialLobbyMainUI>();

    Message::Send(SelectMainTabMsg{.MainPanelType = eLobbyPanelType::Inventory});
    Message::Send(InitTutorialLobbyInventoryUIMsg{.CharacterInfo = hero,
                                                  .GeneralItemSlotCnt = 7,
                                                  .WeaponItemSlotCnt = 1,
                                                  .GeneralItemList = {box},
                                                  .WeaponItemList = {hero->WeaponData, hero->WeaponData}});
    UIManager::EnterUI<TutorialLobbyInventoryUI>();
    Play("wait 0.5\nscreenshot guided-inventory.png");
    // The seven general slots take the indexes 0 to 6, although only one item was sent, so the
    // button for adding slots comes at 7.
    EXPECT_EQ(_driver.RequireShown("_generalView/_addSlotBtn").SiblingIndex(), 7);
    Message::Send(SelectInventoryTabMsg{.InventoryType = eInventoryType::Weapon});
    // Two weapons were sent for a single slot, and the view must still have one child.
    EXPECT_EQ(_driver.RequireShown("_weaponView").ChildCount(), 1);
    EXPECT_FALSE(IsShown("_generalView"));

    Message::Send(InitItemBoxInfoPopupMsg{.GeneralItemData = box});
    PopupManager::EnterPopup<TutorialItemBoxInfoPopup>();
    Play("wait 1\nscreenshot guided-box.png");
    ExpectGuideAt(eTutorialGuidePos::ItemBoxInfoPopupOpenBtn, "_openBoxBtn");
    Play("tap _openBoxBtn\ntap TutorialItemBoxInfoPopup/_closeBtn\nuntil-gone TutorialItemBoxInfoPopup");
    // One tap must add up to a use count of one.
    EXPECT_EQ(_openedBoxes, 1);

    Message::Send(InitOpenBoxItemListPopupMsg{.EquipItemList = {hero->WeaponData, hero->HelemetData, hero->BodyData}});
    PopupManager::EnterPopup<TutorialOpenBoxItemListPopup>();
    // This popup gives its guide position late, so the helper also checks that no reply comes at
    // once.
    ExpectGuideAt(eTutorialGuidePos::OpenBoxItemListPopupCloseBtn, "TutorialOpenBoxItemListPopup/_closeBtn", 1.2f);
    Play("screenshot guided-loot.png");
    PopupManager::ExitPopup<TutorialOpenBoxItemListPopup>();

    // The chosen and the worn item are the same weapon, for which the option list is expected to
    // show (-).
    Message::Send(InitTutorialItemInfoPopupMsg{
        .SelectEquipItemData = hero->WeaponData, .WearEquipItemData = hero->WeaponData, .IsSyncWeapon = true});
    PopupManager::EnterPopup<TutorialItemInfoPopup>();
    Play("wait 1\nexpect _itemOptionListTr (-)\nscreenshot guided-item.png");
    ExpectGuideAt(eTutorialGuidePos::WeaponItemInfoPopupWearBtn, "_wearBtn", 0.2f);
    Play("tap _wearBtn");
    // The item reported by the button must be the one the popup was given.
    EXPECT_EQ(_putOn, hero->WeaponData);
}

TEST_F(GuidedLobby, TheMapGetsItsBoxesAndReportsTheFightersSpots)
{
    ControllerManager::EnterController<TutorialMapController>();
    // There is no wait after entering the controller, so it must send the spots before
    // EnterController returns.
    EXPECT_EQ(_spots.size(), 12u);
    const auto boxes = _driver.RequireShown("_wealthBoxRoot").FindAllInTree<TutorialWealthBox>();
    // Without this check the loop below would pass on an empty list.
    EXPECT_FALSE(boxes.empty());
    // Compares by the order of the enum: HighclassEquip and the types with lower values are
    // allowed.
    for (const TutorialWealthBox* box : boxes)
        EXPECT_LE(box->TileSpawnType, eTileSpawnType::HighclassEquip);
}

} // namespace
