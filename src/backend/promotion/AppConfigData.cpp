/*
 * Reads a comma-separated table of apps into AppConfigData entries. The first line names the
 * columns; later lines are split, cleaned and looked up by column name, so the order of the
 * columns is free. A row is skipped when its first field is empty or one of the four needed
 * columns is missing.
 */
#include "backend/promotion/AppConfigData.h"

#include "base/Strings.h"
#include "online/http/HttpClient.h"

#include <algorithm>
#include <map>

using namespace Velk;

namespace {

constexpr char Quote = '"';

// A comma separates fields when an even number of quotes follows it on its line.
std::vector<std::string_view> SplitFields(std::string_view line)
{
    // In a,"b,c",d the commas have 2, 1 and 0 quotes ahead, so the middle one stays inside its
    // field. The views point into the caller's text, which must outlive them.
    std::vector<std::string_view> fields;
    auto quotesAhead = std::ranges::count(line, Quote);
    std::size_t start = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == Quote) {
            --quotesAhead;
        } else if (line[i] == ',' && quotesAhead % 2 == 0) {
            fields.push_back(line.substr(start, i - start));
            start = i + 1;
        }
    }
    fields.push_back(line.substr(start));
    return fields;
}

std::string CleanValue(std::string_view field)
{
    while (field.starts_with(Quote))
        field.remove_prefix(1);
    while (field.ends_with(Quote))
        field.remove_suffix(1);
    // Runs after the text is cut into lines, so the line breaks made here cannot split a row.
    return ReplaceAll(ReplaceAll(field, "\\", ""), "<br>", "\n");
}

bool IsPlainFileName(std::string_view name)
{
    // Taking unsigned char keeps bytes above 127 from turning negative and failing the comparison
    // with a space.
    const auto isPlain = [](unsigned char c) { return c >= ' ' && c != '/' && c != ':'; };
    return !name.starts_with('.') && std::ranges::all_of(name, isPlain);
}

} // namespace

std::vector<AppConfigData> ParseAppConfig(std::string_view text, std::string_view storeAddressPrefix)
{
    // A two-character line end leaves an empty line behind, which is skipped like any other.
    const std::string normalised = ReplaceAll(text, "\r", "\n");
    // These views point into normalised, which therefore has to live as long as they do.
    const std::vector<std::string_view> lines = Split(normalised, '\n');
    if (lines.empty())
        return {};

    std::vector<std::string_view> columns = SplitFields(lines.front());
    for (std::string_view& column : columns)
        column = column.substr(0, column.find('|'));

    std::vector<AppConfigData> entries;
    for (std::size_t line = 1; line < lines.size(); ++line) {
        const std::vector<std::string_view> fields = SplitFields(lines[line]);
        if (fields.front().empty())
            continue;

        std::map<std::string_view, std::string> row;
        for (std::size_t i = 0; i < std::min(columns.size(), fields.size()); ++i)
            row[columns[i]] = CleanValue(fields[i]);
        // Checked before the lookups below, which would quietly add an empty value for a missing
        // column.
        if (!row.contains("category") || !row.contains("name") || !row.contains("icon") || !row.contains("packagename"))
            continue;

        // An unknown category falls back to ALL, and an icon name that is not plain becomes empty
        // while the entry is kept.
        entries.push_back({
            .Category = EnumFromName<eAppCategory>(row["category"]).value_or(eAppCategory::ALL),
            .Name = row["name"],
            .IconName = IsPlainFileName(row["icon"]) ? row["icon"] : "",
            .URL = std::string(storeAddressPrefix) + ReplaceAll(Online::EncodePath(row["packagename"]), "/", "%2F"),
        });
    }
    return entries;
}
