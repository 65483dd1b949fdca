#pragma once

#include "data/Enums.h"
#include "data/rows/Rows.h"

struct EquipStandardSO;
class EquipValueTable;

namespace Velk::Mobile {

// Makes the rows of new items, and prices their reinforcement, sale and dismantling.
class ItemAdmin {
public:
    struct EquipStandardData {
        int TargetStatusID = 0;
        std::string MinMax;
    };

    // ItemDataModel must have been loaded.
    void Load();

    EquipStandardData GetEquipStandard(int itemCode) const;
    // Rolls the main value; the options are OptionAdmin's.
    EquipItemDB CreateEquipItem(int itemCode, bool isWear) const;
    static GeneralItemDB CreateGenenralItem(int itemCode, int cnt);
    // What crafting yields: one of three Rare pieces or, one time in five, one of three Unique ones.
    static int CreateAccessoriesItemCode(eAccessoriesKind kind);

    int GetRainforceNeedGoldData(int itemCode, int currReinforce) const;
    int GetRainforceNeedStoneData(int itemCode, int currReinforce) const;
    // The whole bonus at that level, not the step to it.
    int GetNextReinforceValue(int itemCode, int nextReinforce) const;
    int GetGoldToSell(int itemCode, int currReinforce) const;
    int GetStoneToDisassembly(int itemCode, int currReinforce) const;

private:
    const EquipStandardSO* _equipItemMinMaxSO = nullptr;
    const EquipValueTable* _reinforceNeedGoldSO = nullptr;
    const EquipValueTable* _reinforceNeedStonSO = nullptr;
    const EquipValueTable* _reinforceSO = nullptr;
    const EquipValueTable* _sellSO = nullptr;
    const EquipValueTable* _dismantleSO = nullptr;
};

} // namespace Velk::Mobile
