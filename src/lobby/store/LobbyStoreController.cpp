/*
 * Handles the messages of the store's buttons. A click on a product leads to an advertisement, the
 * notice that a hero is owned, or the confirmation popup; a confirmed purchase is checked again
 * here and then sent to the backend by kind of product. The reply handlers write wallet totals,
 * goods, quests and red dots into the shared models. A box takes a longer way: its reply goes into
 * OpenBoxDirectionMsg first, and the models change when that message's Callback runs. Init
 * messages are sent before their popup or UI is entered.
 */
#include "backend/BackendManager.h"
#include "backend/Requests.h"
#include "backend/ads/AdsManager.h"
#include "backend/analytics/AnalyticsManager.h"
#include "core/badges/RedDotManager.h"
#include "core/elements/AController.h"
#include "core/sound/SoundManager.h"
#include "data/Models.h"
#include "data/Util.h"
#include "data/characters/CharacterDataModel.h"
#include "data/rewards/RewardTimeDataModel.h"
#include "lobby/cutscenes/Messages.h"
#include "lobby/store/Messages.h"
#include "lobby/store/Products.h"

// These classes serve below just as template arguments, so declarations are enough.
class LobbyRewardCheckPopup;
class LobbyStoreUI;
class PurchaseCheckPopup;
class StoreItemInfoPopup;
class StoreOpenBoxItemListPopup;

