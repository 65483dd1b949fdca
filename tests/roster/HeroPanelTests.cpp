/*
 * Buys heroes until the character list no longer fits its screen, restarts, and checks where the
 * list stands when it is opened again. The card of the current hero must lie wholly within the
 * list, and no earlier card may show just a thin strip at the top edge. Screen size and purchases
 * come from the test parameter.
 */
#include "engine/ui/ScrollView.h"
#include "support/GameTest.h"

namespace Velk::Mobile {
namespace {

// A screen whose list beside the hero has room for fewer cards than the heroes bought and the add button need; the
// current hero, at the level cap, has its awakening button under its card.
struct HeroScreen {
    const char* Size;
    // Names as they stand in the shop's node names, bought in this order.
    std::vector<const char*> Bought;
};

class HeroPanel : public GameTest, public testing::WithParamInterface<HeroScreen> {
protected:
    // GetParam is static, so it can be used here although the base that provides it is constructed
    // after GameTest.
    HeroPanel() : GameTest(fmt::format("--lang en --size {}", GetParam().Size)) {}
};

TEST_P(HeroPanel, TheCurrentHerosCardIsScrolledIntoViewWithNoStripOfTheRowBefore)
{
    Play(R"(include steps/first-lobby.steps
set UserDB Diamond 50000
set UserDB Gold 90000
set CharacterDB Level 100
restart
include steps/lobby.steps
tap LobbyBottomUI/Character
tap _addCharacterBtn)");
    // Each round waits for the purchase popup to go, so that the next tap does not land on it.
    for (const char* hero : GetParam().Bought)
        Play(fmt::format("tap shop_character_{}/_labelBtn\ntap PurchaseCheckPopup/_purchaseBtn\n"
                         "until-gone PurchaseCheckPopup\nwait 1",
                         hero));
    // The extra one is the hero owned from the start. That hero is still the current one and has
    // the last card: with three bought, its index is 3.
    const std::size_t count = GetParam().Bought.size() + 1;
    Play(fmt::format("restart\ninclude steps/lobby.steps\ntap LobbyBottomUI/Character\nwait 0.5\n"
                     "expect MyCharacterItem[{}]/_currentCharacterTxt \"Rurur Lv 100\"",
                     count - 1));
    const Rect list = _driver.RequireShown("_characterListScroll").Get<Widget>().ScreenRect();
    const Rect current = _driver.RequireShown(fmt::format("MyCharacterItem[{}]", count - 1)).Get<Widget>().ScreenRect();
    // A position of zero would mean that the list never scrolled, and the checks below would prove
    // little.
    EXPECT_GT(_driver.RequireShown("_characterListScroll").Get<ScrollView>().Position(), 0);
    EXPECT_GE(current.Min.y, list.Min.y);
    EXPECT_LE(current.Max.y, list.Max.y);
    for (std::size_t index = 0; index + 1 < count; ++index) {
        const Rect card = _driver.RequireShown(fmt::format("MyCharacterItem[{}]", index)).Get<Widget>().ScreenRect();
        // The part of the card below the list's top edge. A card 200 high with 60 showing fails,
        // one with 120 showing passes, and up to 1 is put down to rounding.
        const float shown = card.Max.y - list.Min.y;
        EXPECT_FALSE(card.Min.y < list.Min.y && shown > 1 && shown < card.Height() / 2) << "card " << index;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, HeroPanel,
                         testing::Values(HeroScreen{"768x1024", {"freya", "hanjo", "ariel"}},
                                         HeroScreen{"768x1024", {"freya", "hanjo", "ariel", "ridav"}},
                                         HeroScreen{"540x960", {"freya", "hanjo", "ariel", "ridav"}}));

} // namespace
} // namespace Velk::Mobile
