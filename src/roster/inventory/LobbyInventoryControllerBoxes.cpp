/*
 * Opens boxes for the inventory controller. A tap on a stack shows its info popup, and the request
 * to open picks a path by the kind of box. Each path asks the backend through BeginOpening, whose
 * completion turns the packet into a cut-scene message; the cut-scene's callback then runs the
 * matching reveal function. That function takes the boxes out of the models, adds what was drawn,
 * shows it and reports to the quests. Until the callback runs, the models do not yet show the
 * opening.
 */
#include "backend/BackendManager.h"
#include "backend/Requests.h"
#include "core/sound/SoundManager.h"
#include "data/Models.h"
#include "lobby/cutscenes/Messages.h"
#include "roster/boxes/Boxes.h"
#include "roster/inventory/LobbyInventoryController.h"

class ItemBoxInfoPopup;
class OpenBoxItemListPopup;
class OpenBoxWealthPopup;

namespace Velk::Mobile {

namespace {

// Expects the opened boxes to be subtracted and the contents added already, since it looks up the
// box stack and has the panel redrawn. The contents are taken by value so that the stack can be
// filled in.
void ShowContents(int boxCode, InitOpenBoxItemListPopupMsg contents)
{
    contents.CurrBoxItemData = Models::User().GetGeneralItem(boxCode);
    Message::Send(contents);
    PopupManager::ExitPopup<ItemBoxInfoPopup>();
    PopupManager::EnterPopup<OpenBoxItemListPopup>();
    Message::Send(InitLobbyInventoryUIMsg{});
}

// What each kind of opening drew, for the cut-scene to show.
OpenBoxDirectionMsg DrawnFrom(const OpenBoxPacket& packet)
{
    OpenBoxDirectionMsg drawn;
    // One entry for each piece, even when two share a code; Cnt keeps its default.
    for (const EquipItemDB& row : packet.ItemList)
        drawn.DrawList.push_back({.ItemCode = row.ItemCode});
    return drawn;
}

OpenBoxDirectionMsg DrawnFrom(const OpenWealthBoxPacket& packet)
{
    OpenBoxDirectionMsg drawn;
    // A packet is read as gold or as diamonds, not both: AddGold 500 sets Gold, and AddGold 0
    // passes on AddDia. OnOpenWealthBoxCallback decides by the same test, so the cut-scene and the
    // popup agree.
    if (packet.AddGold > 0)
        drawn.Gold = packet.AddGold;
    else
        drawn.Dia = packet.AddDia;
    return drawn;
}

OpenBoxDirectionMsg DrawnFrom(const OpenCraftingBoxPacket& packet)
{
    OpenBoxDirectionMsg drawn;
    // One entry for each code, with its amount in Cnt: 3 of one material make a single entry, not
    // three.
    for (const auto& [code, count] : packet.ItemCountDic)
        drawn.DrawList.push_back({.ItemCode = code, .Cnt = count});
    return drawn;
}

} // namespace

void LobbyInventoryController::OnClickSlotGeneralItem(const ClickSlotGeneralItemMsg& msg)
{
    SoundManager::PlaySound2D(eSoundName::Btn_Ok);
    // The number held is the upper limit that the popup is given for opening at once.
    const int count = Models::User().GetGeneralItemCount(msg.GeneralItemData->Code);
    Message::Send(InitItemBoxInfoPopupMsg{.GeneralItemData = msg.GeneralItemData, .OpenMaxBoxCount = count});
    PopupManager::EnterPopup<ItemBoxInfoPopup>();
}

void LobbyInventoryController::OnClickOpenBoxBtn(const ClickOpenBoxBtnMsg& msg)
{
    SoundManager::PlaySound2D(eSoundName::Btn_Ok);
    // Opening can start from the info popup or again from the contents of the last box, so both
    // are closed before anything new is shown.
    PopupManager::ExitPopup<ItemBoxInfoPopup>();
    PopupManager::ExitPopup<OpenBoxItemListPopup>();

    const int code = msg.GeneralItemData->Code;
    const int number = ItemDataModel::ItemCodeToNumber(code);
    switch (msg.GeneralItemData->KindID()) {
    case eGeneralKind::CraftingBox: return OpenCraftingBox(code, msg.UseCount);
    case eGeneralKind::WealthBox: return OpenWealthBox(code, msg.UseCount);
    // Room is checked for this kind alone, and before the backend is asked, so a full bag uses up
    // no box.
    case eGeneralKind::EquipBox:
        if (Models::User().IsFullInventory(number, msg.UseCount))
            return ShowAlert(eAlertID::InventoryMax, Util::GetLocalizingText("alertlog_inventorymax"));
        return OpenEquipBox(code, number, msg.UseCount);
    default: return;
    }
}

void LobbyInventoryController::OnClickBtnWealthPopupClose(const ClickBtnWealthPopupCloseMsg& msg)
{
    // Looked up afresh by code, because the last opening may have used up the stack; without one
    // there is no reopening.
    const GeneralItemPtr stack = Models::User().GetGeneralItem(msg.BoxItemCode);
    // Reopening sends the same message as a first opening, and so passes through the same choice
    // of kind. The popup is closed whether or not the player reopens.
    if (msg.IsReOpen && stack)
        Message::Send(ClickOpenBoxBtnMsg{.GeneralItemData = stack, .UseCount = msg.BoxCount});
    PopupManager::ExitPopup<OpenBoxWealthPopup>();
}

// Packet is deduced from the reveal function, and in turn selects the DrawnFrom overload; a new
// kind of packet needs one of its own.
template <class Packet>
Completion<Packet> LobbyInventoryController::BeginOpening(int boxCode, int count,
                                                          void (*reveal)(int, int, const Packet&))
{
    return BehindOverlay(*this, [=](const Packet& packet) {
        OpenBoxDirectionMsg direction = DrawnFrom(packet);
        direction.ItemCode = boxCode;
        // Copies the packet into the callback, because the reference passed to the completion may
        // be gone by the time the cut-scene ends.
        direction.Callback = [=] { reveal(boxCode, count, packet); };
        Message::Send(direction);
    });
}

void LobbyInventoryController::OpenEquipBox(int boxCode, int itemNumber, int count)
{
    BackendManager& backend = *BackendManager::Instance();
    // A ten-draw box is opened singly: the count passed on is 1 whatever was asked for, so one box
    // is subtracted at the reveal.
    if (Boxes::IsTenDraw(boxCode))
        backend.OpenEquipBoxX10(boxCode, itemNumber, BeginOpening(boxCode, 1, &OnOpenEquipBoxCallback));
    else
        backend.OpenEquipBox(boxCode, itemNumber, count, BeginOpening(boxCode, count, &OnOpenEquipBoxCallback));
}

void LobbyInventoryController::OpenWealthBox(int boxCode, int count)
{
    using namespace Constants;
    BackendManager& backend = *BackendManager::Instance();
    const UserDataModel& user = Models::User();
    // Deferred on purpose: BeginOpening puts up the overlay at once, so it may run only in a
    // branch that also sends a request. For a code that matches neither list, neither happens.
    const auto begin = [&] { return BeginOpening(boxCode, count, &OnOpenWealthBoxCallback); };
    if (boxCode == Lv1_GOLDBOX_CODE || boxCode == Lv2_GOLDBOX_CODE || boxCode == Lv3_GOLDBOX_CODE)
        backend.OpenGoldBox(user.GetWealth(eWealthID::Gold), boxCode, count, begin());
    else if (boxCode == Lv1_DIABOX_CODE || boxCode == Lv2_DIABOX_CODE || boxCode == Lv3_DIABOX_CODE)
        backend.OpenDiaBox(user.GetWealth(eWealthID::Diamond), boxCode, count, begin());
}

void LobbyInventoryController::OpenCraftingBox(int boxCode, int count)
{
    BackendManager::Instance()->OpenCraftingBox(boxCode, count,
                                                BeginOpening(boxCode, count, &OnOpenCraftingBoxCallback));
}

void LobbyInventoryController::OnOpenEquipBoxCallback(int boxCode, int count, const OpenBoxPacket& packet)
{
    // Comes first, so that ShowContents finds the stack as it is after the opening.
    Models::User().SubGeneralItem(boxCode, count);
    std::vector<EquipItemPtr> pieces;
    // emplace_back returns the pointer it has just stored, so the bag and the popup's list refer
    // to the same piece.
    for (const EquipItemDB& row : packet.ItemList)
        Models::User().AddEquipItem(pieces.emplace_back(Models::Items().CreateEquipItem(row)));
    // The list is copied here, since the quests still read it on the next line.
    ShowContents(boxCode, {.EquipItemList = pieces});
    Models::Quests().UpdateOpenEquipBoxQuestData(pieces);
}

void LobbyInventoryController::OnOpenWealthBoxCallback(int boxCode, int count, const OpenWealthBoxPacket& packet)
{
    UserDataModel& user = Models::User();
    user.SubGeneralItem(boxCode, count);
    // Counted after the subtraction: 3 boxes with 1 opened leave 2, which allows reopening and
    // caps it at 2.
    const int boxesLeft = user.GetGeneralItemCount(boxCode);
    const bool isGold = packet.AddGold > 0;
    const InitOpenBoxWealthPopupMsg result{.WealthID = isGold ? eWealthID::Gold : eWealthID::Diamond,
                                           .AddCount = isGold ? packet.AddGold : packet.AddDia,
                                           .BoxItem = user.GetGeneralItem(boxCode),
                                           .IsReOpen = boxesLeft > 0,
                                           .BoxItemCode = boxCode,
                                           .OpenMaxBoxCount = boxesLeft};
    // The packet holds the amount gained, so it is added to the balance. This comes before the
    // panel is told to redraw, which would otherwise show the old sum.
    user.AddWealth(result.WealthID, result.AddCount, true);
    Message::Send(InitLobbyInventoryUIMsg{});
    Message::Send(result);
    PopupManager::EnterPopup<OpenBoxWealthPopup>();
    PopupManager::ExitPopup<ItemBoxInfoPopup>();
    Models::Quests().UpdateOpenBoxQuestData(boxCode, count);
}

void LobbyInventoryController::OnOpenCraftingBoxCallback(int boxCode, int count, const OpenCraftingBoxPacket& packet)
{
    Models::User().SubGeneralItem(boxCode, count);
    std::vector<GeneralItemPtr> stacks;
    // As with the pieces, the same pointer goes to the models and to the list to be shown.
    for (const auto& [code, gained] : packet.ItemCountDic)
        Models::User().AddGeneralItem(stacks.emplace_back(Models::Items().CreateGeneralItem(code, gained)));
    // The list can be moved out, because the quests need just the box code and the count.
    ShowContents(boxCode, {.GeneralItemList = std::move(stacks)});
    Models::Quests().UpdateOpenBoxQuestData(boxCode, count);
}

} // namespace Velk::Mobile