namespace Velk::Mobile {

namespace {

// Shared by the failed requests and by a free offer that has lapsed before it was confirmed.
constexpr FailureAlert NotBought{.AlertID = eAlertID::PurchaseFailed};

RewardTimeDataModel& RewardTimes() { return DataModelManager::Require<RewardTimeDataModel>(); }

// The button's own word may be a second old, so the timer has the last one.
bool IsFreeNow(eProductKey key)
{
    // The order of the tests matters: a product that is no box, or a box without a free timer,
    // must give false before either optional is read.
    const auto box = ShopDataModel::BoxOf(key);
    return box && box->FreeTimer && RewardTimes().CheckRewardCooltime(*box->FreeTimer).IsReady;
}

bool CanAfford(const ProductData& product, int count)
{
    // The product is widened before multiplying, as a 32-bit int could overflow: a price of 50,000
    // times 50,000 is 2,500,000,000, above the limit of 2,147,483,647.
    const std::int64_t total = std::int64_t{product.Price} * count;
    switch (product.PurchaseID) {
    case ePurchaseID::Gold: return Models::User().GetWealth(eWealthID::Gold) >= total;
    case ePurchaseID::Diamond: return Models::User().GetWealth(eWealthID::Diamond) >= total;
    // Other means of payment have no balance here to compare with, so they pass.
    default: return true;
    }
}

// Takes new totals, not differences. Callers pass the balances from the backend's reply, so the
// client does not subtract prices itself.
void SetWallet(int gold, int diamonds)
{
    Models::User().SetWealth(eWealthID::Gold, gold, true);
    Models::User().SetWealth(eWealthID::Diamond, diamonds, true);
}

void AnnounceSuccess(std::string_view textKey)
{
    ShowAlert(eAlertID::PurchaseSuccessed, Util::GetLocalizingText(textKey));
}

void UpdateBuyItemQuest(int count)
{
    // Progress is counted first, so that the data sent to the backend already includes this
    // purchase.
    Models::Quests().QuestAdmin().CheckBuyItemQuest(count);
    Models::Quests().SendQuestDataToBackend();
}

void ShowOwned() { ShowAlert(eAlertID::Failed, Util::GetLocalizingText("skin_owned")); }

void OnPurchaseWealth(const PurchasePacket& packet)
{
    SetWallet(packet.Gold, packet.Diamond);
    AnnounceSuccess("alertlog_buywealthsuccess");
    UpdateBuyItemQuest(1);
}

void OnPurchaseCharacter(const PurchasePacket& packet)
{
    UserDataModel& user = Models::User();
    const CharacterInfoPtr hero =
        DataModelManager::Require<CharacterDataModel>().CreateCharacter(packet.CharacterPacket);
    // The hero must be in the user's list before the quest check below, which is given that list.
    user.AddCharacter(hero->GUID, hero);
    SetWallet(packet.Gold, packet.Diamond);
    AnnounceSuccess("alertlog_buycharactersuccess");
    RedDotManager::ChangeRedDot(eRedDotType::CharacterUI, true);
    Models::Quests().QuestAdmin().CheckAddCharacterQuest(user.UserCharacters().CharacterList());
    UpdateBuyItemQuest(1);
}

void OnPurchaseGeneralItem(const PurchasePacket& packet)
{
    Models::User().AddGeneralItem(Models::Items().CreateGeneralItem(packet.GeneralItemCode, packet.GeneralItemCount));
    SetWallet(packet.Gold, packet.Diamond);
    RedDotManager::ChangeRedDot(eRedDotType::InventoryUI, true);
    AnnounceSuccess("alertlog_buyitemsuccess");
    // Each unit counts towards the quest: a reply with a GeneralItemCount of 10 adds 10, where a
    // purchase of gold or diamonds adds 1.
    UpdateBuyItemQuest(packet.GeneralItemCount);
}

// Applies an opened box to the models. It runs from the Callback of OpenBoxDirectionMsg, not
// directly from the backend's reply, so the items and the new balances are missing from the models
// until then.
void OnPurchaseEquipBox(const ProductData& product, bool isFree, const PurchasePacket& packet)
{
    std::vector<EquipItemPtr> items;
    for (const EquipItemDB& row : packet.ArrEquipItem) {
        items.push_back(Models::Items().CreateEquipItem(row));
        Models::User().AddEquipItem(items.back());
    }
    SetWallet(packet.Gold, packet.Diamond);
    // The message carries the item list and the product, so it goes out before the popup is
    // entered.
    Message::Send(InitStoreOpenBoxItemListPopupMsg{.EquipItemList = items, .ProductData = product});
    PopupManager::EnterPopup<StoreOpenBoxItemListPopup>();
    RedDotManager::ChangeRedDot(eRedDotType::InventoryUI, true);

    // The value call throws for a product that is no box; PurchaseEquipBox is reached just for
    // products where BoxOf found one.
    const BoxProduct box = ShopDataModel::BoxOf(product.ProductKey).value();
    QuestDataModel& quests = Models::Quests();
    // The free box is left out of the buying quest but still counts as opened below. For other
    // boxes each item counts, so a box that gives 10 items adds 10.
    if (product.ProductKey != eProductKey::shop_etc_freebox)
        quests.QuestAdmin().CheckBuyItemQuest(static_cast<int>(items.size()));
    quests.QuestAdmin().AddBox(box.ItemCode, box.DrawCount);
    quests.UpdateOpenEquipBoxQuestData(items);

    // A free opening restarts the timer from the time in the reply. FreeTimer has a value here,
    // because OnClickBtnPurchase lets a free request through just when IsFreeNow found one.
    if (isFree)
        RewardTimes().SetCurrRewardTime(box.FreeTimer.value(), packet.LastRewardTime);
}

void OnAdReward(eRewardTimeID timer, const RewardByCountPacket& packet)
{
    // The timer restarts from the time in the reply, so the wait follows the backend's record of
    // the claim.
    RewardTimes().SetCurrRewardTime(timer, packet.LastRewardTime);
    // The reply holds totals while the popup shows gains, so the old balances must be read before
    // SetWallet. With 1,000 gold held and 1,500 in the reply the gain is 500; after SetWallet it
    // would come out as 0.
    const InitLobbyRewardCheckPopupMsg gains{.Gold = packet.Gold - Models::User().GetWealth(eWealthID::Gold),
                                             .Dia = packet.Dia - Models::User().GetWealth(eWealthID::Diamond)};
    SetWallet(packet.Gold, packet.Dia);
    Message::Send(gains);
    PopupManager::EnterPopup<LobbyRewardCheckPopup>();
    AnalyticsManager::LogEvent(timer == eRewardTimeID::StoreDiaRewardAd ? eEventID::ad_reward_store_gembox
                                                                        : eEventID::ad_reward_store_goldbox);
}

// Finds what the current hero wears in the same place, for comparison in the info popup. Armour is
// matched by its kind, and categories other than weapon and armour give null.
EquipItemPtr WornCounterpart(const EquipItemData& item)
{
    switch (ItemDataModel::ItemCodeToCategory(item.Code)) {
    case eItemCategory::Weapon: return Models::CurrentHero().WeaponData;
    case eItemCategory::Armor: return Models::CurrentHero().GetArmorItem(ItemDataModel::ItemCodeToArmorKind(item.Code));
    default: return nullptr;
    }
}

// Returns a reference into the user's data, so the same function tests ownership and records a
// purchase. Any kind but Premium maps to the second flag, so callers must rule out other kinds
// first.
bool& OwnsPass(eBattlepassKind kind)
{
    UserInfoData& info = Models::User().UserInfo();
    return kind == eBattlepassKind::Premium ? info.IsBuyBattlepass : info.IsBuyAwakenigpass;
}

} // namespace

// Turns the requests of the store's buttons into purchases, and their results into changes of the models.
class LobbyStoreController final : public AController {
    void AddUIList() override { _uiList.Add<LobbyStoreUI>(); }
    void AddPopupList() override
    {
        _popupList.Add<PurchaseCheckPopup, StoreOpenBoxItemListPopup, StoreItemInfoPopup>();
    }

