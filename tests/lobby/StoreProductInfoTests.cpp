/*
 * Builds single product views outside the store pages and checks how they show a price, count
 * potions, run their buttons' actions and sit in the buying popup. The fixture plays the steps to
 * the lobby first; Make then parses an inline template and hangs the view under the UI root. The
 * node name given to Make starts the step paths, such as Potion/_upBtn, so taps and expectations
 * depend on it. Results are read back from the view's getters, from the texts on the screen and
 * from counters that the callbacks raise.
 */
#include "core/atlas/AtlasManager.h"
#include "core/registries/PopupManager.h"
#include "core/registries/UIManager.h"
#include "data/Models.h"
#include "lobby/store/StoreProductInfo.h"
#include "support/GameTest.h"

namespace Velk::Mobile {
namespace {

// Product views as a store page would lay them out, each with its price and the buttons of its kind.
class StoreProductInfoTest : public GameTest {
protected:
    StoreProductInfoTest() { Play("include steps/first-lobby.steps"); }

    // The component attribute is written from the type Info and the same type is fetched back, so
    // the two cannot differ. The texts and buttons go in as raw markup, and the anchor keeps two
    // views of one test apart so that each can be tapped.
    template <class Info>
    static Info& Make(std::string_view name, std::string_view buttons, std::string_view texts = {},
                      std::string_view anchor = "center")
    {
        Node& node = Template::Parse(fmt::format(R"(
            <Column name="{}" component="{}" productType="Character" productID="shop_character_ariel" gap="8"
                    anchor="{}" y="240">
              <Row gap="8"><Image name="_priceTypeImg" size="60"/><Text name="_priceCntTxt" style="body"/></Row>
              {}{}
            </Column>)",
                                                 name, ShortTypeName<Info>(), anchor, texts, buttons))
                         ->Instantiate({.Parent = &UIManager::UIRootRect().GetNode()});
        return node.Get<Info>();
    }

    void ExpectPrice(const StoreProductInfo& info, std::string_view text)
    {
        Play(fmt::format("expect {}/_priceCntTxt \"{}\"", info.GetNode().Name(), text));
    }
};

TEST_F(StoreProductInfoTest, APriceClearsTheIconAndPotionsArePricedByTheDialledCount)
{
    auto& potion = Make<StorePotionInfo>(
        "Potion", R"(<Button name="_upBtn" text="+" width="120"/><Button name="_downBtn" text="-" width="120"/>)");
    // The icon is set first, so that the null sprite found after SetPriceInfo means it was
    // cleared, not that it was never there.
    potion.GetNode().FindInTree<Image>()->SetSprite(AtlasManager::GetSprite(eAtlasID::UIs, "icon_gold"));
    potion.SetPriceInfo(ePriceType::Diamond, 30);
    EXPECT_EQ(potion.PriceType(), ePriceType::Diamond);
    EXPECT_EQ(potion.Price(), 30);
    EXPECT_EQ(potion.ProductType(), eStoreType::Character);
    EXPECT_EQ(potion.ProductID(), "shop_character_ariel");
    EXPECT_EQ(potion.GetNode().FindInTree<Image>()->GetSprite(), nullptr);
    ExpectPrice(potion, "30");

    // The count carries over from row to row and starts at 1. Two taps up give 3, priced 3 x 30 =
    // 90; five taps down stop at 1 instead of going to -2; one tap up gives 2 and 60.
    for (const auto& [button, taps, count, price] :
         {std::tuple("_upBtn", 2, 3, "90"), {"_downBtn", 5, 1, "30"}, {"_upBtn", 1, 2, "60"}}) {
        for (int tap = 0; tap < taps; ++tap)
            Play(fmt::format("tap Potion/{}", button));
        EXPECT_EQ(potion.ProductCnt(), count) << button;
        ExpectPrice(potion, price);
    }
}

TEST_F(StoreProductInfoTest, EachButtonOfAHeroOrAnItemRunsItsOwnAction)
{
    int infos = 0, buys = 0, items = 0;
    const std::string_view named = R"(<Image name="_productImg" size="200"/><Text name="_nameTxt" style="body"/>)";
    auto& hero = Make<StoreCharacterInfo>(
        "Hero", R"(<Button name="_infoBtn" text="?" width="120"/><Button name="_buyBtn" text="@buy"/>)", named, "top");
    hero.Init(
        eCharacterID::Ariel, AtlasManager::GetSprite(eAtlasID::UIs, "icon_dia"), [&] { ++infos; }, [&] { ++buys; });
    auto& item = Make<StoreItemInfo>("Item", R"(<Button name="_itemBtn" text="@buy"/>)", named, "bottom");
    item.Init("Oak bow", nullptr, [&] { ++items; });

    EXPECT_EQ(hero.CharacterID(), eCharacterID::Ariel);
    Play("expect Hero/_nameTxt Ariel\nexpect Item/_nameTxt \"Oak bow\"");
    EXPECT_NE(hero.GetNode().FindNode("_productImg")->Get<Image>().GetSprite(), nullptr);
    Play("tap Hero/_infoBtn");
    // Comparing the three counters together also catches a button that runs another button's
    // action besides its own.
    EXPECT_EQ(std::tuple(infos, buys, items), std::tuple(1, 0, 0));
    Play("tap Hero/_buyBtn\ntap Hero/_buyBtn");
    EXPECT_EQ(std::tuple(infos, buys, items), std::tuple(1, 2, 0));
    Play("tap Item/_itemBtn");
    EXPECT_EQ(std::tuple(infos, buys, items), std::tuple(1, 2, 1));
}

TEST_F(StoreProductInfoTest, TheBuyingPopupFramesAViewAndItsButtonsBuyNothing)
{
    auto& item = Make<StoreItemInfo>("Item", R"(<Button name="_itemBtn" text="@buy"/>)",
                                     R"(<Image name="_productImg" size="200"/><Text name="_nameTxt" style="body"/>)");
    // No owner lists this popup, so it has no place of its own among the others.
    Play("allow-error \"BuyItemPopup has no place in the draw order\"");
    bool isLoaded = false;
    PopupManager::LoadAsyncPopup("BuyItemPopup", [&] { isLoaded = true; });
    // Loading ends in a callback, so frames must run until the flag is set, and the popup is
    // entered only after that.
    ASSERT_TRUE(_driver.RunUntil([&] { return isLoaded; }));
    PopupManager::EnterPopup<BuyItemPopup>();
    Play("until BuyItemPopup/_buyBtn");
    Node& popup = *Drive::Driver::FindShown("BuyItemPopup");
    popup.Get<BuyItemPopup>().SetProductInfo(item);
    // The view itself has moved under the popup's panel, which is why its button is found below at
    // BuyItemPopup/Item.
    EXPECT_EQ(item.GetNode().Parent(), popup.FindNode("_addProductPanelTr"));

    // The lambda returns a copy, since a plain auto return type drops the reference, so before
    // keeps the old amounts for the comparison.
    const auto wallet = [] { return Models::User().UserInventory().Wealthes; };
    const auto before = wallet();
    Play("tap BuyItemPopup/_buyBtn\ntap BuyItemPopup/_closeBtn\nwait 0.5");
    EXPECT_TRUE(IsShown("BuyItemPopup/Item/_itemBtn"));
    EXPECT_EQ(wallet(), before);
}

} // namespace
} // namespace Velk::Mobile
