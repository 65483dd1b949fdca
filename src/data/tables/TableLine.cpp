#include "data/tables/TableLine.h"

#include "base/Csv.h"
#include "base/Strings.h"

#include <algorithm>

using namespace Velk;

TableLine::TableLine(std::string file, int number, std::vector<std::string> fields)
    : _file(std::move(file)), _number(number), _fields(std::move(fields))
{}

std::vector<TableLine> TableLine::Parse(const std::string& file, std::string_view text)
{
    Csv csv = *Csv::Parse(text, file, eCsvCaptions::Allowed);
    std::vector<TableLine> lines;
    lines.reserve(csv.Rows.size());
    for (CsvRow& row : csv.Rows)
        lines.emplace_back(file, row.Line, std::move(row.Cells));
    return lines;
}

const std::string& TableLine::Text(int field) const
{
    if (field > FieldCount())
        Fail(fmt::format("field {} is missing", field));
    return _fields[field - 1];
}

int TableLine::Int(int field) const { return ToInt(field, Text(field)); }

float TableLine::Float(int field) const { return ToFloat(field, Text(field)); }

bool TableLine::Bool(int field) const
{
    const bool isTrue = EqualsIgnoringCase(Text(field), "true");
    if (!isTrue && !EqualsIgnoringCase(Text(field), "false"))
        Fail(fmt::format("field {}: \"{}\" is neither true nor false", field, Text(field)));
    return isTrue;
}

std::vector<int> TableLine::Ints(int firstField, int lastField) const
{
    std::vector<int> values;
    for (int field = firstField; field <= lastField; ++field)
        values.push_back(Int(field));
    return values;
}

std::vector<std::string> TableLine::TextList(int field) const
{
    if (Text(field).empty())
        return {};
    const auto pieces = Split(Text(field), '_');
    return {pieces.begin(), pieces.end()};
}

std::vector<int> TableLine::IntList(int field) const
{
    std::vector<int> values;
    for (const std::string& piece : TextList(field))
        values.push_back(ToInt(field, piece));
    return values;
}

const std::string& TableLine::IntRange(int field) const
{
    if (!std::ranges::is_sorted(IntList(field)))
        Fail(fmt::format("field {}: the range \"{}\" runs backwards", field, Text(field)));
    return Text(field);
}

const std::string& TableLine::FloatRange(int field) const
{
    std::vector<float> ends;
    for (const std::string& piece : TextList(field))
        ends.push_back(ToFloat(field, piece));
    if (!std::ranges::is_sorted(ends))
        Fail(fmt::format("field {}: the range \"{}\" runs backwards", field, Text(field)));
    return Text(field);
}

void TableLine::Fail(std::string_view reason) const { Fatal("{}:{}: {}", _file, _number, reason); }

int TableLine::ToInt(int field, std::string_view text) const
{
    const std::optional<int> value = ParseInt(text);
    if (!value)
        Fail(fmt::format("field {}: \"{}\" is no whole number", field, text));
    return *value;
}

float TableLine::ToFloat(int field, std::string_view text) const
{
    const std::optional<float> value = ParseFloat(text);
    if (!value)
        Fail(fmt::format("field {}: \"{}\" is no number", field, text));
    return *value;
}
