#include "data/tables/ItemTables.h"

#include "base/Log.h"
#include "base/Strings.h"
#include "data/items/OptionData.h"

using namespace Velk;
using namespace Velk::Mobile;

namespace {

void AddOptionRange(IntStringSD& ranges, const TableLine& line, int field)
{
    const int code = line.Int(1);
    ranges.AddRow(line, code, HasFractionalValue(code) ? line.FloatRange(field) : line.IntRange(field));
}

const std::string& ReadSetTier(const TableLine& line, int field)
{
    const std::string& tier = line.Text(field);
    if (tier == SetItemSO::EmptyTier)
        return tier;
    for (const auto& option : Split(tier, '/')) {
        const auto parts = Split(option, '_');
        if (parts.size() != 2 || !ParseInt(parts[0]) || !ParseFloat(parts[1]))
            line.Fail(fmt::format("field {}: \"{}\" is no option digit with a value", field, option));
    }
    return tier;
}

} // namespace

void ItemNameSO::Generate(TableLines lines)
{
    for (const TableLine& line : WithoutCaptions(lines))
        Datas.AddRow(line, line.Int(1), line.Text(3));
}

void EquipStandardSO::Generate(TableLines lines)
{
    for (const TableLine& line : lines)
        Datas.push_back({.ItemCode = line.Int(1), .StatudID = line.Int(3), .Value = line.IntRange(4)});
}

void EquipValueTable::Generate(TableLines lines)
{
    for (const TableLine& line : WithoutCaptions(lines))
        Datas.push_back({.ItemCode = line.Int(1), .ReturnValue = line.Ints(3, 2 + _valueCount)});
}

int EquipValueTable::GetValue(int itemCode, int index) const
{
    const Data* row = FindRow(Datas, &Data::ItemCode, itemCode);
    if (row && index >= 0 && index < _valueCount)
        return row->ReturnValue[index];
    Log::Error("Item {} has no equipment value at index {}", itemCode, index);
    return 0;
}

void EquipOptionCountPercentSO::Generate(TableLines lines)
{
    for (const TableLine& line : WithoutCaptions(lines))
        Datas.push_back({.Code = line.Int(1), .OptionCount = line.Ints(5, 12)});
}

void EquipOptionValueSO::Generate(TableLines lines)
{
    for (const TableLine& line : WithoutCaptions(lines))
        AddOptionRange(Datas, line, 5);
}

void AccessoriesOptionValueSO::Generate(TableLines lines)
{
    for (const TableLine& line : lines)
        AddOptionRange(Datas, line, line.FieldCount());
}

void OptionCodeTable::Generate(TableLines lines)
{
    for (const TableLine& line : WithoutCaptions(lines))
        Datas.push_back({.Kind = line.Int(1), .Digit = line.Int(2)});
}

std::vector<int> OptionCodeTable::GetOptionDigitList(int kind) const
{
    std::vector<int> digits;
    for (const Data& row : Datas) {
        if (row.Kind == kind)
            digits.push_back(row.Digit);
    }
    return digits;
}

void SetItemConfigSO::Generate(TableLines lines)
{
    for (const TableLine& line : lines)
        Datas.push_back({.SetCode = line.Int(1), .ItemCodes = line.Ints(2, 6)});
}

void SetItemSO::Generate(TableLines lines)
{
    for (const TableLine& line : lines) {
        Data& row = Datas.emplace_back();
        row.SetCode = line.Int(1);
        for (int field = 2; field <= 6; ++field)
            row.Options.push_back(ReadSetTier(line, field));
    }
}

void WealthBoxOpenSO::Generate(TableLines lines)
{
    for (const TableLine& line : lines)
        Datas.AddRow(line, line.Int(1), line.IntRange(3));
}
