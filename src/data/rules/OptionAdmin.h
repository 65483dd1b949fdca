#pragma once

#include <string>
#include <vector>

struct EquipOptionCountPercentSO;
struct OptionCodeTable;
struct EquipOptionValueSO;
struct AccessoriesOptionValueSO;

namespace Velk::Mobile {

// Rolls the options of new equipment.
class OptionAdmin {
public:
    void Load();

    // The stored text, such as "1013_12,5012_0.45,"; empty for no options.
    std::string CreateOptionCodeList(int itemCode) const;
    // optionDigit is the item code's first four digits: category, kind and rank.
    int GetOptionCount(int optionDigit) const;
    // Distinct option codes with at most one kill option among them; fewer than maxCnt when the pool runs dry.
    std::vector<int> CreateOptionList(int itemCode, int maxCnt) const;

private:
    std::vector<int> PoolOf(int itemCode) const;
    std::string RollValue(int itemCode, int optionCode) const;

    const EquipOptionCountPercentSO* _optionCountPercentSO = nullptr;
    const OptionCodeTable* _weaponOptionCodeSO = nullptr;
    const OptionCodeTable* _armorOptionCodeSO = nullptr;
    const EquipOptionValueSO* _equipOptionValueSO = nullptr;
    const OptionCodeTable* _accessoriesOptionCodeSO = nullptr;
    const AccessoriesOptionValueSO* _accessoriesOptionValueSO = nullptr;
};

} // namespace Velk::Mobile
