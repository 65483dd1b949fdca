/*
 * Stores players' rows as JSON text in one shared SQL table and finds them by filters on their
 * columns. Candidates narrows the search in SQL by at most one column, and Read then checks the
 * whole filter against each parsed row. Update and Delete collect their rows through Read before
 * they write, and address each by its `inDate`. The bytes read add up over all calls until
 * BeginRequest. Insert and Delete also keep the account's row count in step, so the caller needs a
 * transaction around them for a refusal to undo everything.
 */
#include "server/rows/PlayerRows.h"

#include "server/Refusal.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace Velk::Server {
namespace {

using Protocol::Columns;
using Protocol::InDateColumn;
namespace Http = Protocol::Http;

// Every column of the filter must be there and equal; an empty filter matches any row.
bool Matches(const Columns& row, const Columns& where)
{
    for (const auto& [name, wanted] : where.items()) {
        const auto found = row.find(name);
        if (found == row.end() || *found != wanted)
            return false;
    }
    return true;
}

// Text that the stored form of any matching row contains: the first column of the filter that is a text or a whole
// number, as it is written. It spares parsing every row of a bag to find one item.
std::string Telltale(const Columns& where)
{
    // A filter on ItemCode 7 gives "ItemCode":7, which also occurs in a row with 70. A hit is
    // therefore just a hint, and Matches still decides.
    for (const auto& [name, value] : where.items()) {
        if (value.is_string() || value.is_number_integer())
            return fmt::format("\"{}\":{}", name, ToJsonText(value));
    }
    return "";
}

// The value that a filter seeks in a column, where it has one of that kind.
const Json* Sought(const Columns& where, const char* column, bool (Json::*isOfKind)() const noexcept)
{
    const auto found = where.find(column);
    return found != where.end() && ((*found).*isOfKind)() ? &*found : nullptr;
}

std::string InDateOf(const Columns& row) { return row.at(InDateColumn).get<std::string>(); }

// Returns the row's stored form.
std::string Merge(Columns& row, const Columns& values)
{
    // `inDate` is the row's key and keeps its value whatever the caller sends. Other columns are
    // added or replaced, and those not named stay.
    for (const auto& [name, value] : values.items()) {
        if (name != InDateColumn)
            row[name] = value;
    }
    std::string stored = ToJsonText(row);
    // Measured after merging, so a small update can be refused when it takes the whole row past
    // the limit.
    if (stored.size() > PlayerRows::MaxRowBytes)
        throw Refusal{Http::TooLarge, "the row is too large"};
    return stored;
}

} // namespace

PlayerRows::PlayerRows(Database& database, Accounts& accounts) : _database(database), _accounts(accounts) {}

// The limit counts matching rows, not rows looked at; a limit of 0 reads nothing.
std::vector<Columns> PlayerRows::Read(AccountId account, std::string_view table, const Columns& where, int limit)
{
    Cursor cursor = Candidates(account, table, where);
    const std::string telltale = Telltale(where);
    std::vector<Columns> rows;
    while (std::ssize(rows) < limit && cursor.Next()) {
        const std::string_view stored = cursor.Text(0);
        // Charged before the quick test below, so rows that are skipped count too. At the limits,
        // 256 rows of 32 KiB come to exactly 8 MiB and pass; one byte more is refused.
        _bytesRead += stored.size();
        if (_bytesRead > MaxBytesReadPerRequest)
            throw Refusal{Http::TooLarge, "the request reads too many rows; filter them by inDate, GUID or ItemCode"};
        if (stored.find(telltale) == std::string_view::npos)
            continue;
        Columns row = Json::parse(stored);
        if (Matches(row, where))
            rows.push_back(std::move(row));
    }
    return rows;
}

