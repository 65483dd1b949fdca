/*
 * Carries the blacksmith's orders from the screen to the backend and applies the answers to the
 * player's data. A clicked piece is only priced, and its yields go back to the screen. Selling,
 * dismantling and crafting each send a request and change the bag and the wealth in the callback
 * that handles the answer. That callback then refreshes the tab, so the data must be changed
 * before the refresh. Crafting puts a cut scene between the answer and the change.
 */
#include "backend/BackendManager.h"
#include "backend/Requests.h"
#include "core/Messages.h"
#include "core/badges/RedDotManager.h"
#include "core/elements/AController.h"
#include "core/sound/SoundManager.h"
#include "data/Models.h"
#include "data/items/BlackSmithDataModel.h"
#include "lobby/cutscenes/Messages.h"
#include "lobby/rewards/LobbyRewardCheckPopup.h"
#include "roster/blacksmith/Messages.h"
#include "roster/items/Messages.h"

class LobbyBlacksmithUI;

namespace {

void RemoveFromBag(std::span<const EquipItemPtr> pieces)
{
    for (const EquipItemPtr& piece : pieces)
        Models::User().RemoveEquipItem(piece->Categroy, piece->GUID);
}

// Brings a stack to the total that the backend reports, by way of calls that take differences.
// Holding 12 with a total of 9 removes 3, a total of 15 adds 3, and an equal total does nothing.
void SetStackCount(int code, int total)
{
    UserDataModel& user = Models::User();
    const int held = user.GetGeneralItemCount(code);
    if (total < held)
        user.SubGeneralItem(code, held - total);
    else if (total > held)
        user.AddGeneralItem(Models::Items().CreateGeneralItem(code, total - held));
}

} // namespace

// Runs the blacksmith's three trades: selling, dismantling and crafting.
class LobbyBlacksmithController final : public AController {
    using Self = LobbyBlacksmithController;

    void AddUIList() override { _uiList.Add<LobbyBlacksmithUI>(); }

    void AddMessage() override
    {
        Listen(&Self::OnClickEquipItemSlot, &Self::OnSellItem, &Self::OnDismantleItem, &Self::OnClickBtnCrafting);
    }

    void OnEnter() override { UIManager::EnterUI<LobbyBlacksmithUI>(); }

    void OnExit() override
    {
        UIManager::ExitUI<LobbyBlacksmithUI>();
        // Forgets the selected piece, which the list would otherwise mark again on the next visit.
        DataModelManager::Require<BlackSmithDataModel>().Unselect();
    }

    static void UpdateLobbyBlacksmithUI(eToggleCategory category)
    {
        Message::Send(UpdateLobbyBlacksmithUIMsg{.UpdateCategory = category});
    }

    void OnClickEquipItemSlot(const ClickEquipItemSlotMsg& msg)
    {
        SoundManager::PlaySound2D(eSoundName::Btn_Ok);
        const EquipItemData& piece = *msg.EquipItemData;
        const ItemDataModel& items = Models::Items();
        SetTextSellOrDisassemblyMsg yields{.EquipItemData = msg.EquipItemData,
                                           .Gold = items.GetSellToGold(piece.Code, piece.ReinforceCount)};
        // Accessories turn into abrasive and are looked up with a reinforcement of 0; other pieces
        // turn into stones by their real reinforcement. The yield that does not apply keeps its
        // default.
        if (piece.Categroy == eItemCategory::Accessories)
            yields.Abrasive = items.GetDisassemblyToStone(piece.Code, 0);
        else
            yields.Stone = items.GetDisassemblyToStone(piece.Code, piece.ReinforceCount);
        Message::Send(yields);
    }

    void OnSellItem(const SellItemMsg& msg)
    {
        SoundManager::PlaySound2D(eSoundName::Btn_Ok);
        std::vector<std::string> guids;
        guids.reserve(msg.EquipItemDataList.size());
        for (const EquipItemPtr& piece : msg.EquipItemDataList)
            guids.push_back(piece->GUID);
        // The pieces are copied into the callback, since the message need not exist any longer
        // when the answer arrives. The request itself carries only their GUIDs.
        const auto onSold = [pieces = msg.EquipItemDataList](const SellEquipItemPacket& packet) {
            OnSold(pieces, packet.Gold);
        };
        BackendManager::Instance()->SellEquipItemProcess(guids, BehindOverlay(*this, onSold));
    }

