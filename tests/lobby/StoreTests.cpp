/*
 * Plays the store as a user does, by taps on tabs, products and popups, and checks what leaves the
 * wallet and what reaches the bag. OpenWith writes the money into the user table and restarts,
 * Choose taps a product on its tab, and Buy adds the tap that confirms. ExpectWallet then compares
 * both the loaded model and the saved row, so the two must stay in step. Some tests send purchase
 * messages directly, to ask for what the buttons would not offer at that moment.
 */
#include "core/Messages.h"
#include "data/Constants.h"
#include "data/Models.h"
#include "data/rules/PurchaseAdmin.h"
#include "engine/device/Input.h"
#include "engine/scene/Template.h"
#include "lobby/store/Products.h"
#include "lobby/store/ShopProductBtn.h"
#include "lobby/store/StoreCharacterStatusInfo.h"
#include "lobby/store/StoreView.h"
#include "support/GameDataTest.h"
#include "support/GameTest.h"

namespace Velk::Mobile {
namespace {

class Store : public GameTest {
protected:
    // English is set because the tests compare shown words such as Owned, FREE and Purchase
    // Failed.
    Store() : GameTest("--lang en") { Play("include steps/first-lobby.steps\ntap LobbyBottomUI/Store"); }

    // The rows are written before the restart, so that the game loads the amounts on its way back
    // to the lobby and the model agrees with the table from the start.
    void OpenWith(int gold, int diamonds)
    {
        Play(fmt::format("set UserDB Gold {}\nset UserDB Diamond {}", gold, diamonds));
        Play("restart\ninclude steps/lobby.steps\ntap LobbyBottomUI/Store");
    }

    // The store type is used as an index into Tabs, so the names must stand in the order of
    // eStoreType. The product's node bears the name of its key, which gives the second path.
    void Choose(eProductKey key)
    {
        constexpr std::array Tabs{"_itemTabTg", "_characterTabTg", "_ingredientTabTg", "_goldTabTg", "_diamondTabTg"};
        Play(fmt::format("tap {0}\ntap {1}/_labelBtn", Tabs.at(ToInt(Product(key).StoreType)), EnumName(key)));
    }

    // For products that ask for confirmation. An owned hero and an advertisement bring up
    // something else than PurchaseCheckPopup, so the tests use Choose for those.
    void Buy(eProductKey key)
    {
        Choose(key);
        Play("tap PurchaseCheckPopup/_purchaseBtn\nwait 0.2");
    }

    void ExpectWallet(int gold, int diamonds)
    {
        EXPECT_EQ(Gold(), gold);
        EXPECT_EQ(Diamonds(), diamonds);
        Play(fmt::format("expect-row UserDB Gold {}\nexpect-row UserDB Diamond {}", gold, diamonds));
    }

    static int Gold() { return Models::User().GetWealth(eWealthID::Gold); }
    static int Diamonds() { return Models::User().GetWealth(eWealthID::Diamond); }
    // A piece of gear counts as one entry, while general items are summed by amount in
    // StackedCount, since one entry can stand for several.
    static int GearCount() { return static_cast<int>(Bag().WeaponItems.size() + Bag().ArmorItems.size()); }
    static UserInventoryData& Bag() { return Models::User().UserInventory(); }
    static int HeroCount() { return static_cast<int>(Models::User().UserCharacters().Characters.size()); }
    static const ProductData& Product(eProductKey key)
    {
        return *DataModelManager::Require<ShopDataModel>().GetProductData(key);
    }