// Tries the key first, then GUID, then ItemCode, and otherwise scans the player's whole table.
// Each query may return more than the filter allows, as it looks at one column at most.
Cursor PlayerRows::Candidates(AccountId account, std::string_view table, const Columns& where)
{
    if (const Json* inDate = Sought(where, InDateColumn, &Json::is_string)) {
        return _database.Query("SELECT columns FROM player_rows WHERE account = ? AND table_name = ? AND in_date = ?",
                               account, table, inDate->get<std::string>());
    }
    if (const Json* guid = Sought(where, "GUID", &Json::is_string)) {
        return _database.Query("SELECT columns FROM player_rows WHERE account = ? AND table_name = ?"
                               " AND json_extract(columns, '$.GUID') = ? ORDER BY in_date",
                               account, table, guid->get<std::string>());
    }
    // A number beyond the store's integers is left to the scan below.
    if (const Json* code = Sought(where, "ItemCode", &Json::is_number_integer);
        code &&
        (!code->is_number_unsigned() || code->get<std::uint64_t>() <= std::numeric_limits<std::int64_t>::max())) {
        // The guard above matters for this conversion: 9223372036854775808 would turn negative and
        // seek another item.
        return _database.Query("SELECT columns FROM player_rows WHERE account = ? AND table_name = ?"
                               " AND json_extract(columns, '$.ItemCode') = ? ORDER BY in_date",
                               account, table, code->get<std::int64_t>());
    }
    return _database.Query("SELECT columns FROM player_rows WHERE account = ? AND table_name = ? ORDER BY in_date",
                           account, table);
}

std::string PlayerRows::Insert(AccountId account, std::string_view table, const Columns& values, DateTime now)
{
    const auto count = _database.QueryInteger(
        "UPDATE accounts SET row_count = row_count + 1 WHERE id = ? RETURNING row_count", account);
    // The count already includes the new row, so the 5000th passes and the 5001st is refused. By
    // then it has been raised, and only a rollback lowers it again.
    if (count > MaxRowsPerPlayer)
        throw Refusal{Http::TooLarge, "the player has too many rows"};

    const std::string inDate = _accounts.NextInDate(account, now);
    Columns row{{InDateColumn, inDate}};
    _database.Execute("INSERT INTO player_rows VALUES (?, ?, ?, ?)", account, table, inDate, Merge(row, values));
    return inDate;
}

std::vector<Columns> PlayerRows::Update(AccountId account, std::string_view table, const Columns& where,
                                        const Columns& values)
{
    // The rows are all in memory before the first write, so no cursor is open on the table while
    // it changes.
    std::vector<Columns> rows = ReadAtLeastOne(account, table, where);
    for (Columns& row : rows) {
        const std::string stored = Merge(row, values);
        _database.Execute("UPDATE player_rows SET columns = ? WHERE account = ? AND table_name = ? AND in_date = ?",
                          stored, account, table, InDateOf(row));
    }
    return rows;
}

void PlayerRows::Delete(AccountId account, std::string_view table, const Columns& where)
{
    const std::vector<Columns> rows = ReadAtLeastOne(account, table, where);
    for (const Columns& row : rows) {
        _database.Execute("DELETE FROM player_rows WHERE account = ? AND table_name = ? AND in_date = ?", account,
                          table, InDateOf(row));
    }
    // Takes off as many as were found and deleted, the counterpart of the increment in Insert.
    _database.Execute("UPDATE accounts SET row_count = row_count - ? WHERE id = ?", std::ssize(rows), account);
}

void PlayerRows::ZeroColumn(std::string_view table, std::string_view column)
{
    // A row without the column yields NULL, which the comparison does not accept, so the column is
    // not added to it. Rows already at 0 are not rewritten.
    _database.Execute("UPDATE player_rows SET columns = json_replace(columns, ?2, 0) "
                      "WHERE table_name = ?1 AND json_extract(columns, ?2) != 0",
                      table, fmt::format("$.{}", column));
}

std::vector<Columns> PlayerRows::ReadAtLeastOne(AccountId account, std::string_view table, const Columns& where)
{
    std::vector<Columns> rows = Read(account, table, where, MaxRowsPerPlayer);
    if (rows.empty())
        throw Refusal{Http::NotFound, fmt::format("no row of {} matches", table)};
    return rows;
}

} // namespace Velk::Server
