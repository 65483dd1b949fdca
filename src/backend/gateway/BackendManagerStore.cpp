/*
 * Handles purchases and stamina. PlaceOrder reads the player's row, checks the product and takes
 * the payment in that copy; the purchase method then adds the goods to the resulting Order, and
 * Commit stores everything. Nothing has reached the service before that write, so a method may
 * still refuse after the order is placed. Free boxes and shop advertisements also stamp a time in
 * the RewardTimeDB row. Inventory slots, battle passes and stamina do without an Order and write
 * their own rows or columns.
 */
#include "backend/gateway/BackendFunction.h"

#include "data/Util.h"
#include "data/rewards/RewardTimeDataModel.h"
#include "data/rewards/ShopDataModel.h"

namespace Velk::Mobile {
namespace {

constexpr const char* OrderRefused = "The product cannot be bought";

} // namespace

// A product that has been paid for in the player's row, and what is to be stored along with that row.
struct BackendManager::Order {
    // Changes the record only, so it must run before User is reported or stored. Does nothing when
    // the reward is not a currency.
    void GrantWealth()
    {
        if (const std::optional<eWealthID> currency = Reward.Currency())
            (currency == eWealthID::Gold ? User.Gold : User.Diamond) += Shop.RewardCount;
    }

    // The packet's totals are taken from User, so changes to that row must be made before this
    // call.
    void Commit(Completion<PurchasePacket> completion)
    {
        Packet.Gold = User.Gold;
        Packet.Diamond = User.Diamond;
        // Gold or gems alone change only the player's row.
        if (Writes.Request().Entries.empty())
            return BackendFunction::UpdateDBAsync(User, Packet, std::move(completion));
        // Added after the check above, which would otherwise never find the list empty.
        Writes.Update(User);
        BackendFunction::TransactionWriteAsync(Writes, Packet, std::move(completion));
    }