    static int StackedCount()
    {
        int total = 0;
        for (const auto& [code, item] : Bag().GeneralItems)
            total += Models::User().GetGeneralItemCount(code);
        return total;
    }
};

TEST_F(Store, EveryProductCostsItsPriceAndGivesItsGoodsAlsoAfterARestart)
{
    // This makes room for the gear from the boxes. It must come before OpenWith, whose restart
    // loads the slot count along with the money.
    Play("set UserDB InventorySlotCount 100");
    OpenWith(2'000'000, 50'000);
    PurchaseAdmin table;
    table.Load();
    // These are running totals: each product adjusts them by what it should cost and give, and the
    // game is compared with them after each purchase.
    int gold = Gold(), diamonds = Diamonds(), gear = GearCount(), heroes = HeroCount(), stacked = StackedCount();

    for (const eProductKey key : EnumValues<eProductKey>()) {
        SCOPED_TRACE(EnumName(key));
        const auto offer = table.GetShopData(key).value();
        const auto box = ShopDataModel::BoxOf(key);
        // The starter hero is had already, and is not sold twice.
        const bool isOwned = Products::IsOwnedHero(key);
        // An owned hero leads to an alert and changes nothing, so the loop goes on before the
        // totals are touched.
        if (isOwned) {
            Choose(key);
            Play("until AlertPopup\nexpect AlertPopup Owned\nuntil-gone AlertPopup");
            ExpectWallet(gold, diamonds);
            ASSERT_EQ(HeroCount(), heroes);
            continue;
        }
        // An advertisement has no purchase to confirm. It is watched and claimed, and the reward
        // is then collected from a popup that names the amount.
        if (offer.PurchaseID == ePurchaseID::AD) {
            Choose(key);
            Play("until HouseCard/_claimBtn\ntap HouseCard/_claimBtn\nuntil LobbyRewardCheckPopup");
            Play(fmt::format("expect LobbyRewardCheckPopup \"x {}\"\ntap LobbyRewardCheckPopup/_getBtn",
                             offer.RewardCount));
        } else {
            Buy(key);
        }
        if (box)
            Play("tap _boxDirection\nwait 0.4\ntap StoreOpenBoxItemListPopup/_closeBtn");
        Play("until-gone AlertPopup");

        // Each product is bought once here, so a box with a free timer is still at its free turn
        // and costs nothing. Otherwise the price comes off the gold for a gold offer and off the
        // diamonds for the rest.
        if (!box || !box->FreeTimer)
            (offer.PurchaseID == ePurchaseID::Gold ? gold : diamonds) -= offer.Price;
        // Boxes are asked about first because they yield gear by DrawCount and not by RewardCount.
        // Of the rest, the store type picks out gold and diamonds, and what remains is either a
        // hero or stacked goods.
        if (box)
            gear += box->DrawCount;
        else if (Product(key).StoreType == eStoreType::Gold)
            gold += offer.RewardCount;
        else if (Product(key).StoreType == eStoreType::Diamond)
            diamonds += offer.RewardCount;
        else
            (Products::HeroOf(key) ? heroes : stacked) += offer.RewardCount;
        ExpectWallet(gold, diamonds);
        // An assertion ends the test here, since one wrong total would make the comparison fail
        // for every later product as well.
        ASSERT_EQ(std::tuple(GearCount(), HeroCount(), StackedCount()), std::tuple(gear, heroes, stacked));
    }

    Play("restart\ninclude steps/lobby.steps");
    // After the restart the goods come from what was saved, so this catches goods that were added
    // in memory alone.
    EXPECT_EQ(std::tuple(GearCount(), HeroCount(), StackedCount()), std::tuple(gear, heroes, stacked));
}

// The store table says which tab lists a product and with what picture; the pages only place it.
TEST_F(Store, EveryProductIsOnThePageOfItsTabWithItsPicture)
{
    std::map<eProductKey, eStoreType> placed;
    // Hidden nodes are searched too, because products on a tab that is not open must count as
    // placed. The emplace fails for a key already in the map, which reveals a product placed
    // twice.
    for (const StoreView* page : Node::Root().FindAllInTree<StoreView>(eSearch::IncludeHidden)) {
        for (const ShopProductBtn* button : page->GetNode().FindAllInTree<ShopProductBtn>(eSearch::IncludeHidden))
            EXPECT_TRUE(placed.emplace(button->ProductKey(), page->StoreType()).second)
                << EnumName(button->ProductKey()) << " is placed twice";
    }
    for (const eProductKey key : EnumValues<eProductKey>()) {
        SCOPED_TRACE(EnumName(key));
        // The two assertions come before the lines that need them: Product dereferences the row,
        // and at throws for a key that is on no page.
        ASSERT_TRUE(DataModelManager::Require<ShopDataModel>().GetProductData(key)) << "no row in ShopSO";
        ASSERT_TRUE(placed.contains(key)) << "on no page of the store";
        EXPECT_EQ(placed.at(key), Product(key).StoreType) << "on the page of another tab";
        EXPECT_TRUE(Products::Picture(Product(key))) << "no picture " << Product(key).Picture;
    }
}

TEST_F(Store, ShortMoneyAFullBagAndAFailedWriteChangeNothing)
{
    // 249 gold is one short of five potions at 50 each.
    OpenWith(249, 900);
    const Inbox<ShowAlertMsg> alerts;
    // Checks the latest alert, that no loading popup is left behind and that neither money nor
    // gear has changed. It then waits for the alert to go, so that the next purchase starts from a
    // clear screen.
    const auto expectRefusal = [&](eAlertID alert) {
        EXPECT_EQ(alerts.Records.at(alerts.Records.size() - 1).AlertID, alert);
        EXPECT_FALSE(IsShown("LoadingPopup"));
        ExpectWallet(249, 900);
        EXPECT_EQ(GearCount(), 0);
        Play("until-gone AlertPopup");
    };

    Choose(eProductKey::shop_etc_healpotion);
    // The first tap is made at a count of 1 and must leave it there. Four taps up then give 5 x 50
    // = 250; had the count dropped to 0, the price would read 200.
    Play("tap _minusBtn\ntap _plusBtn\ntap _plusBtn\ntap _plusBtn\ntap _plusBtn");
    Play("expect PurchaseCheckPopup/_priceTxt 250\ntap PurchaseCheckPopup/_purchaseBtn");
    expectRefusal(eAlertID::Failed);

    // Adds whatever the capacity lacks of 9, which may be a negative number: from 30 it would add
    // -21. Nine places are too few for what the box gives.
    Bag().InventroySlotCount += 9 - Models::User().GetInventoryCapacity();
    Buy(eProductKey::shop_etc_upscale_armorbox_10);
    expectRefusal(eAlertID::InventoryMax);

    Play("allow-error Failed:\nfail-percent 100");
    Buy(eProductKey::shop_etc_upscale_equipbox);
    // The failure rate goes back to 0 once the purchase has failed, so that the last purchase
    // below can succeed.
    Play("fail-percent 0");
    expectRefusal(eAlertID::PurchaseFailed);

    Buy(eProductKey::shop_etc_healpotion);
    // One potion is still sold after the three refusals: 249 - 50 = 199.
    ExpectWallet(199, 900);
}

TEST_F(Store, AFreeBoxIsFreeOnlyOnceUntilItsTimerRunsOut)
{
    OpenWith(0, 80);
    const auto key = eProductKey::shop_etc_upscale_equipbox;
    Buy(key);
    EXPECT_EQ(GearCount(), 0) << "the cut-scene comes first";
    Play("until StoreOpenBoxItemListPopup");

    // Both messages claim to be free: one for the box whose free turn has just been used, one for
    // another box. Neither may give a piece, so the count stays at 1 and the 80 diamonds stay too.
    for (const eProductKey stale : {key, eProductKey::shop_etc_upscale_weaponbox_10})
        Message::Send(ClickBtnPurchaseMsg{.ProductData = Product(stale), .IsFree = true});
    Play("wait 3\nuntil-gone AlertPopup");
    EXPECT_EQ(GearCount(), 1);
    ExpectWallet(0, 80);

    // Buying again from the result popup is paid for: 80 - 80 leaves 0, and the second piece
    // arrives.
    Play("tap _rePurchaseBtn\nuntil _boxDirection\nuntil StoreOpenBoxItemListPopup\nwait 0.4");
    Play("tap StoreOpenBoxItemListPopup/_closeBtn\nexpect shop_etc_upscale_equipbox/_priceTxt 80");
    ExpectWallet(0, 0);
    EXPECT_EQ(GearCount(), 2);

    // The clock is moved past the end of the timer, and the wait of just over a second gives the
    // label time to turn from the price back to FREE.
    Play("clock 2025-03-08T09:05:00Z\nwait 1.1\nexpect shop_etc_upscale_equipbox/_priceTxt FREE");
    EXPECT_TRUE(IsShown("shop_etc_upscale_equipbox/Badge"));
}

TEST_F(Store, APieceFromABoxIsComparedButNotWornThere)
{
    Buy(eProductKey::shop_etc_upscale_armorbox);
    Play("until StoreOpenBoxItemListPopup\ntap StoreOpenBoxItemListPopup/ItemSlot");
    Play("tap StoreItemInfoPopup/_compareBtn\nuntil ItemComparePopup 0");
    EXPECT_FALSE(IsShown("ItemComparePopup/_equipBtn"));
}

TEST_F(Store, AHeroIsSoldOnceAndThenShownAsOwned)
{
    OpenWith(0, 5000);
    Play("tap _characterTabTg\nexpect shop_character_rurur/_labelBtn Owned\nexpect shop_character_freya/_labelBtn "
         "1,200");
    Buy(eProductKey::shop_character_freya);
    Play("until-gone AlertPopup\nexpect shop_character_freya/_labelBtn Owned");
    // 5000 - 1200 = 3800. The same sum is expected after the second tap and the restart, so the
    // owned hero was not charged for again.
    ExpectWallet(0, 3800);
    ASSERT_EQ(HeroCount(), 2);

    Play("tap shop_character_freya/_labelBtn\nuntil AlertPopup\nexpect AlertPopup Owned");
    Play("until-gone PurchaseCheckPopup 0");
    Play("restart\ninclude steps/lobby.steps\ntap LobbyBottomUI/Store\ntap _characterTabTg");
    Play("expect shop_character_freya/_labelBtn Owned");
    ExpectWallet(0, 3800);
    EXPECT_EQ(HeroCount(), 2);
}

TEST_F(Store, ADoubleTapBuysOnce)
{
    OpenWith(0, 100);
    Choose(eProductKey::shop_gold_1000);
    Play("wait 0.3");
    // The point is taken once, while the popup stands. Both taps are then queued with no frame
    // between them, so the second is already waiting when the first is handled.
    const Vec2 point = Drive::Driver::RequireShown("PurchaseCheckPopup/_purchaseBtn").Get<Widget>().ScreenCenter();
    for (int tap = 0; tap < 2; ++tap)
        for (const eTouchPhase phase : {eTouchPhase::Began, eTouchPhase::Ended})
            Input::Push(TouchEvent{phase, 0, point});
    Play("wait 1");
    // 100 diamonds would pay for two purchases at 50. Finding 1000 gold and 50 diamonds shows that
    // one went through.
    ExpectWallet(1000, 50);
}

TEST_F(Store, AnAdvertisementPaysOnlyWhenWatchedAndThenRests)
{
    Choose(eProductKey::shop_gold_ad);
    // Closing the card without claiming pays nothing, and the offer can be chosen again straight
    // afterwards.
    Play("until HouseCard\ntap HouseCard/_closeBtn\nwait 2");
    EXPECT_EQ(Gold(), 0);

    Choose(eProductKey::shop_gold_ad);
    Play("until HouseCard/_claimBtn\ntap HouseCard/_claimBtn\nuntil LobbyRewardCheckPopup");
    // The last digit of the countdown is left out of the expected text, because the time runs on
    // while the steps play.
    Play("tap LobbyRewardCheckPopup/_getBtn\nwait 3\nexpect shop_gold_ad/_mainTxt \"04 : 5\"");
    Choose(eProductKey::shop_gold_ad);
    Play("wait 1");
    EXPECT_FALSE(IsShown("HouseCard"));
    EXPECT_FALSE(IsShown("_goldTabTg/Badge"));
}

TEST_F(Store, ThePreviewStartsAtRidavAndAStatWithoutAMaximumHasAnEmptyBar)
{
    Play("tap _characterTabTg\ntap shop_character_ariel\nexpect LobbyStoreUI/_characterNameTxt Ariel");
    // Leaving the tab and coming back puts the preview back to Ridav, though Ariel was chosen
    // before.
    Play("tap _goldTabTg\ntap _characterTabTg\nexpect LobbyStoreUI/_characterNameTxt Ridav");

    Node& row = Instantiate("DefenceRow");
    // The value is 5, yet the bar stays at 0, because this stat has no maximum to measure it
    // against.
    row.Get<StoreCharacterStatusInfo>().SetStatValue(eCharacterID::Ridav, 5);
    EXPECT_EQ(row.FindInTree<Slider>()->Value(), 0);
}

TEST_F(Store, APassIsBoughtOnceAndThenOpened)
{
    Play("tap _battlePass01Btn\nwait 0.5\nexpect-row UserDB IsBuyBattlepass true");
    // Buying the first pass must not mark the other one as bought.
    EXPECT_FALSE(Models::User().UserInfo().IsBuyAwakenigpass);
    // The same button now opens the pass, as it has been paid for.
    Play("tap _battlePass01Btn\nuntil BattlePassPopup");
}

// The popup offers the refills that the stamina service sells.
TEST_F(Store, StaminaComesForDiamondsOrAnAdvertisement)
{
    using namespace Constants;
    // The wallet holds exactly one refill, so the failed attempt must leave it whole for the next
    // attempt to succeed and end at 0.
    OpenWith(0, StaminaRefillPrice);
    Play("tap _staminaBtn");
    Play(fmt::format("expect PurchaseStaminaPopup/_priceTxt {}\nexpect _purchaseStaminaTxt +{}\n"
                     "expect _adsStaminaTxt +{}\nexpect PurchaseStaminaPopup/_infoTxt \"costs {} stamina\"",
                     StaminaRefillPrice, StaminaForDiamonds, StaminaForAd, StaminaPerMatch));
    Play("allow-error Failed:\nfail 1\ntap PurchaseStaminaPopup/_purchaseBtn");
    Play("expect AlertPopup \"Purchase Failed\"\nexpect _staminaCntTxt \"20 / 20\"\nuntil-gone AlertPopup");
    // The stamina was full at 20 / 20, and the refill goes on top of the maximum instead of being
    // cut off at it.
    Play(fmt::format("tap PurchaseStaminaPopup/_purchaseBtn\nexpect-row UserDB Stamina {}\nuntil-gone AlertPopup",
                     MAX_STAMINA + StaminaForDiamonds));
    ExpectWallet(0, 0);

    Play(fmt::format(
        "tap _adsBtn\nuntil HouseCard/_claimBtn\ntap HouseCard/_claimBtn\nwait 3\nexpect-row UserDB Stamina {}",
        MAX_STAMINA + StaminaForDiamonds + StaminaForAd));
    // The request is sent directly, past the button, while the advertisement is resting; the
    // countdown shows and no card opens.
    Message::Send(ClickBtnPurchaseStaminaMsg{.PriceType = ePriceType::AD});
    Play("wait 1\nexpect _adBtnTxt \"02 : 5\"");
    EXPECT_FALSE(IsShown("HouseCard"));

    // With no diamonds left, the purchase button leads to the diamond products and the stamina
    // popup closes.
    Play("tap PurchaseStaminaPopup/_purchaseBtn\nuntil shop_dia_80 0\nuntil-gone PurchaseStaminaPopup 0");
}

} // namespace
} // namespace Velk::Mobile
