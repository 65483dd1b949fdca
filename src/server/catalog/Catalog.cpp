/*
 * Builds the catalog from the CSV files of one folder. Charts load first, because the reward chart
 * fills the codes that band prizes are checked against. Rank tables load before their bands, which
 * are attached to them by title. A bad number, an empty draw table or an unknown title or code
 * stops the load through Fatal.
 */
#include "server/catalog/Catalog.h"

#include "base/Csv.h"
#include "base/Strings.h"

#include <algorithm>
#include <limits>

namespace Velk::Server {
namespace {

constexpr std::string_view WeightColumn = "weight";

// Zero is refused along with negative numbers and text that does not parse.
int ReadPositive(const Csv& csv, const CsvRow& row, std::string_view text)
{
    const std::optional<int> number = ParseInt(text);
    if (!number || *number <= 0)
        Fatal("{}:{}: '{}' is not a positive number", csv.Source, row.Line, text);
    return *number;
}

int PositiveCell(const Csv& csv, const CsvRow& row, std::string_view column)
{
    return ReadPositive(csv, row, csv.Cell(row, column));
}

Protocol::Columns ToColumns(const Csv& csv, const CsvRow& row)
{
    Protocol::Columns columns = Json::object();
    // Pairs cells with headers by position, so a row needs a cell for each header. Values stay
    // text, even where they look like numbers.
    for (std::size_t i = 0; i < csv.Header.size(); ++i)
        columns[csv.Header[i]] = row.Cells[i];
    return columns;
}

void AddChart(Catalog& catalog, const Path& file)
{
    const Csv csv = *Csv::Load(file);
    Protocol::Chart chart{.Name = file.stem()};
    for (const CsvRow& row : csv.Rows) {
        chart.Rows.push_back(ToColumns(csv, row));
        // Only the reward chart fills the reference codes. Where a reward code appears twice, the
        // later row wins.
        if (chart.Name == RewardChartName)
            catalog.ReferenceCodes[PositiveCell(csv, row, "rewardcode")] = csv.Cell(row, "referencecode");
    }
    catalog.Charts.push_back(std::move(chart));
}

DrawTable LoadDrawTable(const Path& file)
{
    const Csv csv = *Csv::Load(file);
    if (csv.Rows.empty())
        Fatal("{}: there is nothing to draw", csv.Source);
    DrawTable table{.Name = file.stem()};
    int total = 0;
    for (const CsvRow& row : csv.Rows) {
        const int weight = PositiveCell(csv, row, WeightColumn);
        // Compares the weight with the room that is left, because adding first could overflow the
        // int, which is undefined behaviour.
        if (weight > std::numeric_limits<int>::max() - total)
            Fatal("{}:{}: the weights add up to too much", csv.Source, row.Line);
        total += weight;
        // Weights 5, 3 and 2 are kept as 5, 8 and 10. As each weight is positive, the sums rise
        // strictly, which the binary search in RowFor needs.
        table.RunningWeights.push_back(total);
        // Only the item code is kept for the drawn row; the weight lives on in the running sums
        // alone.
        table.Rows.push_back({{"itemcode", std::to_string(PositiveCell(csv, row, "itemcode"))}});
    }
    return table;
}

std::vector<RankTable> LoadRankTables(const Csv& csv)
{
    std::vector<RankTable> tables;
    tables.reserve(csv.Rows.size());
    for (const CsvRow& row : csv.Rows) {
        tables.push_back({
            .Board = PositiveCell(csv, row, "Board"),
            .Title = csv.Cell(row, "Title"),
            .Uuid = csv.Cell(row, "Uuid"),
            .Table = csv.Cell(row, "Table"),
            .ScoreColumn = csv.Cell(row, "ScoreColumn"),
            .ExtraColumn = csv.Cell(row, "ExtraColumn"),
            .MailText = ReplaceAll(csv.Cell(row, "MailText"), "<br>", "\n"),
        });
    }
    return tables;
}

void AddBands(Catalog& catalog, const Csv& csv)
{
    for (const CsvRow& row : csv.Rows) {
        // Takes the first table with this title. The result may be the end iterator, so it is not
        // followed until the check below has passed.
        const auto table = std::ranges::find(catalog.RankTables, csv.Cell(row, "Title"), &RankTable::Title);
        const std::vector<std::string_view> ranks = Split(csv.Cell(row, "Ranking"), '_');
        const Reward prize{PositiveCell(csv, row, "RewardCode"), PositiveCell(csv, row, "RewardCount")};
        if (table == catalog.RankTables.end())
            Fatal("{}:{}: no rank table has this title", csv.Source, row.Line);
        if (ranks.size() != 2)
            Fatal("{}:{}: a band is written first_last", csv.Source, row.Line);
        if (!catalog.ReferenceCodes.contains(prize.Code))
            Fatal("{}:{}: reward code {} is not in the chart", csv.Source, row.Line, prize.Code);
        // "1_3" becomes ranks 1 to 3. A band for a single rank still needs both parts, as in
        // "5_5".
        table->Bands.push_back({ReadPositive(csv, row, ranks[0]), ReadPositive(csv, row, ranks[1]), prize});
    }
}

} // namespace

const Protocol::Columns& DrawTable::RowFor(int roll) const
{
    // Finds the first running weight above the roll. With 5, 8 and 10, rolls 0 to 4 pick the first
    // row, 5 to 7 the second, and 8 and 9 the third. A roll of 10 would index past the last row.
    return Rows[std::ranges::upper_bound(RunningWeights, roll) - RunningWeights.begin()];
}

Catalog Catalog::Load(const Path& folder)
{
    Catalog catalog;
    for (const Path& file : ListFiles(folder / "Charts"))
        AddChart(catalog, file);
    for (const Path& file : ListFiles(folder / "Draws"))
        catalog.DrawTables.push_back(LoadDrawTable(file));
    catalog.RankTables = LoadRankTables(*Csv::Load(folder / "RankTables.csv"));
    AddBands(catalog, *Csv::Load(folder / "RankBands.csv"));
    return catalog;
}

} // namespace Velk::Server
