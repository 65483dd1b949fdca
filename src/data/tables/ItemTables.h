#pragma once

#include "data/tables/BaseTableAsset.h"

// Item code to the text key of the item's name.
struct ItemNameSO final : BaseTableAsset {
    VELK_TABLE_COLUMNS(ItemCode, Note, NameKey);

    void Generate(TableLines lines) override;

    IntStringSD Datas;
};

// The stat that a piece's main value raises, and the range from which that value is rolled.
struct EquipStandardSO final : BaseTableAsset {
    VELK_TABLE_COLUMNS(ItemCode, Note, StatudID, Value);

    struct Data {
        int ItemCode = 0;
        int StatudID = 0;
        std::string Value;
    };

    void Generate(TableLines lines) override;

    std::vector<Data> Datas;
};

// The shape of the five tables that give each piece of equipment one number per reinforcement level. The first
// declared column is the item code and the second a note; the values follow in the declared order.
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

private:
    int ValueCount() const { return static_cast<int>(Columns().Members().size()) - 2; }
};

// One value per step of reinforcement, the step from +n in the column "From<n>".
struct EquipStepValueTable : EquipValueTable {
    VELK_TABLE_COLUMNS(ItemCode, Note, From0, From1, From2, From3, From4, From5, From6, From7, From8, From9);
};

// One value per level of reinforcement, +n in the column "At<n>".
struct EquipLevelValueTable : EquipValueTable {
    VELK_TABLE_COLUMNS(ItemCode, Note, At0, At1, At2, At3, At4, At5, At6, At7, At8, At9, At10);
};

// Entry n - 1 is the whole bonus at +n.
struct EquipReinforceSO final : EquipValueTable {
    VELK_TABLE_COLUMNS(ItemCode, Note, At1, At2, At3, At4, At5, At6, At7, At8, At9, At10);
};

// Entry n is the gold for the step from +n.
struct EquipReinforceNeedGoldSO final : EquipStepValueTable {};

// Entry n is the stones for the step from +n.
struct EquipReinforceNeedStoneSO final : EquipStepValueTable {};

// Entry n is the gold for selling at +n.
struct EquipSellSO final : EquipLevelValueTable {};

// Entry n is the yield of dismantling at +n.
struct EquipDisassemblySO final : EquipLevelValueTable {};

// Per category, kind and rank (an item code's first four digits), the chance in percent of each number of options.
struct EquipOptionCountPercentSO final : BaseTableAsset {
    VELK_TABLE_COLUMNS(Code, Category, Kind, Rank, Options0, Options1, Options2, Options3, Options4, Options5, Options6,
                       Options7);

    struct Data {
        int Code = 0;
        std::vector<int> OptionCount;
    };

    void Generate(TableLines lines) override;

    std::vector<Data> Datas;
};

// Option code to the range of its value.
struct OptionValueTable : BaseTableAsset {
    VELK_TABLE_COLUMNS(OptionCode, Category, Kind, Rank, Value);

    IntStringSD Datas;

protected:
    void AddRange(const TableLine& line);
};

// On weapons and armour.
struct EquipOptionValueSO final : OptionValueTable {
    void Generate(TableLines lines) override;
};

// On accessories.
struct AccessoriesOptionValueSO final : OptionValueTable {
    void Generate(TableLines lines) override;
};

// The options that each kind of equipment can roll.
struct OptionCodeTable : BaseTableAsset {
    VELK_TABLE_COLUMNS(Kind, Digit);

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
    VELK_TABLE_COLUMNS(SetCode, Weapon, Helmet, Body, Shoes, Gloves);

    struct Data {
        int SetCode = 0;
        std::vector<int> ItemCodes;
    };

    void Generate(TableLines lines) override;

    std::vector<Data> Datas;
};

// Entry n - 1 is what the n-th worn piece of a set adds: "101_20/103_5", or "empty".
struct SetItemSO final : BaseTableAsset {
    VELK_TABLE_COLUMNS(SetCode, Worn1, Worn2, Worn3, Worn4, Worn5);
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
    VELK_TABLE_COLUMNS(ItemCode, Note, Value);

    void Generate(TableLines lines) override;

    IntStringSD Datas;
};
