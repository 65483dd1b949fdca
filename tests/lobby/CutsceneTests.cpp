/*
 * Plays the lobby's cut-scenes through scripted steps and compares what they show with the game's
 * own models. The tests mix two ways in: messages sent straight to a cut-scene with a callback,
 * and taps that open a box as a player would. Play runs a script, and the checks between scripts
 * read the node tree at that moment, so each wait decides which state is seen.
 */
#include "core/Message.h"
#include "data/Constants.h"
#include "data/Models.h"
#include "data/Util.h"
#include "engine/ui/UiAnimation.h"
#include "lobby/cutscenes/BoxDirection.h"
#include "lobby/cutscenes/Messages.h"
#include "roster/cells/ItemSlot.h"
#include "support/GameTest.h"

namespace Velk::Mobile {
namespace {

class LobbyCutscenes : public GameTest {
protected:
    LobbyCutscenes() : GameTest("--lang en") { Play("include steps/first-lobby.steps"); }
};

// Every cut-scene completes once, after its popup has closed: at its end, or at the first tap (for the awakening, once
// it may be skipped), which its end does not follow with a second completion.
TEST_F(LobbyCutscenes, EachCompletesOnceAtItsEndOrAtTheFirstTap)
{
    struct Case {
        const char* View;
        std::function<void(Action)> Request;
        // How long the view must have been up before a tap may end it. The awakening overrides
        // this with 1.8.
        float SkippableAfter = 0.5f;
    };
    const std::array<Case, 4> cases{{
        {"_boxDirection",
         [](Action done) {
             Message::Send(OpenBoxDirectionMsg{.ItemCode = Constants::HIGHCLASS_BOX_CODE, .Callback = std::move(done)});
         }},
        {"_boxDirection",
         [](Action done) {
             Message::Send(OpenBoxDirectionMsg{.ItemCode = Constants::Lv2_GOLDBOX_CODE, .Callback = std::move(done)});
         }},
        {"_craftingDirection", [](Action done) { Message::Send(CraftingDirectionMsg{.Callback = std::move(done)}); }},
        {"_awakeningDirection",
         [](Action done) {
             Message::Send(
                 AwakeningDirectionMsg{.ChracterInfoData = Models::User().UserCharacters().CurrentCharacterInfo(),
                                       .Callback = std::move(done)});
         },
         1.8f},
    }};
    for (const Case& each : cases) {
        for (const bool isTapped : {false, true}) {
            SCOPED_TRACE(fmt::format("{} {}", each.View, isTapped ? "tapped" : "watched"));
            // Declared afresh for each run and captured by reference, so the counts of one run
            // cannot mix with those of the next.
            int completions = 0;
            bool wasClosed = false;
            each.Request([&] {
                ++completions;
                // Read inside the callback, because a look afterwards could not tell whether the
                // popup closed before or after the completion.
                wasClosed = !IsShown("LobbyDirectionPopup");
            });
            Play(fmt::format("until {}\nwait {}", each.View, each.SkippableAfter));
            EXPECT_EQ(completions, 0);
            if (isTapped) {
                Play(fmt::format("tap {}", each.View));
            } else {
                // Not a moment early, and in the frames right after the last key.
                const float length = Drive::Driver::RequireShown(each.View).Get<UiAnimation>().Length();
                // SkippableAfter has already passed, so it comes off the length. A clip of 3
                // seconds that is skippable after 0.5 waits 2.4 more and is checked at 2.9, and
                // then has 0.2 to go away.
                Play(fmt::format("wait {}", length - each.SkippableAfter - 0.1f));
                EXPECT_EQ(completions, 0);
                Play(fmt::format("until-gone {} 0.2", each.View));
            }
            EXPECT_EQ(completions, 1);
            EXPECT_TRUE(wasClosed);
            // Leaves time for a second completion to show up, such as one from the end of a
            // cut-scene that a tap cut short.
            Play("wait 4");
            EXPECT_EQ(completions, 1);
        }
    }
}

// What came out of boxes is named under each piece in the colour of its rank, and the best rank is called out.
TEST_F(LobbyCutscenes, TheBoxResultNamesEachPieceInItsRanksColourAndCallsOutTheBest)
{
    Play("wait 2\ninsert GeneralItemDB {\"ItemCode\":300002000,\"Count\":12}\nrestart\ninclude steps/lobby.steps");
    Play("tap LobbyBottomUI/Inventory\ntap _inventoryView/ItemSlot[0]\ntap _multiOpenBtn\nuntil _boxDirection\n"
         "tap _boxDirection\nuntil OpenBoxItemListPopup\nwait 0.3");
    const std::vector<ItemSlot*> cells = Drive::Driver::RequireShown("_itemListTr").FindAllInTree<ItemSlot>();
    ASSERT_EQ(cells.size(), 10);
    std::map<eItemRank, Color> colours;
    eItemRank best = eItemRank::Normal;
    for (const ItemSlot* cell : cells) {
        const Text& name = cell->GetNode().FindNode("_nameTxt")->Get<Text>();
        EXPECT_EQ(name.GetText(),
                  Util::GetLocalizingText(Models::Items().ItemCodeToNameCode(cell->EquipItemData()->Code)));
        EXPECT_FALSE(name.GetText().empty());
        // try_emplace keeps the first colour seen for a rank and returns it, so each later cell of
        // that rank is held against the first. The first cell is compared with itself and passes.
        EXPECT_EQ(colours.try_emplace(cell->Rank(), name.GetColor()).first->second, name.GetColor());
        best = std::max(best, cell->Rank());
    }
    // Each colour may belong to one rank only: if two ranks shared one, it would be counted twice.
    // With a single rank drawn, this holds by itself.
    for (const auto& [rank, colour] : colours)
        EXPECT_EQ(std::ranges::count(colours | std::views::values, colour), 1) << EnumName(rank);
    Play(fmt::format("expect _bestTxt \"Best find: {}\"", EnumName(best)));
}

// What springs out of the chest is what was drawn: each piece by its own picture in the frame of its rank, the best
// one first, and stacks, coins and gems with their counts; the same things the result then lists.
TEST_F(LobbyCutscenes, TheChestThrowsOutWhatWasDrawn)
{
    // Open ends with the tap that starts the cut-scene, since the loop appends the wait for
    // _boxDirection to it. Result is the popup that lists what was drawn, and also the one that is
    // closed at the end.
    struct Case {
        const char* Name;
        const char* Open;
        const char* Result;
    };
    const std::array<Case, 4> cases{{
        {"ten weapons from the bag",
         "insert GeneralItemDB {\"ItemCode\":300006000,\"Count\":1}\nrestart\ninclude steps/lobby.steps\n"
         "tap LobbyBottomUI/Inventory\ntap _inventoryView/ItemSlot[0]\ntap _openBoxBtn",
         "OpenBoxItemListPopup"},
        {"a chest from the store",
         "set UserDB Diamond 5000\nrestart\ninclude steps/lobby.steps\ntap LobbyBottomUI/Store\ntap _itemTabTg\n"
         "tap shop_etc_upscale_equipbox/_labelBtn\ntap PurchaseCheckPopup/_purchaseBtn",
         "StoreOpenBoxItemListPopup"},
        {"gold",
         "insert GeneralItemDB {\"ItemCode\":301005000,\"Count\":1}\nrestart\ninclude steps/lobby.steps\n"
         "tap LobbyBottomUI/Inventory\ntap _inventoryView/ItemSlot[0]\ntap _openBoxBtn",
         "OpenBoxWealthPopup"},
        {"materials",
         "insert GeneralItemDB {\"ItemCode\":304000000,\"Count\":4}\nrestart\ninclude steps/lobby.steps\n"
         "tap LobbyBottomUI/Inventory\ntap _inventoryView/ItemSlot[0]\ntap _multiOpenBtn",
         "OpenBoxItemListPopup"},
    }};
    // Gives an empty string when the image is missing, hidden or has no sprite, so a piece without
    // a frame can still be written in the same three-part form.
    const auto spriteOf = [](const Node& node, std::string_view image) {
        const Node* found = node.FindNode(image);
        const SpritePtr& sprite = found && found->IsShown() ? found->Get<Image>().GetSprite() : nullptr;
        return sprite ? std::string(sprite->Name()) : std::string();
    };
    const auto amount = [](int count) { return count > 0 ? "x " + Util::GetIntToThousandOperatorString(count) : ""; };
    // Set once for all four cases, which run one after another on the same account.
    Play("wait 2\nset UserDB InventorySlotCount 100");
    for (const Case& each : cases) {
        SCOPED_TRACE(each.Name);
        // Read before the chest opens, because the gold won is worked out below as the difference.
        const int goldBefore = Models::User().GetWealth(eWealthID::Gold);
        Play(fmt::format("{}\nuntil _boxDirection\nwait 2.4", each.Open));
        std::vector<std::string> thrown;
        for (const LootPiece* piece : Drive::Driver::RequireShown("_boxDirection").FindAllInTree<LootPiece>()) {
            const Node* count = piece->GetNode().FindNode("_cntTxt");
            // Picture, frame and count, parted by single spaces. The strings built from the result
            // must match this to the space: a weapon with its count hidden ends in a space, and
            // four of a frameless stack read as the icon, two spaces and "x 4".
            thrown.push_back(fmt::format("{} {} {}", spriteOf(piece->GetNode(), "_iconImg"),
                                         spriteOf(piece->GetNode(), "_frameImg"),
                                         count->IsShown() ? count->Get<Text>().GetText() : ""));
        }
        // The thrown pieces have been read by now, as this tap moves on from the cut-scene to the
        // result.
        Play(fmt::format("tap _boxDirection\nuntil {}\nwait 0.3", each.Result));

        std::vector<std::string> drawn;
        // Stays empty when only stacks or gold were drawn, which have no rank here, and the check
        // of the first piece is then skipped.
        std::optional<eItemRank> best;
        for (const ItemSlot* cell : Drive::Driver::RequireShown(each.Result).FindAllInTree<ItemSlot>()) {
            if (const EquipItemPtr& piece = cell->EquipItemData()) {
                drawn.push_back(fmt::format("{} ItemFrame_{} ", Models::Items().ItemCodeToIcon(piece->Code),
                                            EnumName(piece->Rank)));
                best = std::max(best.value_or(piece->Rank), piece->Rank);
            } else {
                const GeneralItemPtr& stack = cell->GeneralItemData();
                drawn.push_back(
                    fmt::format("{}  {}", Models::Items().ItemCodeToIcon(stack->Code), amount(stack->Count)));
            }
        }
        if (IsShown("OpenBoxWealthPopup"))
            drawn.push_back(
                fmt::format("item_icon_gold  {}", amount(Models::User().GetWealth(eWealthID::Gold) - goldBefore)));
        // Without this, two empty lists would compare equal and the case would pass with nothing
        // drawn.
        ASSERT_FALSE(drawn.empty());
        // Must come before the sort, which loses the order of throwing. The space after the rank
        // keeps its name from matching a longer one that starts the same way.
        if (best)
            EXPECT_THAT(thrown.front(), testing::HasSubstr(fmt::format("ItemFrame_{} ", EnumName(*best))));
        // The result may list things in another order than they were thrown, so both sides are
        // sorted. Duplicates still count: two equal pieces on one side need two on the other.
        std::ranges::sort(thrown);
        std::ranges::sort(drawn);
        EXPECT_EQ(thrown, drawn);
        Play(fmt::format("tap {}/_closeBtn\nuntil-gone {}", each.Result, each.Result));
    }
}

// Readying a page of pictures takes longer than a frame, so it waits for a still screen: after a look over the store,
// ten chests open and throw out what came of them without a page being made from the tap on the price to the result.
class ChestFrames : public GameTest {
protected:
    // Renders, unlike the fixture above, because the test counts the picture pages that are
    // opened.
    ChestFrames() : GameTest("--lang en --render --size 540x960") {}
};

TEST_F(ChestFrames, OpenNoPageOfPicturesWhilePlaying)
{
    Play("include steps/first-lobby.steps\ninclude steps/rich-account.steps\n"
         "set UserDB InventorySlotCount 100\nrestart\ninclude steps/lobby.steps\n"
         "tap LobbyBottomUI/Store\nwait 2\ntap shop_etc_upscale_weaponbox_10/_labelBtn");
    // This report is dropped: taking it here leaves the next one to cover only what happens from
    // the purchase on. The store has been open for two seconds by then, and the price prompt is
    // already up.
    _driver.Stats().TakeReport();
    // Nothing taps the cut-scene, so it plays to its own end within the ten seconds allowed.
    Play("tap PurchaseCheckPopup/_purchaseBtn\nuntil _boxDirection\nuntil-gone _boxDirection 10");
    EXPECT_EQ(_driver.Stats().TakeReport()["pages_opened"], 0);
}

} // namespace
} // namespace Velk::Mobile
