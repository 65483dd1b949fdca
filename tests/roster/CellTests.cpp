/*
 * Checks small pieces of the roster screens inside a running game: bag slots, equipment slots, the
 * cost display and the skill choice popup. Some tests build a single cell under the UI root and
 * call it directly, while others go through the real screens by script. In both cases taps and
 * visibility go through the driver, so a cell has to be found by its node path.
 */
#include "core/registries/PopupManager.h"
#include "core/registries/UIManager.h"
#include "data/Models.h"
#include "roster/cells/ItemSlot.h"
#include "roster/cells/ItemViewer.h"
#include "roster/skills/Messages.h"
#include "support/GameDataTest.h"
#include "support/GameTest.h"

class SelectSkillPopup;

namespace {

class CellTest : public GameTest {
protected:
    CellTest() { Play("include steps/first-lobby.steps"); }

    // The fixed node name is what lets scripts address the new cell as "Cell/...". The node hangs
    // under the UI root, and the caller gets only a reference to its component.
    template <class Cell>
    static Cell& Make()
    {
        Node& node = Instantiate(Cell::Path, {.Parent = &UIManager::UIRootRect().GetNode()});
        node.SetName("Cell");
        return node.Get<Cell>();
    }

    static EquipItemPtr Piece(eItemCategory category, int kind)
    {
        auto piece = std::make_shared<EquipItemData>();
        Models::Items().SetItemCode(*piece, ItemDataModel::MakeItemCode(category, kind, 0));
        return piece;
    }
};

// The starter's boxes are stored together, within a millisecond of one another.
TEST_F(CellTest, StacksMadeTogetherKeepTheirPlacesInTheBagAfterARestart)
{
    // Reads the keys in child order, passing over inactive cells and cells without a general item.
    // Keys are strings and so can be compared across a restart, when the cells themselves are new.
    const auto bagOrder = [this] {
        Play("tap LobbyBottomUI/Inventory\nwait 0.5");
        std::vector<std::string> keys;
        for (const Node* child : _driver.RequireShown("_inventoryView").Children())
            if (const ItemSlot* cell = child->Find<ItemSlot>(); cell && child->IsActive() && cell->GeneralItemData())
                keys.push_back(cell->Key());
        return keys;
    };
    const std::vector<std::string> before = bagOrder();
    // With fewer than two stacks any order would match.
    ASSERT_GE(before.size(), 2u);
    Play("restart\ninclude steps/lobby.steps");
    EXPECT_EQ(bagOrder(), before);
}

TEST_F(CellTest, ACellLocksWhatTheHeroCannotWearButStillReportsTaps)
{
    using enum eItemCategory;
    const std::tuple<eItemCategory, int, bool> cases[] = {
        {Weapon, 0, false}, {Weapon, 1, true}, {Armor, 3, false}, {Accessories, 1, false}, {Accessories, 2, true},
    };
    // Set before any cell is entered. At this count weapon kind 1 and accessory kind 2 are
    // expected to be locked, the other three not.
    Models::CurrentHero().AwakeningCount = 2;
    ItemSlot& cell = Make<ItemSlot>();
    for (const auto& [category, kind, isLocked] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", category, kind));
        const EquipItemPtr piece = Piece(category, kind);
        std::vector<EquipItemPtr> tapped;
        const auto onTap = [&tapped](EquipItemPtr item, bool) { tapped.push_back(item); };
        cell.Init();
        category == Accessories ? cell.EnterAccessoriesEquip(false, piece, false, onTap)
                                : cell.EnterEquip(piece, false, onTap);
        Play("tap Cell");
        // Exactly one report, carrying the very same pointer, is required even when the piece is
        // locked.
        EXPECT_THAT(tapped, testing::ElementsAre(piece));
        EXPECT_EQ(IsShown("Cell/_lockImg"), isLocked);
        EXPECT_EQ(IsShown("Cell/_reinforceTxt"), category != Accessories);
    }

    // A locked socket without a piece must answer the tap with a popup and leave the callback
    // alone, which would fail the test if it ran.
    cell.Init();
    cell.EnterAccessoriesEquip(true, nullptr, true, [](auto, bool) { ADD_FAILURE() << "a locked socket reported"; });
    Play("tap Cell\nuntil CheckPopup");
}

TEST_F(CellTest, ACostShowsWhetherTheWalletCoversIt)
{
    ItemViewer& cost = Make<ItemViewer>();
    // The two sides of the boundary: one gold short is red, the exact price is green. Init's
    // return value has to agree with the colour.
    for (const auto& [gold, color] : {std::pair{3499, Colors::Red}, {3500, Colors::Green}}) {
        Models::User().SetWealth(eWealthID::Gold, gold, false);
        EXPECT_EQ(cost.Init(ItemViewer::GoldCode, 3500, true), color == Colors::Green);
        EXPECT_EQ(cost.GetNode().FindInTree<Text>()->GetColor(), color);
    }
    Play("expect Cell/_countTxt \"x 3,500\"");
}

TEST_F(CellTest, TheSkillChoiceStartsFromTheCurrentSkillAtEveryOpening)
{
    if (!PopupManager::IsExistPopup<SelectSkillPopup>())
        PopupManager::LoadAsyncPopup("SelectSkillPopup", [] {});
    // The message goes out before the popup is entered, so its codes are there at the opening. The
    // waits let the game run on between the steps.
    const auto open = [this](int current, std::vector<int> codes) {
        _driver.Wait(0.2);
        Message::Send(InitSelectSkillPopupMsg{.CurrSkillCode = current, .SkillCodes = std::move(codes)});
        PopupManager::EnterPopup<SelectSkillPopup>();
        _driver.Wait(0.3);
    };
    Inbox<ClickBtnChangeSkillMsg> picks;

    // Slot 3 holds 2003, since the codes are listed from 2000 on.
    open(2000, {2000, 2001, 2002, 2003, 2004});
    Play("tap _skillListTr/SkillSlotBtn[3]\nuntil _skillListTr/SkillSlotBtn[3]/_selectImgTm");
    Play(fmt::format("expect _skillCoolTxt \"Cooldown : {}s\"", Constants::HIDE_SKILL_COOL));
    Play("tap SelectSkillPopup/_selectBtn");

    // The current skill, 2004, is not among the three on offer, and nothing is tapped before
    // confirming. The pick must be 2004, neither the 2003 chosen last time nor one of the offered
    // codes.
    open(2004, {2000, 2001, 2002});
    EXPECT_FALSE(IsShown("_skillListTr/SkillSlotBtn[3]"));
    Play("tap SelectSkillPopup/_selectBtn");

    // Stops here if a pick is missing, as the lines below index the list.
    ASSERT_EQ(picks.Records.size(), 2);
    EXPECT_EQ(picks.Records[0].SkillCode, 2003);
    EXPECT_EQ(picks.Records[1].SkillCode, 2004);
}

} // namespace
