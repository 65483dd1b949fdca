#pragma once

#include "backend/Packets.h"
#include "core/elements/AController.h"
#include "roster/boxes/Messages.h"
#include "roster/details/Messages.h"
#include "roster/inventory/Messages.h"

namespace Velk::Mobile {

// Carries out the requests of the inventory panel. The models change only once the backend has stored the change.
class LobbyInventoryController final : public AController {
private:
    void AddUIList() override;
    void AddPopupList() override;
    void AddMessage() override;
    void OnEnter() override;
    void OnExit() override;

    void OnClickBtnOpenChangeCharacterPopup(const ClickBtnOpenChageCharacterPopupMsg&);
    void OnChangeCurrentCharacter(const ChangeCurrentCharacterMsg& msg);

    void OnClickBtnInventoryAddSlot(const ClickBtnInventoryAddSlotMsg&);
    void OnClickBtnSlotAddCount(const ClickBtnSlotAddCountMsg& msg);
    void OnClickBtnAddSlotDecied(const ClickBtnAddSlotDeciedMsg& msg);

    void OnEnterReinforcePopup(const EnterReinforcePopupMsg& msg);
    void OnClickBtnReinforceDecied(const ClickBtnReinforceDeciedMsg& msg);
    static void UpdateReinforcePopup(const EquipItemPtr& item, bool isWear);
    static void ApplyReinforcement(const EquipItemPtr& item, bool isWear, const ReinforcePacket& packet);

    // LobbyInventoryControllerBoxes.cpp
    void OnClickSlotGeneralItem(const ClickSlotGeneralItemMsg& msg);
    void OnClickOpenBoxBtn(const ClickOpenBoxBtnMsg& msg);
    void OnClickBtnWealthPopupClose(const ClickBtnWealthPopupCloseMsg& msg);
    void OpenEquipBox(int boxCode, int itemNumber, int count);
    void OpenWealthBox(int boxCode, int count);
    void OpenCraftingBox(int boxCode, int count);
    static void OnOpenEquipBoxCallback(int boxCode, int count, const OpenBoxPacket& packet);
    static void OnOpenWealthBoxCallback(int boxCode, int count, const OpenWealthBoxPacket& packet);
    static void OnOpenCraftingBoxCallback(int boxCode, int count, const OpenCraftingBoxPacket& packet);

    // Shows the overlay, and gives the completion that lifts it, plays the cut-scene and then reveals the contents.
    template <class Packet>
    Completion<Packet> BeginOpening(int boxCode, int count, void (*reveal)(int, int, const Packet&));

    bool _isBuyingSlots = false;
};

} // namespace Velk::Mobile
