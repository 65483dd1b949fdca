/*
 * Loads the item tables and answers a few lookups on them. Generate runs the checks while the line
 * is at hand, so that an error can name its place in the file. Ranges and set bonuses are checked
 * as numbers but stored as text, which leaves their readers to split them again. The tables of
 * values per reinforcement level share one loader that finds its columns by position.
 */
#include "data/tables/ItemTables.h"

#include "base/Log.h"
#include "base/Strings.h"
#include "data/items/OptionData.h"

using namespace Velk;
using namespace Velk::Mobile;

namespace {

// Checks a set bonus and returns the field's own text, a reference into the line, which must
// outlive its use.
const std::string& ReadSetTier(const TableLine& line, TableColumn column)
{
    const std::string& tier = line.Text(column);
    if (tier == SetItemSO::EmptyTier)
        return tier;
    // "101_20/103_5" splits into "101_20" and "103_5", and each must be a whole number and a
    // number joined by one underscore. "101" alone fails for want of a second part.
    for (const auto& option : Split(tier, '/')) {
        const auto parts = Split(option, '_');
        if (parts.size() != 2 || !ParseInt(parts[0]) || !ParseFloat(parts[1]))
            line.Fail(column, fmt::format("\"{}\" is no option digit with a value", option));
    }
    return tier;
}

} // namespace

void ItemNameSO::Generate(TableLines lines)
{
    for (const TableLine& line : WithoutCaptions(lines))
        Datas.AddRow(line, line.Int(eColumn::ItemCode), line.Text(eColumn::NameKey));
}

void EquipStandardSO::Generate(TableLines lines)
{
    for (const TableLine& line : lines)
        Datas.push_back({
            .ItemCode = line.Int(eColumn::ItemCode),
            .StatudID = line.Int(eColumn::StatudID),
            .Value = line.IntRange(eColumn::Value),
        });
}

void EquipValueTable::Generate(TableLines lines)
{
    // Each derived table declares its own columns, so they are taken from the virtual Columns() by
    // position; the line rejects a column from another declaration. With twelve columns
    // ValueCount() is 10, and the values sit at positions 2 to 11.
    const TableColumn code(Columns(), 0);
    const TableColumn firstValue(Columns(), 2);
    const TableColumn lastValue(Columns(), 1 + ValueCount());
    for (const TableLine& line : WithoutCaptions(lines))
        Datas.push_back({.ItemCode = line.Int(code), .ReturnValue = line.Ints(firstValue, lastValue)});
}

int EquipValueTable::GetValue(int itemCode, int index) const
{
    const Data* row = FindRow(Datas, &Data::ItemCode, itemCode);
    // Ints stored one value for each value column, so ValueCount() is also the length of
    // ReturnValue. The index counts from 0 whatever the columns are called: in EquipReinforceSO,
    // index 0 is At1.
    if (row && index >= 0 && index < ValueCount())
        return row->ReturnValue[index];
    Log::Error("Item {} has no equipment value at index {}", itemCode, index);
    return 0;
}

void EquipOptionCountPercentSO::Generate(TableLines lines)
{
    // The columns are read in declared order, so OptionCount[n] is the chance of n options.
    for (const TableLine& line : WithoutCaptions(lines))
        Datas.push_back(
            {.Code = line.Int(eColumn::Code), .OptionCount = line.Ints(eColumn::Options0, eColumn::Options7)});
}

void OptionValueTable::AddRange(const TableLine& line)
{
    const int code = line.Int(eColumn::OptionCode);
    // The code decides which check applies, since a range such as "0.5_1.5" would fail as whole
    // numbers. Both checks return the text unchanged, and a repeated code fails in AddRow.
    Datas.AddRow(line, code,
                 HasFractionalValue(code) ? line.FloatRange(eColumn::Value) : line.IntRange(eColumn::Value));
}

void EquipOptionValueSO::Generate(TableLines lines)
{
    for (const TableLine& line : WithoutCaptions(lines))
        AddRange(line);
}

void AccessoriesOptionValueSO::Generate(TableLines lines)
{
    for (const TableLine& line : lines)
        AddRange(line);
}

void OptionCodeTable::Generate(TableLines lines)
{
    for (const TableLine& line : WithoutCaptions(lines))
        Datas.push_back({.Kind = line.Int(eColumn::Kind), .Digit = line.Int(eColumn::Digit)});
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
        Datas.push_back(
            {.SetCode = line.Int(eColumn::SetCode), .ItemCodes = line.Ints(eColumn::Weapon, eColumn::Gloves)});
}

void SetItemSO::Generate(TableLines lines)
{
    for (const TableLine& line : lines) {
        // The reference stays valid because Datas does not grow again until the next line.
        Data& row = Datas.emplace_back();
        row.SetCode = line.Int(eColumn::SetCode);
        // Counting through the enumerators relies on Worn1 to Worn5 being declared in a row; it
        // puts the bonus for n worn pieces at Options[n - 1].
        for (int worn = ToInt(eColumn::Worn1); worn <= ToInt(eColumn::Worn5); ++worn)
            row.Options.push_back(ReadSetTier(line, static_cast<eColumn>(worn)));
    }
}

void WealthBoxOpenSO::Generate(TableLines lines)
{
    for (const TableLine& line : lines)
        Datas.AddRow(line, line.Int(eColumn::ItemCode), line.IntRange(eColumn::Value));
}
