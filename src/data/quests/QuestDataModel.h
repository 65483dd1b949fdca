#pragma once

#include "data/ADataModel.h"
#include "data/quests/QuestAdmin.h"

// Owns the quest engine. Each Update operation counts an event of the lobby and then saves.
class QuestDataModel final : public ADataModel {
public:
    Velk::Mobile::QuestAdmin& QuestAdmin() { return _questAdmin; }
    void LoadQuestTable() { _questAdmin.SetQuestTable(); }

    void UpdateReinforceQuestData(const EquipItemData& item, int useStone);
    void UpdateDisassemblyQuestData(int itemCnt);
    void UpdateSellQuestData(int itemCnt);
    void UpdateWearEquipQuestData(const CharacterInfoData& character);
    void UpdateAddInventorySlotQuestData(int addCnt);
    void UpdateOpenEquipBoxQuestData(std::span<const EquipItemPtr> items);
    void UpdateOpenBoxQuestData(int itemCode, int count);

    // Stores the four list texts through the gateway.
    void SendQuestDataToBackend() const;

private:
    void OnLoad() override;

    Velk::Mobile::QuestAdmin _questAdmin;
};
