/*
 * Parses a table's text into lines whose fields are found by declared column, not by their order
 * in the file. Parse matches the header once and hands every line a shared pointer to the result.
 * The typed readers all go through Text, which asks FieldOf for the place, and then convert.
 * Whatever does not fit ends in Fail, which reports the file and the line through Fatal.
 */
#include "data/tables/TableLine.h"

#include "base/Csv.h"
#include "base/Strings.h"

#include <algorithm>

using namespace Velk;

// What all lines of one file share; each line's pointer keeps it alive after Parse returns.
struct TableLine::Header {
    std::string File;
    // Not owned: the declaration must outlive the lines. FieldOf also compares this address to
    // tell tables apart.
    const EnumTable* Columns = nullptr;
    std::vector<std::string> Names;
    // By the value of each declared column, its place in the file, from 0.
    std::vector<int> PlaceOf;
};

namespace {

std::string ListOf(const EnumTable& columns)
{
    std::string list;
    for (const EnumTable::Member& member : columns.Members())
        list += fmt::format("{}{}", list.empty() ? "" : ", ", member.Name);
    return list;
}

// Matches the header's names to the declared columns, whatever their order.
std::shared_ptr<const TableLine::Header> ReadHeader(const Csv& csv, const EnumTable& columns)
{
    auto header = std::make_shared<TableLine::Header>();
    header->File = csv.Source;
    header->Columns = &columns;
    header->Names = csv.Header;
    int size = 0;
    // PlaceOf is indexed by a column's value, so it needs one slot more than the highest value.
    // Slots start at -1, which means not seen in the header.
    for (const EnumTable::Member& member : columns.Members())
        size = std::max(size, member.Value + 1);
    header->PlaceOf.assign(size, -1);

    for (int place = 0; place < std::ssize(csv.Header); ++place) {
        const std::string& name = csv.Header[place];
        // The case must match too, so "level" does not stand for "Level".
        const std::optional<int> column = columns.ValueOf(name, eLetterCase::Exact);
        if (!column)
            Fatal("{}:{}: column {}, \"{}\", is none of the table's columns ({})", csv.Source, csv.HeaderLine,
                  place + 1, name, ListOf(columns));
        if (header->PlaceOf[*column] >= 0)
            Fatal("{}:{}: column {}, \"{}\", is repeated", csv.Source, csv.HeaderLine, place + 1, name);
        // If Level has value 0 and Trophies 1, a file headed "Trophies,Level" gives PlaceOf {1,
        // 0}.
        header->PlaceOf[*column] = place;
    }
    // The loop above has refused unknown and repeated names; this one refuses missing ones. After
    // it every declared column has a place, which FieldOf relies on.
    for (const EnumTable::Member& member : columns.Members()) {
        if (header->PlaceOf[member.Value] < 0)
            Fatal("{}:{}: the column \"{}\" is missing", csv.Source, csv.HeaderLine, member.Name);
    }
    return header;
}

} // namespace

// The index is a position in the declaration, while Value is what the member there stands for. The
// index is not checked here, so it must be within the declaration.
TableColumn::TableColumn(const EnumTable& declaration, int index)
    : Declaration(&declaration), Value(declaration.Members()[index].Value)
{}

TableLine::TableLine(std::shared_ptr<const Header> header, int number, std::vector<std::string> fields)
    : _header(std::move(header)), _number(number), _fields(std::move(fields))
{}

std::vector<TableLine> TableLine::Parse(const std::string& file, std::string_view text, const EnumTable& columns)
{
    // Captions are allowed at this stage, so a line may have fewer fields than the header. Tables
    // that permit them filter them out by FieldCount.
    Csv csv = *Csv::Parse(text, file, eCsvCaptions::Allowed);
    const std::shared_ptr<const Header> header = ReadHeader(csv, columns);
    std::vector<TableLine> lines;
    lines.reserve(csv.Rows.size());
    // The cells are moved out of the rows, so csv.Rows must not be read after this loop.
    for (CsvRow& row : csv.Rows)
        lines.emplace_back(header, row.Line, std::move(row.Cells));
    return lines;
}

