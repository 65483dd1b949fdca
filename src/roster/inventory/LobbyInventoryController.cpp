/*
 * Answers the inventory panel's messages: it checks the request against the models, asks the
 * backend, and in the completion writes the result to the models before it tells the panel and
 * popups to redraw. That order matters, because the panel rebuilds itself from the models when
 * InitLobbyInventoryUIMsg arrives. A popup is likewise sent its data first and entered afterwards.
 * Slot purchases carry their own flag against a second request, while changing the hero and
 * reinforcing run behind an overlay. The opening of boxes is in LobbyInventoryControllerBoxes.cpp.
 */
#include "roster/inventory/LobbyInventoryController.h"

#include "backend/BackendManager.h"
#include "backend/Requests.h"
#include "core/registries/UIManager.h"
#include "core/sound/SoundManager.h"
#include "data/Models.h"
#include "data/characters/CharacterDataModel.h"
#include "lobby/Messages.h"

// Declarations are enough, since these types serve here as template arguments; ItemReinforcePopup,
// for one, is defined inside its own .cpp.
class AddInventorySlotPopup;
class ChangeCharacterPopup;
class InventoryItemInfoPopup;
class ItemBoxInfoPopup;
class ItemComparePopup;
class ItemReinforcePopup;
class LobbyInventoryUI;
class OpenBoxItemListPopup;
class OpenBoxWealthPopup;

