/*
 * Turns lobby events into quest progress: each handler passes its amount or items to the matching
 * checks of the quest engine and then saves the four progress lists through the gateway. Loading
 * sets up the quest table before it reports the model as loaded.
 */
#include "data/quests/QuestDataModel.h"

#include "data/DataGateway.h"
#include "data/DataModelManager.h"

void QuestDataModel::OnLoad()
{
    LoadQuestTable();
    SetLoadComplete();
}

// One reinforcement feeds two checks, and the single save comes last so that it stores the results
// of both.
void QuestDataModel::UpdateReinforceQuestData(const EquipItemData& item, int useStone)
{
    _questAdmin.CheckReinforceQuest(item);
    _questAdmin.CheckUseReinforceStoneQuest(useStone);
    SendQuestDataToBackend();
}

void QuestDataModel::UpdateDisassemblyQuestData(int itemCnt)
{
    _questAdmin.CheckDisassemblyQuest(itemCnt);
    SendQuestDataToBackend();
}

void QuestDataModel::UpdateSellQuestData(int itemCnt)
{
    _questAdmin.CheckSellQuest(itemCnt);
    SendQuestDataToBackend();
}

void QuestDataModel::UpdateWearEquipQuestData(const CharacterInfoData& character)
{
    _questAdmin.CheckWearEquipQuest(character);
    SendQuestDataToBackend();
}

void QuestDataModel::UpdateAddInventorySlotQuestData(int addCnt)
{
    _questAdmin.CheckAddInventorySlotQuest(addCnt);
    SendQuestDataToBackend();
}

void QuestDataModel::UpdateOpenEquipBoxQuestData(std::span<const EquipItemPtr> items)
{
    // Counts one opening per item in the span, so a draw of ten items counts ten.
    _questAdmin.OpenBoxAnything(static_cast<int>(items.size()));
    _questAdmin.CheckAddItemQuest(items);
    SendQuestDataToBackend();
}

void QuestDataModel::UpdateOpenBoxQuestData(int /*itemCode*/, int count)
{
    _questAdmin.OpenBoxAnything(count);
    SendQuestDataToBackend();
}

void QuestDataModel::SendQuestDataToBackend() const
{
    DataModelManager::Gateway().UpdateQuestDB(_questAdmin.GetMyLoginQuestDatas(), _questAdmin.GetMyDailyQuestDatas(),
                                              _questAdmin.GetMyWeeklyQuestDatas(),
                                              _questAdmin.GetMyAchieveQuestDatas());
}
