#include "engine/ui/ScrollView.h"
#include "support/GameTest.h"

namespace Velk::Mobile {
namespace {

// A 3:4 screen, whose list beside the hero has room for fewer cards than four heroes and the add button need.
class HeroPanel : public GameTest {
protected:
    HeroPanel() : GameTest("--lang en --size 768x1024") {}
};

TEST_F(HeroPanel, TheCurrentHerosCardIsScrolledIntoView)
{
    Play(R"(include steps/first-lobby.steps
set UserDB Diamond 50000
set UserDB Gold 90000
restart
include steps/lobby.steps
tap LobbyBottomUI/Character
tap _addCharacterBtn
tap shop_character_freya/_labelBtn
tap PurchaseCheckPopup/_purchaseBtn
until-gone PurchaseCheckPopup
wait 1
tap shop_character_hanjo/_labelBtn
tap PurchaseCheckPopup/_purchaseBtn
until-gone PurchaseCheckPopup
wait 1
tap shop_character_ariel/_labelBtn
tap PurchaseCheckPopup/_purchaseBtn
until-gone PurchaseCheckPopup
wait 1
restart
include steps/lobby.steps
tap LobbyBottomUI/Character
wait 0.5
expect MyCharacterItem[3]/_currentCharacterTxt "Rurur Lv 1")");
    const Rect list = _driver.RequireShown("_characterListScroll").Get<Widget>().ScreenRect();
    const Rect current = _driver.RequireShown("MyCharacterItem[3]").Get<Widget>().ScreenRect();
    EXPECT_GT(_driver.RequireShown("_characterListScroll").Get<ScrollView>().Position(), 0);
    EXPECT_GE(current.Min.y, list.Min.y);
    EXPECT_LE(current.Max.y, list.Max.y);
}

} // namespace
} // namespace Velk::Mobile