namespace Velk::Mobile {

VELK_COMPONENT(LobbyInventoryController);

namespace {

void PlayOk() { SoundManager::PlaySound2D(eSoundName::Btn_Ok); }

// The next step for a piece. At the highest level there is none, and nothing is enough.
InitItemReinforcePopupMsg ReinforceOffer(const EquipItemPtr& item, bool isWear)
{
    InitItemReinforcePopupMsg offer{.EquipItemData = item, .IsWear = isWear};
    const int level = item->ReinforceCount;
    if (level >= Constants::MaxReinforceCount)
        return offer;
    // Prices are looked up by the present level but the value by the level to be reached: a piece
    // at 3 uses the prices of 3 and the value of 4.
    offer.NeedGold = Models::Items().GetReinforceGold(item->Code, level);
    offer.NeedStone = Models::Items().GetReinforceStone(item->Code, level);
    offer.NextReinforceValue = Models::Items().GetReinforceValue(item->Code, level + 1);
    // Having exactly the price is enough: 500 gold pays for a need of 500.
    offer.IsEnoughGold = Models::User().GetWealth(eWealthID::Gold) >= offer.NeedGold;
    offer.IsEnoughStone = Models::User().GetGeneralItemCount(Constants::STONE_CODE) >= offer.NeedStone;
    return offer;
}

} // namespace

void LobbyInventoryController::AddUIList() { _uiList.Add<LobbyInventoryUI>(); }

void LobbyInventoryController::AddPopupList()
{
    _popupList.Add<OpenBoxItemListPopup, ItemBoxInfoPopup, ChangeCharacterPopup, AddInventorySlotPopup,
                   OpenBoxWealthPopup, ItemReinforcePopup, ItemComparePopup>();
}

void LobbyInventoryController::AddMessage()
{
    using Self = LobbyInventoryController;
    Listen(&Self::OnClickSlotGeneralItem, &Self::OnClickOpenBoxBtn, &Self::OnClickBtnWealthPopupClose);
    Listen(&Self::OnClickBtnOpenChangeCharacterPopup, &Self::OnChangeCurrentCharacter);
    Listen(&Self::OnClickBtnInventoryAddSlot, &Self::OnClickBtnSlotAddCount, &Self::OnClickBtnAddSlotDecied);
    Listen(&Self::OnEnterReinforcePopup, &Self::OnClickBtnReinforceDecied);
}

void LobbyInventoryController::OnEnter()
{
    // Sent before the UI is entered, so that the panel is filled by the time it shows.
    Message::Send(InitLobbyInventoryUIMsg{});
    UIManager::EnterUI<LobbyInventoryUI>();
}

void LobbyInventoryController::OnExit()
{
    StopRoutines();
    UIManager::ExitUI<LobbyInventoryUI>();
}

void LobbyInventoryController::OnClickBtnOpenChangeCharacterPopup(const ClickBtnOpenChageCharacterPopupMsg&)
{
    PlayOk();
    const UserCharactersData& heroes = Models::User().UserCharacters();
    Message::Send(InitChangeCharacterPopupMsg{.Characters = heroes.Characters,
                                              .CurrentCharacterGUID = heroes.CurrentCharacterGUID});
    PopupManager::EnterPopup<ChangeCharacterPopup>();
}

void LobbyInventoryController::OnChangeCurrentCharacter(const ChangeCurrentCharacterMsg& msg)
{
    PlayOk();
    // Copies the GUID, because msg is a reference and the backend may answer after it has gone.
    // The model is changed before the two messages, since both lead to a read of the current hero.
    const auto change = [guid = msg.CharacterGUID](const BackendPacket&) {
        Models::User().UserCharacters().CurrentCharacterGUID = guid;
        PopupManager::ExitPopup<ChangeCharacterPopup>();
        Message::Send(InitLobbyInventoryUIMsg{});
        Message::Send(SetLobbyCharacterMsg{.CharacterID = Models::CurrentHero().CharacterID});
    };
    // Nothing may be put on while it is undecided who would wear it.
    BackendManager::Instance()->SetCurrentCharacter(msg.CharacterGUID, BehindOverlay(*this, change));
}

void LobbyInventoryController::OnClickBtnInventoryAddSlot(const ClickBtnInventoryAddSlotMsg&)
{
    PlayOk();
    PopupManager::EnterPopup<AddInventorySlotPopup>();
}

void LobbyInventoryController::OnClickBtnSlotAddCount(const ClickBtnSlotAddCountMsg& msg)
{
    PlayOk();
    // Each step has its own price, found by how many were bought before it. With 2 already bought
    // and a Count of 3, the prices at 2, 3 and 4 are added up; a Count of 0 gives 0.
    int price = 0;
    for (int step = 0; step < msg.Count; ++step)
        price += GameDataModel::GetSlotAddPrice(Models::User().CurrentSlotAddCount() + step);
    Message::Send(SetAddSlotPriceMsg{.Price = price});
}

void LobbyInventoryController::OnClickBtnAddSlotDecied(const ClickBtnAddSlotDeciedMsg& msg)
{
    // A press while a purchase is under way is dropped without sound or alert.
    if (_isBuyingSlots)
        return;
    PlayOk();
    // Reaching MAX_SLOT_CNT exactly is allowed, as is spending the last diamond; going beyond
    // either shows the alert and sends nothing.
    if (Models::User().UserInventory().InventroySlotCount + msg.SlotCount > Constants::MAX_SLOT_CNT ||
        Models::User().GetWealth(eWealthID::Diamond) < msg.TotalPrice)
        return ShowAlert(eAlertID::Failed);

    // The message counts slots, the backend counts purchases. If one purchase held 5 slots, 10
    // slots would make 2 steps; the integer division drops a remainder.
    const int steps = msg.SlotCount / Constants::SlotsPerPurchase;
    const auto addSlots = [this, steps](const AddInventorySlotPacket& packet) {
        // Cleared before the result is looked at, so that a failed purchase can be tried again.
        _isBuyingSlots = false;
        if (!packet.IsSuccess())
            return ShowFailureAlert();
        // Both totals come from the backend and replace the local ones, so nothing is added or
        // subtracted here.
        Models::User().UserInventory().InventroySlotCount = packet.TotalSlotCount;
        Models::User().SetWealth(eWealthID::Diamond, packet.TotalDia, true);
        PopupManager::ExitPopup<AddInventorySlotPopup>();
        Message::Send(InitLobbyInventoryUIMsg{});
        Models::Quests().UpdateAddInventorySlotQuestData(steps);
    };
    // Set before the call: were it set afterwards, a completion that ran during the call would
    // have its reset overwritten and further purchases would be blocked.
    _isBuyingSlots = true;
    BackendManager::Instance()->AddInventorySlot(steps, Guard(addSlots));
}

void LobbyInventoryController::OnEnterReinforcePopup(const EnterReinforcePopupMsg& msg)
{
    PlayOk();
    // The request can come from a box's contents or from a piece's details, so both popups are
    // closed.
    PopupManager::ExitPopup<OpenBoxItemListPopup>();
    PopupManager::ExitPopup<InventoryItemInfoPopup>();
    UpdateReinforcePopup(msg.EquipItemData, msg.IsWear);
}

// Serves to open the popup and to refill it after a level gained. The offer is built from the
// models, so they must be up to date before this is called.
void LobbyInventoryController::UpdateReinforcePopup(const EquipItemPtr& item, bool isWear)
{
    Message::Send(ReinforceOffer(item, isWear));
    PopupManager::EnterPopup<ItemReinforcePopup>();
}

void LobbyInventoryController::OnClickBtnReinforceDecied(const ClickBtnReinforceDeciedMsg& msg)
{
    PlayOk();
    // Worked out anew rather than taken from the popup, so the models of this moment decide. A
    // piece at the highest level is turned away by the same test, because its offer leaves both
    // flags false.
    const InitItemReinforcePopupMsg offer = ReinforceOffer(msg.EquipItemData, msg.IsWear);
    if (!offer.IsEnoughGold || !offer.IsEnoughStone)
        return ShowAlert(eAlertID::Failed);

    // Holds the piece by its pointer until the backend answers, and needs nothing of the
    // controller, as ApplyReinforcement is static.
    const auto reinforce = [item = msg.EquipItemData, isWear = msg.IsWear](const ReinforcePacket& packet) {
        ApplyReinforcement(item, isWear, packet);
    };
    BackendManager::Instance()->Reinforce(*msg.EquipItemData, BehindOverlay(*this, reinforce));
}

void LobbyInventoryController::ApplyReinforcement(const EquipItemPtr& item, bool isWear, const ReinforcePacket& packet)
{
    // Taken before the piece is overwritten; the hero's stats and the celebration both need the
    // old figures.
    const int levelBefore = item->ReinforceCount;
    const int valueBefore = item->TotalValue();
    item->ReinforceCount = packet.ReinforceCnt;
    item->ReinforceValue = packet.ReinforceValue;
    // The stats of the current hero include what is worn, so the whole old value comes off and the
    // whole new one goes on: from 120 to 150, the stat rises by 30. A piece in the bag leaves them
    // alone.
    if (isWear) {
        CharacterDataModel::SubItemValues(Models::CurrentHero(), item->TargetStatudID, valueBefore);
        CharacterDataModel::AddItemValues(Models::CurrentHero(), item->TargetStatudID, item->TotalValue());
    }
    // Gold is replaced by the backend's new balance, whereas the stones are reduced by the number
    // used.
    Models::User().SetWealth(eWealthID::Gold, packet.NextGold, true);
    Models::User().SubGeneralItem(Constants::STONE_CODE, packet.SubStoneCount);

    // Follows the payment, so that the next offer is judged by what is left, and comes before the
    // completion message, so that the celebration covers the new figures.
    UpdateReinforcePopup(item, isWear);
    Message::Send(
        ReinforceCompleteMsg{.LevelBefore = levelBefore, .ValueBefore = valueBefore, .ValueAfter = item->TotalValue()});
    Message::Send(InitLobbyInventoryUIMsg{});
    OpenItemDetails(item, isWear);
    Models::Quests().UpdateReinforceQuestData(*item, packet.SubStoneCount);
    if (item->Categroy == eItemCategory::Weapon)
        Message::Send(UpdateWeaponMsg{});
}

} // namespace Velk::Mobile
