/*
 * Opens boxes and reinforces, sells, dismantles and crafts equipment. Each method first works out
 * the result in memory, with random rolls where needed, then puts what is gained and what is paid
 * into one Transaction, so neither is stored without the other. The packet handed to the write
 * carries the result to the caller's completion. Equipment draws need the table IDs from
 * LoadProbabilityList, and prices and values come from the admins that BackendManager::Load fills.
 */
#include "backend/gateway/BackendFunction.h"

#include "data/Models.h"

namespace Velk::Mobile {
namespace {

void OpenWealthBoxes(const RewardAdmin& rewards, eWealthID wealth, int total, int boxCode, int count,
                     Completion<OpenWealthBoxPacket> completion)
{
    OpenWealthBoxPacket packet;
    // Refers to the packet field for this wealth, so the loop below adds to the packet directly.
    int& gained = wealth == eWealthID::Gold ? packet.AddGold : packet.AddDia;
    // Every box is rolled on its own. A count of 0 gains nothing.
    for (int box = 0; box < count; ++box)
        gained += rewards.GetWealth(boxCode);

    Transaction transaction;
    transaction.SubGeneralItemCount(boxCode, count);
    // The wealth's name doubles as the column name. The new balance is written outright from the
    // caller's total: 500 with rolls of 30 and 20 stores 550, while the packet reports the gain of
    // 50.
    transaction.UpdateUser({{EnumName(wealth), total + gained}});
    BackendFunction::TransactionWriteAsync(transaction, packet, std::move(completion));
}

} // namespace

void BackendManager::OpenEquipBox(int boxCode, int boxNumber, int count, Completion<OpenBoxPacket> completion)
{
    // Spends as many boxes as it draws pieces.
    OpenEquipBoxes(boxCode, boxNumber, count, count, std::move(completion));
}

void BackendManager::OpenEquipBoxX10(int boxCode, int boxNumber, Completion<OpenBoxPacket> completion)
{
    // Spends a single box for ten pieces.
    OpenEquipBoxes(boxCode, boxNumber, 1, 10, std::move(completion));
}

void BackendManager::OpenEquipBoxes(int boxCode, int boxNumber, int boxCount, int drawCount,
                                    Completion<OpenBoxPacket> completion)
{
    const std::optional<std::vector<EquipItemDB>> items =
        DrawEquipItems(BackendFunction::GetChartName(boxNumber), drawCount);
    // The draw comes before any write, so a failed one costs the player no box.
    if (!items)
        return Refuse(completion, FailedDraw);
    Transaction transaction;
    for (const EquipItemDB& item : *items)
        transaction.Add(InsertEquipDB(item));
    transaction.SubGeneralItemCount(boxCode, boxCount);
    _bFunc->TransactionWriteAsync(transaction, {.ItemList = *items}, std::move(completion));
}

void BackendManager::OpenGoldBox(int gold, int boxCode, int count, Completion<OpenWealthBoxPacket> completion)
{
    OpenWealthBoxes(_rewardAdmin, eWealthID::Gold, gold, boxCode, count, std::move(completion));
}

void BackendManager::OpenDiaBox(int diamonds, int boxCode, int count, Completion<OpenWealthBoxPacket> completion)
{
    OpenWealthBoxes(_rewardAdmin, eWealthID::Diamond, diamonds, boxCode, count, std::move(completion));
}

void BackendManager::OpenCraftingBox(int boxCode, int count, Completion<OpenCraftingBoxPacket> completion)
{
    OpenCraftingBoxPacket packet;
    // A new ingredient starts at 0 and repeated ones add up: rolls of A, B and A give A 2 and B 1,
    // which then need only one count change for each ingredient.
    for (int box = 0; box < count; ++box)
        ++packet.ItemCountDic[RewardAdmin::GetCraftingIngredient()];

    Transaction transaction;
    for (const auto& [itemCode, gained] : packet.ItemCountDic)
        transaction.AddGeneralItemCount(itemCode, gained);
    transaction.SubGeneralItemCount(boxCode, count);
    _bFunc->TransactionWriteAsync(transaction, packet, std::move(completion));
}

void BackendManager::Reinforce(const EquipItemData& item, Completion<ReinforcePacket> completion)
{
    // The cost is looked up by the present count and the value by the next one: going from 4 to 5
    // takes the stones listed for 4 and gives the value listed for 5. The gold below also goes by
    // the present count.
    ReinforcePacket packet{.SubStoneCount = _itemAdmin.GetRainforceNeedStoneData(item.Code, item.ReinforceCount),
                           .ReinforceCnt = item.ReinforceCount + 1,
                           .ReinforceValue = _itemAdmin.GetNextReinforceValue(item.Code, item.ReinforceCount + 1)};
    Transaction transaction;
    transaction.Update<EquipItemDB>(
        ByGUID(item.GUID), {{"ReinforceCount", packet.ReinforceCnt}, {"ReinforceValue", packet.ReinforceValue}});
    transaction.SubGeneralItemCount(Constants::STONE_CODE, packet.SubStoneCount);
    // The remaining packet field comes from SubWealth's result, so the packet is complete only
    // after this step and must not be sent earlier.
    packet.NextGold =
        transaction.SubWealth(eWealthID::Gold, _itemAdmin.GetRainforceNeedGoldData(item.Code, item.ReinforceCount));
    _bFunc->TransactionWriteAsync(transaction, packet, std::move(completion));
}

// The pieces are priced from their stored rows, so one that is already gone fails the whole sale.
void BackendManager::SellEquipItemProcess(std::span<const std::string> guids,
                                          Completion<SellEquipItemPacket> completion)
{
    std::optional<UserDB> user = _bFunc->GetRowFromDB<UserDB>();
    const std::optional<std::vector<EquipItemDB>> items = _bFunc->GetEquipItems(guids);
    // Refuses before anything is queued for deletion, so either all the pieces are sold or none.
    if (!user || !items)
        return Refuse(completion, UnreadableRow);

    Transaction transaction;
    for (const EquipItemDB& item : *items) {
        // The prices add up on one copy of the user, which is written once after the loop. With
        // 100 gold and prices of 30 and 20 the packet reports 150, the new balance and not the
        // proceeds.
        user->Gold += _itemAdmin.GetGoldToSell(item.ItemCode, item.ReinforceCount);
        transaction.Delete<EquipItemDB>(ByGUID(item.GUID));
    }
    transaction.Update(*user);
    _bFunc->TransactionWriteAsync(transaction, {.Gold = user->Gold}, std::move(completion));
}

void BackendManager::DismantleEquipItem(std::span<const EquipItemPtr> items, int stones, int abrasives,
                                        Completion<DismantleEquipItemPacket> completion)
{
    Transaction transaction;
    // The yields are passed in by the caller; only the GUIDs of the pieces are used here.
    for (const EquipItemPtr& item : items)
        transaction.Delete<EquipItemDB>(ByGUID(item->GUID));
    DismantleEquipItemPacket packet;
    // A yield of zero adds no change to the transaction and leaves its count in the packet at the
    // default.
    if (stones > 0)
        packet.ReinforceStoneCount = transaction.AddGeneralItemCount(Constants::STONE_CODE, stones);
    if (abrasives > 0)
        packet.AbrasiveCount = transaction.AddGeneralItemCount(Constants::ABRASIVE, abrasives);
    _bFunc->TransactionWriteAsync(transaction, packet, std::move(completion));
}

void BackendManager::CraftingAccessories(eAccessoriesKind kind, int count,
                                         Completion<CraftingAccessoriesPacket> completion)
{
    constexpr const char* NothingMade = "CreateItem Faile";
    const std::optional<int> blueprint = BlueprintOf(kind);
    // A kind without a blueprint can't be crafted, and a count below 1 would otherwise lead to a
    // write that makes nothing.
    if (count <= 0 || !blueprint)
        return Refuse(completion, NothingMade);

    CraftingAccessoriesPacket packet;
    Transaction transaction;
    // The item code is rolled anew for each piece, so one order can give different accessories.
    // The piece is placed in the packet and inserted from there, which keeps both the same.
    for (int made = 0; made < count; ++made)
        transaction.Add(InsertEquipDB(packet.AccessoriesItemList.emplace_back(
            CreateEquipItem(ItemAdmin::CreateAccessoriesItemCode(kind), false))));
    packet.BlueprintCnt = transaction.SubGeneralItemCount(*blueprint, count);
    packet.AccessoriesIngredientCnt = transaction.SubGeneralItemCount(Constants::ACCESSORIES_INGREDIENT, count);
    // Costs grow with the order: 3 pieces take 3 blueprints, 3 ingredients, and 3 times the
    // abrasive and gold of a single one.
    packet.AbrasiveCnt = transaction.SubGeneralItemCount(Constants::ABRASIVE, count * Constants::CraftingAbrasive);
    packet.Gold = transaction.SubWealth(eWealthID::Gold, count * Constants::CraftingGold);
    // Wraps the completion so that a failed write gives the same reason as an order refused above;
    // the backend's own status doesn't reach the caller.
    _bFunc->TransactionWriteAsync<CraftingAccessoriesPacket>(transaction, packet, [completion](const auto& stored) {
        stored.IsSuccess() ? CallIfSet(completion, stored) : Refuse(completion, NothingMade);
    });
}

} // namespace Velk::Mobile