    UserDB User;
    PurchaseAdmin::ShopData Shop;
    Mobile::RewardAdmin::RewardCodeData Reward;
    PurchasePacket Packet;
    Transaction Writes;
};

std::optional<BackendManager::Order> BackendManager::PlaceOrder(std::string_view productKey, int paidCount) const
{
    std::optional<UserDB> user = _bFunc->GetRowFromDB<UserDB>();
    const std::optional<PurchaseAdmin::ShopData> shop = _purchaseAdmin.GetShopData(productKey);
    if (!user || !shop || !CheckPurchaseID(*user, *shop, paidCount))
        return std::nullopt;
    // The row is copied after CheckPurchaseID, so the payment taken from it is part of the order.
    return Order{
        *user, *shop, _rewardAdmin.GetRewardCodeData(shop->RewardCode), {.ProductKey = std::string(productKey)}};
}

void BackendManager::PurchaseWealth(std::string_view productKey, Completion<PurchasePacket> completion)
{
    std::optional<Order> order = PlaceOrder(productKey, 1);
    if (!order)
        return Refuse(completion, OrderRefused);
    order->GrantWealth();
    order->Commit(std::move(completion));
}

void BackendManager::PurchaseGeneralItem(std::string_view productKey, int count, Completion<PurchasePacket> completion)
{
    std::optional<Order> order = count > 0 ? PlaceOrder(productKey, count) : std::nullopt;
    if (!order)
        return Refuse(completion, OrderRefused);
    PurchasePacket& packet = order->Packet;
    packet.GeneralItemCode = order->Reward.ReferenceCode;
    // A count of 3 with a RewardCount of 10 gives 30 items, while PlaceOrder was given the 3 as
    // the number to pay for.
    packet.GeneralItemCount = count * order->Shop.RewardCount;
    order->Writes.AddGeneralItemCount(packet.GeneralItemCode, packet.GeneralItemCount);
    order->Commit(std::move(completion));
}

void BackendManager::PurchaseEquipBox(eProductKey productKey, bool isFree, Completion<PurchasePacket> completion)
{
    // A free box still goes through PlaceOrder, with 0 as the paid count.
    std::optional<Order> order = PlaceOrder(EnumName(productKey), isFree ? 0 : 1);
    if (!order)
        return Refuse(completion, OrderRefused);
    if (isFree) {
        std::optional<RewardTimeDB> times = _bFunc->GetRowFromDB<RewardTimeDB>();
        if (!times)
            return Refuse(completion, UnreadableRow);
        // The column is picked by the product's free timer and gets the same text as the packet. A
        // product without such a timer leaves the times as they were read.
        if (const std::optional<BoxProduct> box = ShopDataModel::BoxOf(productKey); box && box->FreeTimer)
            order->Packet.LastRewardTime = *times.*RewardTimeDataModel::ColumnOf(*box->FreeTimer) =
                                               GetNowDateToString();
        order->Writes.Update(*times);
    }

    const BackendFunction::BoxDraws draws = BackendFunction::GetBoxDraws(order->Shop.RewardCode);
    const std::optional<std::vector<EquipItemDB>> items = DrawEquipItems(draws.Table, draws.Count);
    // Refusing here costs the player nothing, since the payment exists only in the order.
    if (!items)
        return Refuse(completion, FailedDraw);
    // The loop runs over the packet's own copy, so the pieces reported are the ones inserted.
    for (const EquipItemDB& item : order->Packet.ArrEquipItem = *items)
        order->Writes.Add(InsertEquipDB(item));
    order->Commit(std::move(completion));
}

void BackendManager::PurchaseCharacter(std::string_view productKey, Completion<PurchasePacket> completion)
{
    std::optional<Order> order = PlaceOrder(productKey, 1);
    if (!order)
        return Refuse(completion, OrderRefused);
    const CharacterPacket& hero = order->Packet.CharacterPacket = CreateCharacter(order->Reward.ReferenceCode);
    order->Writes.Add(CreateTransactionValuesFromCharacter(hero));
    // Has to happen before Commit, which writes the player's row together with the hero's own
    // rows.
    order->User.CharacterList = Util::AddGUID(order->User.CharacterList, hero.Character.GUID);
    order->Commit(std::move(completion));
}

void BackendManager::GetRewardByAdShopItem(std::string_view productKey, Completion<RewardByCountPacket> completion)
{
    std::optional<RewardTimeDB> times = _bFunc->GetRowFromDB<RewardTimeDB>();
    std::optional<Order> order = times ? PlaceOrder(productKey, 1) : std::nullopt;
    if (!order)
        return Refuse(completion, OrderRefused);

    order->GrantWealth();
    RewardByCountPacket packet{.Gold = order->User.Gold, .Dia = order->User.Diamond};
    if (const std::optional<eWealthID> currency = order->Reward.Currency()) {
        // A reference to the column for this currency, so one assignment below sets both the row
        // and the packet.
        std::string& stamp =
            currency == eWealthID::Gold ? times->StoreGoldRewardAdDateTime : times->StoreDiaRewardAdDateTime;
        packet.LastRewardTime = stamp = GetNowDateToString();
    }
    // The answer is a RewardByCountPacket, not the order's own packet, so the player's row is
    // queued here instead of through Commit.
    order->Writes.Update(order->User);
    order->Writes.Update(*times);
    _bFunc->TransactionWriteAsync(order->Writes, packet, std::move(completion));
}

void BackendManager::AddInventorySlot(int steps, Completion<AddInventorySlotPacket> completion)
{
    std::optional<UserDB> user = _bFunc->GetRowFromDB<UserDB>();
    if (!user)
        return Refuse(completion, UnreadableRow);
    // Fixed before the loop, because the loop raises the slot count. With a base of 30, 5 slots
    // per purchase and 40 slots held, the first step is 2, and buying two steps covers 2 and 3.
    const int firstStep = (user->InventorySlotCount - Constants::BASE_SLOT_CNT) / Constants::SlotsPerPurchase;
    for (int step = firstStep; step < firstStep + steps; ++step) {
        const PurchaseAdmin::AddSlotData offer = PurchaseAdmin::GetAddSlotData(step);
        user->Diamond -= offer.Price;
        user->InventorySlotCount += offer.Count;
    }
    _bFunc->UpdateDBAsync(*user, {.TotalDia = user->Diamond, .TotalSlotCount = user->InventorySlotCount},
                          std::move(completion));
}

void BackendManager::PurchaseBattlepass(eBattlepassKind kind, Completion<> completion)
{
    // Only these two kinds have a purchase flag to set. No price is taken in this method.
    if (kind != eBattlepassKind::Premium && kind != eBattlepassKind::Awakening)
        return Refuse(completion, OrderRefused);
    Transaction transaction;
    transaction.UpdateUser({{kind == eBattlepassKind::Premium ? "IsBuyBattlepass" : "IsBuyAwakenigpass", true}});
    _bFunc->TransactionWriteAsync(transaction, {}, std::move(completion));
}

// Reports through its return value, not a completion. Without isUpdateTime the stored
// StaminaDateTime stays as it is.
bool BackendManager::SetStamina(int stamina, bool isUpdateTime)
{
    Transaction transaction;
    transaction.UpdateUser({{"Stamina", stamina}});
    if (isUpdateTime)
        transaction.Update<RewardTimeDB>(OnlyRow(), {{"StaminaDateTime", GetNowDateToString()}});
    return _bFunc->TransactionWrite(transaction);
}

// The new balance comes from the figure the caller passes, not from a row read here: at a price of
// 20, 100 before is stored as 80.
bool BackendManager::PurchaseStaminaDefault(int stamina, int diamondsBefore)
{
    return _bFunc->UpdateDB<UserDB>(
        OnlyRow(), {{"Stamina", stamina}, {"Diamond", diamondsBefore - Constants::StaminaRefillPrice}});
}

// Stamps StaminaAdDateTime and leaves the StaminaDateTime that SetStamina writes alone.
bool BackendManager::PurchaseStaminaAD(int stamina)
{
    Transaction transaction;
    transaction.Update<RewardTimeDB>(OnlyRow(), {{"StaminaAdDateTime", GetNowDateToString()}});
    transaction.UpdateUser({{"Stamina", stamina}});
    return _bFunc->TransactionWrite(transaction);
}

// An unreadable row gives the StaminaDateTime of a default record.
std::string BackendManager::GetStaminaDateTime()
{
    return _bFunc->GetRowFromDB<RewardTimeDB>().value_or(RewardTimeDB()).StaminaDateTime;
}

} // namespace Velk::Mobile