    void AddMessage() override
    {
        Listen(&LobbyStoreController::OnClickBtnProductMain, &LobbyStoreController::OnClickBtnChangeCharacter,
               &LobbyStoreController::OnClickBtnPurchase, &LobbyStoreController::OnClickRePurchaseBtn,
               &LobbyStoreController::OnClickStoreItemListPopupCloseBtn,
               &LobbyStoreController::OnClickStoreEquipItemSlotBtn, &LobbyStoreController::OnClickBtnBattlepass);
    }

    void OnEnter() override
    {
        // LobbyStoreUI takes its current tab from this message and opens that tab in its own
        // OnEnter, so the message has to come before EnterUI.
        Message::Send(InitStoreUIMsg{.TabType = Models::Game().StoreTabType,
                                     .IsBuyBattlepass = Models::User().UserInfo().IsBuyBattlepass});
        UIManager::EnterUI<LobbyStoreUI>();
    }

    void OnExit() override { UIManager::ExitUI<LobbyStoreUI>(); }

    void OnClickBtnProductMain(const ClickBtnProductMainMsg& msg)
    {
        SoundManager::PlaySound2D(eSoundName::Btn_Ok);
        // Products paid for by advertisement skip the confirmation popup, and their timer is
        // checked in ShowAdProduct instead.
        if (msg.ProductData.PurchaseID == ePurchaseID::AD)
            return ShowAdProduct(msg.ProductData.ProductKey);
        if (Products::IsOwnedHero(msg.ProductData.ProductKey))
            return ShowOwned();
        Message::Send(InitPurchaseCheckPopupMsg{.ProductData = msg.ProductData, .IsFree = msg.IsFree});
        PopupManager::EnterPopup<PurchaseCheckPopup>();
    }

    // The current hero is changed in the character panel, never from the store.
    void OnClickBtnChangeCharacter(const ClickBtnChangeCharacterMsg&) {}

    void ShowAdProduct(eProductKey key)
    {
        // Any key but shop_dia_ad is treated as the gold offer, for the timer here and for the
        // kind of advertisement below.
        const bool isDiamonds = key == eProductKey::shop_dia_ad;
        const eRewardTimeID timer = isDiamonds ? eRewardTimeID::StoreDiaRewardAd : eRewardTimeID::StoreGoldRewardAd;
        // While the timer still runs the click has no effect, and no advertisement is requested.
        if (!RewardTimes().CheckRewardCooltime(timer).IsReady)
            return;
        // The claim is handed on with the advertisement and not made here. It holds copies of the
        // key and the timer, since it may run after this method has returned.
        const auto claim = [this, key, timer] {
            BackendManager::Instance()->GetRewardByAdShopItem(
                EnumName(key), UnlessFailed(*this, std::bind_front(OnAdReward, timer), NotBought));
        };
        AdsManager::ShowRewardedAD(isDiamonds ? eRewardedAdType::StoreDiaAds : eRewardedAdType::StoreGoldAds,
                                   Guard(claim));
    }

    // Runs the local checks in turn and sends at most one request. The first check that fails ends
    // the purchase, so the backend is not asked for something the client already knows to be
    // impossible. A repeat purchase from the box popup arrives here too, without passing through
    // the confirmation popup.
    void OnClickBtnPurchase(const ClickBtnPurchaseMsg& msg)
    {
        SoundManager::PlaySound2D(eSoundName::Btn_Ok);
        PopupManager::ExitPopup<PurchaseCheckPopup>();
        const ProductData& product = msg.ProductData;
        const eProductKey key = product.ProductKey;
        // The player agreed to take it for nothing, so it must not be charged for instead.
        if (msg.IsFree && !IsFreeNow(key))
            return ShowFailureAlert(NotBought);
        // Tested again although the product click tested it, since this message can also come by
        // another way.
        if (Products::IsOwnedHero(key))
            return ShowOwned();
        // A free box skips the balance check; otherwise a player with too little money could not
        // take it.
        if (!msg.IsFree && !CanAfford(product, msg.PurchaseCnt))
            return ShowAlert(eAlertID::Failed, Util::GetLocalizingText("alertlog_none_enoughwealth"));
        // Advertisement products are claimed through ShowAdProduct and must not reach the
        // purchases below.
        if (key == eProductKey::shop_dia_ad || key == eProductKey::shop_gold_ad)
            return;
        // Boxes leave before the switch, which has no case for them and would choose a request by
        // store type alone.
        if (const auto box = ShopDataModel::BoxOf(key))
            return PurchaseEquipBox(product, *box, msg.IsFree);

        BackendManager& backend = *BackendManager::Instance();
        switch (product.StoreType) {
        case eStoreType::Gold:
        case eStoreType::Diamond:
            return backend.PurchaseWealth(EnumName(key), BehindOverlay(*this, OnPurchaseWealth, NotBought));
        case eStoreType::Character:
            return backend.PurchaseCharacter(EnumName(key), BehindOverlay(*this, OnPurchaseCharacter, NotBought));
        // The remaining store types are bought as general items, the one request here that carries
        // a count.
        default:
            return backend.PurchaseGeneralItem(EnumName(key), msg.PurchaseCnt,
                                               BehindOverlay(*this, OnPurchaseGeneralItem, NotBought));
        }
    }

