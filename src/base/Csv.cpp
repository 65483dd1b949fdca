/*
 * Turns text into a header and rows in one pass. Parse calls ReadRow repeatedly, which consumes
 * the text from the front and advances the line count, and the first row that is not blank becomes
 * the header that later rows are checked against.
 */
#include "base/Csv.h"

#include <algorithm>

namespace Velk {
namespace {

// Reads up to the end of the row, which a quoted line break is not. False when a quote is never closed.
bool ReadRow(std::string_view& text, int& line, std::vector<std::string>& cells)
{
    // A row has at least one cell, so a blank line yields a single empty one, by which Parse knows
    // it.
    cells.emplace_back();
    bool isQuoted = false;
    while (!text.empty()) {
        const char c = text.front();
        text.remove_prefix(1);
        line += c == '\n';
        // Inside quotes, a doubled quote stands for one: "a""b" reads as a"b.
        if (c == '"' && isQuoted && text.starts_with('"')) {
            cells.back() += c;
            text.remove_prefix(1);
        } else if (c == '"' && (isQuoted || cells.back().empty())) {
            // A quote opens only at the start of a cell; later in an unquoted cell, as in 5", it
            // is kept as text.
            isQuoted = !isQuoted;
        } else if (c == '\n' && !isQuoted) {
            break;
        } else if (c == ',' && !isQuoted) {
            cells.emplace_back();
        } else if (c != '\r') {
            cells.back() += c;
        }
    }
    return !isQuoted;
}

} // namespace

Result<Csv> Csv::Parse(std::string_view text, std::string source, eCsvCaptions captions)
{
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(ByteOrderMark))
        text.remove_prefix(ByteOrderMark.size());

    Csv csv{.Source = std::move(source)};
    for (int line = 1; !text.empty();) {
        // The line is noted before reading, since quoted line breaks move the count on.
        CsvRow row{.Line = line};
        if (!ReadRow(text, line, row.Cells))
            return Fail("{}:{}: a quote is never closed", csv.Source, row.Line);
        if (row.Cells.size() == 1 && row.Cells[0].empty())
            continue;
        if (csv.Header.empty()) {
            csv.HeaderLine = row.Line;
            csv.Header = std::move(row.Cells);
        } else if (row.Cells.size() == csv.Header.size() ||
                   (row.Cells.size() == 1 && captions == eCsvCaptions::Allowed))
            csv.Rows.push_back(std::move(row));
        else
            return Fail("{}:{}: {} cells under {} columns", csv.Source, row.Line, row.Cells.size(), csv.Header.size());
    }
    return csv;
}

Result<Csv> Csv::Load(const Path& file)
{
    const Result<std::string> text = ReadFile(file);
    if (!text)
        return text.Error();
    // Captions stay refused here; text that has them must go through Parse.
    return Parse(*text, file.string());
}

std::optional<std::size_t> Csv::FindColumn(std::string_view name) const
{
    const auto found = std::ranges::find(Header, name);
    if (found == Header.end())
        return std::nullopt;
    return found - Header.begin();
}

// The row must reach the column: a caption row holds only its first cell.
const std::string& Csv::Cell(const CsvRow& row, std::string_view column) const
{
    const std::optional<std::size_t> index = FindColumn(column);
    if (!index)
        Fatal("{}:{}: there is no column \"{}\"", Source, HeaderLine, column);
    return row.Cells[*index];
}

} // namespace Velk
