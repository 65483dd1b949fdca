#include "core/Message.h"
#include "data/Constants.h"
#include "data/Models.h"
#include "data/Util.h"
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
            int completions = 0;
            bool wasClosed = false;
            each.Request([&] {
                ++completions;
                wasClosed = !IsShown("LobbyDirectionPopup");
            });
            Play(fmt::format("until {}\nwait {}", each.View, each.SkippableAfter));
            EXPECT_EQ(completions, 0);
            if (isTapped)
                Play(fmt::format("tap {}", each.View));
            else
                Play(fmt::format("until-gone {} 5", each.View));
            EXPECT_EQ(completions, 1);
            EXPECT_TRUE(wasClosed);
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
        EXPECT_EQ(colours.try_emplace(cell->Rank(), name.GetColor()).first->second, name.GetColor());
        best = std::max(best, cell->Rank());
    }
    for (const auto& [rank, colour] : colours)
        EXPECT_EQ(std::ranges::count(colours | std::views::values, colour), 1) << EnumName(rank);
    Play(fmt::format("expect _bestTxt \"Best find: {}\"", EnumName(best)));
}

} // namespace
} // namespace Velk::Mobile