    void PurchaseEquipBox(const ProductData& product, const BoxProduct& box, bool isFree)
    {
        // Tested before the request, so a full inventory ends the purchase before anything is
        // paid.
        if (Models::User().IsFullInventory(ItemDataModel::ItemCodeToNumber(box.ItemCode), 1))
            return ShowAlert(eAlertID::InventoryMax, Util::GetLocalizingText("alertlog_inventorymax"));
        // The captures are copies because product and box are references that may be gone when the
        // reply arrives. The inner Callback copies the packet for the same reason, as the opening
        // scene may run it later.
        const auto open = [=](const PurchasePacket& packet) {
            std::vector<BoxDrawData> draws;
            draws.reserve(packet.ArrEquipItem.size());
            for (const EquipItemDB& row : packet.ArrEquipItem)
                draws.push_back({.ItemCode = row.ItemCode});
            // The draw list holds item codes alone, enough to name what was drawn; the full rows
            // stay in the packet for the Callback.
            Message::Send(OpenBoxDirectionMsg{.ItemCode = box.ItemCode,
                                              .Callback = [=] { OnPurchaseEquipBox(product, isFree, packet); },
                                              .DrawList = std::move(draws)});
        };
        BackendManager::Instance()->PurchaseEquipBox(product.ProductKey, isFree, BehindOverlay(*this, open, NotBought));
    }

    void OnClickRePurchaseBtn(const ClickRePurchaseBtnMsg& msg)
    {
        SoundManager::PlaySound2D(eSoundName::Btn_Ok);
        // Goes back through OnClickBtnPurchase and its checks. IsFree and PurchaseCnt are not set,
        // so they keep the message's defaults.
        Message::Send(ClickBtnPurchaseMsg{.ProductData = msg.ProductData});
        PopupManager::ExitPopup<StoreOpenBoxItemListPopup>();
    }

    void OnClickStoreItemListPopupCloseBtn(const ClickStoreItemListPopupCloseBtnMsg&)
    {
        PopupManager::ExitPopup<StoreOpenBoxItemListPopup>();
    }

    void OnClickStoreEquipItemSlotBtn(const ClickStoreEquipItemSlotBtnMsg& msg)
    {
        SoundManager::PlaySound2D(eSoundName::Btn_Ok);
        Message::Send(InitStoreItemInfoPopupMsg{.SelectEquipItemData = msg.EquipItem,
                                                .WearEquipItemData = WornCounterpart(*msg.EquipItem)});
        PopupManager::EnterPopup<StoreItemInfoPopup>();
    }

    void OnClickBtnBattlepass(const ClickBtnBattlepassMsg& msg)
    {
        SoundManager::PlaySound2D(eSoundName::Btn_Ok);
        const eBattlepassKind kind = msg.BattlepassKind;
        // Other kinds stop here, because OwnsPass would take them for the awakening pass.
        if (kind != eBattlepassKind::Premium && kind != eBattlepassKind::Awakening)
            return;
        // With a pass already owned, the same button opens the battle pass instead of buying.
        if (OwnsPass(kind))
            return Message::Send(OpenBattlepassMsg{});
        // The overlay is lifted at once: the pass is bought in the background, as an advertisement is watched.
        SetActiveLoading(true);
        BackendManager::Instance()->PurchaseBattlepass(kind, UnlessFailed(
                                                                 *this,
                                                                 [kind](const BackendPacket&) {
                                                                     // Set in the success handler alone, and before the
                                                                     // red dot update, so that the update can see the new
                                                                     // ownership.
                                                                     OwnsPass(kind) = true;
                                                                     RedDotManager::UpdateBattlePassRedDot();
                                                                 },
                                                                 NotBought));
        SetActiveLoading(false);
    }
};

VELK_COMPONENT(LobbyStoreController);

} // namespace Velk::Mobile
