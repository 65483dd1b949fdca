#pragma once

#include "base/Files.h"

namespace Velk {

struct CsvRow {
    int Line = 0;
    std::vector<std::string> Cells;
};

enum class eCsvCaptions { Refused, Allowed };

// Comma-separated values with double-quote quoting. The first row names the columns; blank lines are skipped.
struct Csv {
    // The source names the text in failures. Every row must be as wide as the header, or be a caption of one cell.
    static Result<Csv> Parse(std::string_view text, std::string source, eCsvCaptions captions = eCsvCaptions::Refused);
    static Result<Csv> Load(const Path& file);

    std::optional<std::size_t> FindColumn(std::string_view name) const;

    // For shipped data: a column that is missing is fatal.
    const std::string& Cell(const CsvRow& row, std::string_view column) const;

    std::string Source;
    int HeaderLine = 0;
    std::vector<std::string> Header;
    std::vector<CsvRow> Rows;
};

} // namespace Velk