int TableLine::FieldOf(TableColumn column) const
{
    // Column values are small numbers that overlap between tables, so a foreign column could
    // silently read the wrong field. This calls the Fail without a column, because the other one
    // calls FieldOf and would come straight back here.
    if (column.Declaration != _header->Columns)
        Fail(fmt::format("a column of another table is read: {}", column.Declaration->NameOf(column.Value)));
    // Fields count from 1, as in the error messages, hence the - 1 wherever one is used as an
    // index.
    return _header->PlaceOf.at(column.Value) + 1;
}

const std::string& TableLine::Text(TableColumn column) const
{
    const int field = FieldOf(column);
    // A short line, such as a caption, is caught here before the index can run past its fields.
    if (field > FieldCount())
        Fail(column, "the field is missing");
    return _fields[field - 1];
}

int TableLine::Int(TableColumn column) const { return ToInt(column, Text(column)); }

float TableLine::Float(TableColumn column) const { return ToFloat(column, Text(column)); }

bool TableLine::Bool(TableColumn column) const
{
    const bool isTrue = EqualsIgnoringCase(Text(column), "true");
    // Anything but the two words fails, an empty field included, so a blank is not taken as false.
    if (!isTrue && !EqualsIgnoringCase(Text(column), "false"))
        Fail(column, fmt::format("\"{}\" is neither true nor false", Text(column)));
    return isTrue;
}

std::vector<int> TableLine::Ints(TableColumn first, TableColumn last) const
{
    std::vector<int> values;
    // Runs over the declared order, both ends included, wherever the columns stand in the file.
    // The value is passed where the constructor takes an index, so the declared values must equal
    // their positions.
    for (int value = first.Value; value <= last.Value; ++value)
        values.push_back(Int(TableColumn(*first.Declaration, value)));
    return values;
}

std::vector<std::string> TableLine::TextList(TableColumn column) const
{
    // An empty field is an empty list, and therefore gives IntList no numbers to convert.
    if (Text(column).empty())
        return {};
    const auto pieces = Split(Text(column), '_');
    return {pieces.begin(), pieces.end()};
}

std::vector<int> TableLine::IntList(TableColumn column) const
{
    std::vector<int> values;
    for (const std::string& piece : TextList(column))
        values.push_back(ToInt(column, piece));
    return values;
}

const std::string& TableLine::IntRange(TableColumn column) const
{
    // IntList fails on a piece that is no whole number, so the text returned is known to convert.
    // "5_5" passes, as equal ends count as sorted.
    if (!std::ranges::is_sorted(IntList(column)))
        Fail(column, fmt::format("the range \"{}\" runs backwards", Text(column)));
    return Text(column);
}

const std::string& TableLine::FloatRange(TableColumn column) const
{
    // Same check as IntRange, but fractions are allowed: "0.5_1.5" passes and "1.5_0.5" fails.
    std::vector<float> ends;
    for (const std::string& piece : TextList(column))
        ends.push_back(ToFloat(column, piece));
    if (!std::ranges::is_sorted(ends))
        Fail(column, fmt::format("the range \"{}\" runs backwards", Text(column)));
    return Text(column);
}

void TableLine::Fail(std::string_view reason) const { Fatal("{}:{}: {}", _header->File, _number, reason); }

void TableLine::Fail(TableColumn column, std::string_view reason) const
{
    const int field = FieldOf(column);
    // The column's name comes from the header and not from the line's own fields, so this also
    // works when the field is missing.
    Fatal("{}:{}: field {}: {} (column {})", _header->File, _number, field, reason, _header->Names[field - 1]);
}

int TableLine::ToInt(TableColumn column, std::string_view text) const
{
    const std::optional<int> value = ParseInt(text);
    // The value is read right after this, so Fail must not return.
    if (!value)
        Fail(column, fmt::format("\"{}\" is no whole number", text));
    return *value;
}

float TableLine::ToFloat(TableColumn column, std::string_view text) const
{
    const std::optional<float> value = ParseFloat(text);
    if (!value)
        Fail(column, fmt::format("\"{}\" is no number", text));
    return *value;
}