    static void OnSold(std::span<const EquipItemPtr> pieces, int newGold)
    {
        RemoveFromBag(pieces);
        // The answer holds the new total, so the gain must be taken before the wealth is
        // overwritten: 1'200 held and 1'500 reported show a reward of 300.
        const int earned = newGold - Models::User().GetWealth(eWealthID::Gold);
        Models::User().SetWealth(eWealthID::Gold, newGold, true);
        SoundManager::PlaySound2D(eSoundName::Btn_Sell);
        UpdateLobbyBlacksmithUI(eToggleCategory::SellOrDismantle);
        LobbyRewardCheckPopup::Show({.Gold = earned});
        // The quest counts the pieces sold, not the gold.
        Models::Quests().UpdateSellQuestData(static_cast<int>(pieces.size()));
    }

    void OnDismantleItem(const DismantleItemMsg& msg)
    {
        SoundManager::PlaySound2D(eSoundName::Btn_Ok);
        // Nothing is read from the answer; the bag is credited with the amounts of the order,
        // which is why the whole message is copied.
        const auto onDismantled = [msg](const DismantleEquipItemPacket&) { OnDismantled(msg); };
        BackendManager::Instance()->DismantleEquipItem(msg.EquipItemDataList, msg.TotalReinforceStone,
                                                       msg.TotalAbrasive, BehindOverlay(*this, onDismantled));
    }

    static void OnDismantled(const DismantleItemMsg& order)
    {
        RemoveFromBag(order.EquipItemDataList);
        std::vector<RewardCheckData> yields{{Constants::STONE_CODE, order.TotalReinforceStone},
                                            {Constants::ABRASIVE, order.TotalAbrasive}};
        // Drops empty yields before the bag and the reward popup use the list: 0 stones and 4
        // abrasive leave only the abrasive.
        std::erase_if(yields, [](const RewardCheckData& yield) { return yield.Cnt <= 0; });
        for (const auto& [code, count] : yields)
            Models::User().AddGeneralItem(Models::Items().CreateGeneralItem(code, count));
        SoundManager::PlaySound2D(eSoundName::Btn_Dismantle);
        UpdateLobbyBlacksmithUI(eToggleCategory::SellOrDismantle);
        LobbyRewardCheckPopup::Show({.AddRewardList = yields});
        Models::Quests().UpdateDisassemblyQuestData(static_cast<int>(order.EquipItemDataList.size()));
    }

    void OnClickBtnCrafting(const ClickBtnCraftingMsg& msg)
    {
        // Each piece takes one blueprint, so their number is also the number of places needed in
        // the bag. Without room, no request is sent.
        if (!Models::User().IsEnoughInventoryCapacity(msg.BlueprintCount))
            return;
        const auto playCutScene = [kind = msg.AccessoriesKind](const CraftingAccessoriesPacket& packet) {
            // The answer waits inside the callback, so the bag and the gold stay as they were
            // until the cut scene runs it. Kind and packet are copied for that reason.
            Message::Send(CraftingDirectionMsg{.Callback = [kind, packet] { OnCrafting(kind, packet); }});
        };
        // Only the kind and the count are sent. The costs in the message are not used, as the
        // answer reports what is left.
        BackendManager::Instance()->CraftingAccessories(msg.AccessoriesKind, msg.BlueprintCount,
                                                        BehindOverlay(*this, playCutScene));
    }

    static void OnCrafting(eAccessoriesKind kind, const CraftingAccessoriesPacket& packet)
    {
        // The value exists for orders from the crafting panel, whose button stays disabled for a
        // kind without a blueprint. An empty one would throw here.
        SetStackCount(BlueprintOf(kind).value(), packet.BlueprintCnt);
        SetStackCount(Constants::ACCESSORIES_INGREDIENT, packet.AccessoriesIngredientCnt);
        SetStackCount(Constants::ABRASIVE, packet.AbrasiveCnt);
        Models::User().SetWealth(eWealthID::Gold, packet.Gold, true);

        InitGetItemListPopupMsg crafted;
        // The new piece goes into the popup's message and the bag in one step, so both get the
        // item made from the same row.
        for (const EquipItemDB& row : packet.AccessoriesItemList)
            Models::User().AddEquipItem(crafted.EquipItemList.emplace_back(Models::Items().CreateEquipItem(row)));
        UpdateLobbyBlacksmithUI(eToggleCategory::Crafting);
        // Sent before the popup is entered, so the crafted pieces are announced ahead of its
        // opening.
        Message::Send(crafted);
        PopupManager::EnterPopup<class GetItemListPopup>();
        // Comes after the stacks, the gold and the bag have changed, so that the badge reflects
        // the new state.
        RedDotManager::UpdateBlacksmithRedDot();
    }
};

VELK_COMPONENT(LobbyBlacksmithController);
