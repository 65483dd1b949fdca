#pragma once

#include "data/tables/BaseTableAsset.h"

// Item code to the text key of the item's name.
struct ItemNameSO final : BaseTableAsset {
    void Generate(TableLines lines) override;

    IntStringSD Datas;
};

// The stat that a piece's main value raises, and the range from which that value is rolled.
struct EquipStandardSO final : BaseTableAsset {
    struct Data {
        int ItemCode = 0;
        int StatudID = 0;
        std::string Value;
    };

    void Generate(TableLines lines) override;

    std::vector<Data> Datas;
};

// The shape of the five tables that give each piece of equipment one number per reinforcement level.
class EquipValueTable : public BaseTableAsset {
public:
    struct Data {
        int ItemCode = 0;
        std::vector<int> ReturnValue;
    };

    void Generate(TableLines lines) override;

    // Logs and gives 0 for a code or an index that the table lacks.
    int GetValue(int itemCode, int index) const;

    std::vector<Data> Datas;

protected:
    explicit EquipValueTable(int valueCount) : _valueCount(valueCount) {}

private:
    int _valueCount;
};

// Entry n - 1 is the whole bonus at +n.
struct EquipReinforceSO final : EquipValueTable {
    EquipReinforceSO() : EquipValueTable(10) {}
};

// Entry n is the gold for the step from +n.
struct EquipReinforceNeedGoldSO final : EquipValueTable {
    EquipReinforceNeedGoldSO() : EquipValueTable(10) {}
};

// Entry n is the stones for the step from +n.
struct EquipReinforceNeedStoneSO final : EquipValueTable {
    EquipReinforceNeedStoneSO() : EquipValueTable(10) {}
};

// Entry n is the gold for selling at +n.
struct EquipSellSO final : EquipValueTable {
    EquipSellSO() : EquipValueTable(11) {}
};

// Entry n is the yield of dismantling at +n.
struct EquipDisassemblySO final : EquipValueTable {
    EquipDisassemblySO() : EquipValueTable(11) {}
};

// Per category, kind and rank (an item code's first four digits), the chance in percent of each number of options.
struct EquipOptionCountPercentSO final : BaseTableAsset {
    struct Data {
        int Code = 0;
        std::vector<int> OptionCount;
    };

    void Generate(TableLines lines) override;

    std::vector<Data> Datas;
};

// Option code to the range of its value, on weapons and armour.
struct EquipOptionValueSO final : BaseTableAsset {
    void Generate(TableLines lines) override;

    IntStringSD Datas;
};

// Option code to the range of its value, on accessories.
struct AccessoriesOptionValueSO final : BaseTableAsset {
    void Generate(TableLines lines) override;

    IntStringSD Datas;
};

// The options that each kind of equipment can roll.
struct OptionCodeTable : BaseTableAsset {
    struct Data {
        int Kind = 0;
        int Digit = 0;
    };

    void Generate(TableLines lines) override;
    std::vector<int> GetOptionDigitList(int kind) const;

    std::vector<Data> Datas;
};

struct WeaponOptionCodeSO final : OptionCodeTable {};
struct ArmorOptionCodeSO final : OptionCodeTable {};
struct AccessoriesOptionCodeSO final : OptionCodeTable {};

// The five members of each set.
struct SetItemConfigSO final : BaseTableAsset {
    struct Data {
        int SetCode = 0;
        std::vector<int> ItemCodes;
    };

    void Generate(TableLines lines) override;

    std::vector<Data> Datas;
};

// Entry n - 1 is what the n-th worn piece of a set adds: "101_20/103_5", or "empty".
struct SetItemSO final : BaseTableAsset {
    static constexpr std::string_view EmptyTier = "empty";

    struct Data {
        int SetCode = 0;
        std::vector<std::string> Options;
    };

    void Generate(TableLines lines) override;

    std::vector<Data> Datas;
};

// Gold or diamond box to the range of what one box holds.
struct WealthBoxOpenSO final : BaseTableAsset {
    void Generate(TableLines lines) override;

    IntStringSD Datas;
};
