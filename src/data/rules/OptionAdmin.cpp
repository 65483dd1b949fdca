/*
 * Rolls the options of a new piece of equipment and writes them as text. CreateOptionCodeList
 * first rolls how many options the item gets, then draws that many codes from the pool for its
 * category and kind, and last rolls a value for each code. Load must run first, because each of
 * these steps reads a table it has set.
 */
#include "data/rules/OptionAdmin.h"

#include "data/Util.h"
#include "data/items/ItemDataModel.h"
#include "data/tables/ItemTables.h"
#include "engine/scene/Engine.h"

namespace Velk::Mobile {
namespace {

bool IsKillOption(int digit)
{
    // Scales the digit up to a full option code with a rank of 0, the form OptionCodeToCategory
    // takes.
    return OptionCodeToCategory(digit * Constants::DIGIT_OPTION_KIND) == eOptionCategory::Kill;
}

} // namespace

void OptionAdmin::Load()
{
    _optionCountPercentSO = &Util::GetTableAsset<EquipOptionCountPercentSO>();
    _weaponOptionCodeSO = &Util::GetTableAsset<WeaponOptionCodeSO>();
    _armorOptionCodeSO = &Util::GetTableAsset<ArmorOptionCodeSO>();
    _equipOptionValueSO = &Util::GetTableAsset<EquipOptionValueSO>();
    _accessoriesOptionCodeSO = &Util::GetTableAsset<AccessoriesOptionCodeSO>();
    _accessoriesOptionValueSO = &Util::GetTableAsset<AccessoriesOptionValueSO>();
}

std::string OptionAdmin::CreateOptionCodeList(int itemCode) const
{
    std::string text;
    // Dividing cuts the item code down to the leading digits that key the count table.
    for (const int code : CreateOptionList(itemCode, GetOptionCount(itemCode / Constants::DIGIT_ITEM_RANK)))
        text += fmt::format("{}_{},", code, RollValue(itemCode, code));
    return text;
}

int OptionAdmin::GetOptionCount(int optionDigit) const
{
    const auto* row = FindRow(_optionCountPercentSO->Datas, &EquipOptionCountPercentSO::Data::Code, optionDigit);
    if (!row)
        Fatal("EquipOptionCountPercentSO has no row {}", optionDigit);

    // The row holds one percentage per count, starting with no options. With 50, 30 and 20, a roll
    // of 70 leaves 20 after the first and -10 after the second, so the item gets one option.
    int roll = Engine::GetRandom().Range(1, 101);
    for (int count = 0; count < std::ssize(row->OptionCount); ++count) {
        roll -= row->OptionCount[count];
        if (roll <= 0)
            return count;
    }
    // Reached when the percentages add up to less than the roll.
    return 0;
}

std::vector<int> OptionAdmin::CreateOptionList(int itemCode, int maxCnt) const
{
    const int rank = ToInt(ItemDataModel::ItemCodeToRank(itemCode));
    std::vector<int> pool = PoolOf(itemCode);
    std::vector<int> codes;
    while (std::ssize(codes) < maxCnt && !pool.empty()) {
        const int digit = Engine::GetRandom().Pick(pool);
        // The pool holds digits without a rank; the item's own rank completes the code, and so
        // also decides which value range applies.
        codes.push_back(digit * Constants::DIGIT_OPTION_KIND + rank);
        // Removes the drawn digit, including repeats of it, so the codes stay distinct and the
        // loop must end. After a kill option, the other kill options go too.
        std::erase_if(pool, [=](int other) { return other == digit || (IsKillOption(digit) && IsKillOption(other)); });
    }
    return codes;
}

std::vector<int> OptionAdmin::PoolOf(int itemCode) const
{
    const int kind = ItemDataModel::ItemCodeToKindNum(itemCode);
    switch (ItemDataModel::ItemCodeToCategory(itemCode)) {
    case eItemCategory::Weapon: return _weaponOptionCodeSO->GetOptionDigitList(kind);
    case eItemCategory::Armor: return _armorOptionCodeSO->GetOptionDigitList(kind);
    case eItemCategory::Accessories: return _accessoriesOptionCodeSO->GetOptionDigitList(kind);
    // Other categories have an empty pool and so get no options.
    default: return {};
    }
}

std::string OptionAdmin::RollValue(int itemCode, int optionCode) const
{
    const bool isAccessory = ItemDataModel::ItemCodeToCategory(itemCode) == eItemCategory::Accessories;
    const IntStringSD& ranges = isAccessory ? _accessoriesOptionValueSO->Datas : _equipOptionValueSO->Datas;
    // Accessories have their own ranges. A code that can be drawn must have a range in the
    // matching table, or creating the item ends in Fatal.
    const std::string* range = ranges.Find(optionCode);
    if (!range)
        Fatal("Option {} of item {} has no range", optionCode, itemCode);
    return HasFractionalValue(optionCode) ? ToText(Util::GetMinMaxToFloat(*range))
                                          : ToText(Util::GetMinMaxToInt(*range));
}

} // namespace Velk::Mobile
