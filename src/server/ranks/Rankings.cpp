/*
 * Ranks players by rows in `scores` that hold a demerit, the negated score, so that ascending
 * demerit and then arrival puts the best and earliest first. `Update` writes a player's row and
 * score, `RankOf` counts the scores ahead of one player, and `Page` finds where a page starts and
 * reads on from there. To avoid walking long tables, both rely on `score_tallies`, the count per
 * demerit, and `score_stretches`, the count per 4096 arrivals among equals; these must agree with
 * `scores`. `TurnOver` closes the week for all boards together.
 */
#include "server/ranks/Rankings.h"

#include "server/Refusal.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace Velk::Server {
namespace {

using Protocol::Columns;
namespace Http = Protocol::Http;

constexpr std::size_t MaxExtraBytes = 256;

// The cursor's first two columns are the demerit and the extra data.
Columns MakeRankRow(const RankTable& table, std::int64_t rank, const Cursor& cursor)
{
    Columns row{{"rank", rank}, {"score", -cursor.Integer(0)}};
    // A player without extra data gets a row without that column, not one with an empty value.
    if (!cursor.IsNull(1))
        row[table.ExtraColumn] = cursor.Text(1);
    return row;
}

} // namespace

std::int64_t RankingWeekOf(DateTime instant)
{
    // 5 January 1970 was a Monday. Its 04:00 in UTC+9 is 19:00 UTC on Sunday the 4th, which is
    // what the subtraction gives.
    const DateTime firstTurnover = DateTime(1970, 1, 5, 4) - std::chrono::hours(9);
    // Rounds down, also before the epoch: the turnover itself falls in week 0 and the second
    // before it in week -1.
    return std::chrono::floor<std::chrono::weeks>(instant - firstTurnover).count();
}

Rankings::Rankings(Database& database, PlayerRows& rows, Mailboxes& mailboxes, const Catalog& catalog)
    : _database(database), _rows(rows), _mailboxes(mailboxes), _catalog(catalog)
{}

void Rankings::Update(AccountId account, const Protocol::UpdateScore& update)
{
    const RankTable& table = Find(update.Uuid);
    // The request names its table itself, so it must be the one this board ranks before any row is
    // written.
    if (update.Table != table.Table)
        throw Refusal{Http::BadRequest, fmt::format("{} ranks the table {}", table.Title, table.Table)};

    const Columns where{{Protocol::InDateColumn, update.InDate}};
    const Columns row = _rows.Update(account, table.Table, where, update.Values).front();
    // The score comes from the row that the update returns, not from the request. A missing column
    // becomes null, which the next check refuses.
    const Json score = row.value(table.ScoreColumn, Json());
    if (!score.is_number_unsigned() && !(score.is_number_integer() && score >= 0))
        throw Refusal{Http::BadRequest, fmt::format("{} must be a whole number from 0", table.ScoreColumn)};
    // Compared as 64 bits, since reading it as an int first could cut a huge number down to one
    // that passes. The limit also keeps the negation below within an int.
    if (score.get<std::uint64_t>() > std::numeric_limits<int>::max())
        throw Refusal{Http::BadRequest, fmt::format("{} is too high", table.ScoreColumn)};

    // An unchanged score keeps its arrival, and so its place among equals.
    const int demerit = -score.get<int>();
    // With 500 stored, another 500 deletes nothing and the insert is ignored, while 700 or 300
    // removes the row and inserts one with a new arrival. This needs a score to be unique per
    // account and board.
    _database.Execute("DELETE FROM scores WHERE account = ? AND board = ? AND demerit != ?", account, table.Board,
                      demerit);
    _database.Execute("INSERT OR IGNORE INTO scores (account, board, demerit) VALUES (?, ?, ?)", account, table.Board,
                      demerit);

    const Json extra = row.value(table.ExtraColumn, Json());
    // Without a text here, extra data already stored with an unchanged score stays as it is.
    if (!extra.is_string())
        return;
    const auto extraText = extra.get<std::string>();
    if (extraText.size() > MaxExtraBytes)
        throw Refusal{Http::TooLarge, fmt::format("{} is too long", table.ExtraColumn)};
    _database.Execute("UPDATE scores SET extra = ? WHERE account = ? AND board = ?", extraText, account, table.Board);
}

std::optional<Columns> Rankings::RankOf(AccountId account, std::string_view uuid)
{
    const RankTable& table = Find(uuid);
    Cursor own = _database.Query("SELECT demerit, extra, arrival FROM scores WHERE account = ? AND board = ?", account,
                                 table.Board);
    if (!own.Next())
        return std::nullopt;
    const std::int64_t arrival = own.Integer(2);
    // Adds up the better scores, the ties in earlier stretches, and the ties in the player's own
    // stretch. For arrival 10000 the stretch is 2, so stretches 0 and 1 come from their counts and
    // only arrivals 8192 to 9999 are counted row by row.
    const auto ahead = _database.QueryInteger(
        "SELECT (SELECT coalesce(sum(count), 0) FROM score_tallies WHERE board = ?1 AND demerit < ?2)"
        "     + (SELECT coalesce(sum(count), 0) FROM score_stretches"
        "        WHERE board = ?1 AND demerit = ?2 AND stretch < ?3 >> 12)"
        "     + (SELECT count(*) FROM scores WHERE board = ?1 AND demerit = ?2 AND arrival >= (?3 >> 12) << 12"
        "                                      AND arrival < ?3)",
        table.Board, own.Integer(0), arrival);
    return std::make_optional(MakeRankRow(table, ahead.value() + 1, own));
}

std::vector<Columns> Rankings::Page(std::string_view uuid, int offset, int limit)
{
    const RankTable& table = Find(uuid);
    // The page starts among the scores of the first demerit that reaches past the offset, and there in the first
    // stretch of arrivals that does.
    Cursor first = _database.Query(
        "SELECT demerit, ahead FROM (SELECT demerit, count, sum(count) OVER (ORDER BY demerit) - count AS ahead"
        "                            FROM score_tallies WHERE board = ?)"
        " WHERE ahead + count > ? ORDER BY demerit LIMIT 1",
        table.Board, offset);
    std::vector<Columns> rows;
    // An offset at or past the end of the board finds no demerit and gives an empty page.
    if (!first.Next())
        return rows;
    const std::int64_t demerit = first.Integer(0);
    // Say 3 players have demerit -900 and 5000 have -800, and the offset is 4200. The first query
    // gives -800 with 3 ahead, leaving 4197 to skip among the ties. If stretch 0 holds 4096 of
    // them, this one gives stretch 1 with 4096 ahead, and the read below skips just 101 rows.
    Cursor stretch = _database.Query(
        "SELECT stretch, ahead FROM (SELECT stretch, count, sum(count) OVER (ORDER BY stretch) - count AS ahead"
        "                            FROM score_stretches WHERE board = ? AND demerit = ?)"
        " WHERE ahead + count > ? ORDER BY stretch LIMIT 1",
        table.Board, demerit, offset - first.Integer(1));
    if (!stretch.Next())
        return rows;

    // The rank follows from the rows gathered so far, so it runs on across both reads; at offset
    // 4200 the first row has rank 4201.
    const auto take = [&](Cursor cursor) {
        while (cursor.Next())
            rows.push_back(MakeRankRow(table, offset + std::ssize(rows) + 1, cursor));
    };
    take(_database.Query("SELECT demerit, extra FROM scores WHERE board = ? AND demerit = ? AND arrival >= ?"
                         " ORDER BY arrival LIMIT ? OFFSET ?",
                         table.Board, demerit, stretch.Integer(0) << 12, limit,
                         offset - first.Integer(1) - stretch.Integer(1)));
    // Seeking past the tied scores by arrival and on to the next demerit takes two searches of the index.
    if (std::ssize(rows) < limit) {
        take(_database.Query(
            "SELECT demerit, extra FROM scores WHERE board = ? AND demerit > ? ORDER BY demerit, arrival LIMIT ?",
            table.Board, demerit, limit - std::ssize(rows)));
    }
    return rows;
}

void Rankings::TurnOver(DateTime now)
{
    for (const RankTable& table : _catalog.RankTables) {
        // The prizes are worked out from `scores`, so this has to happen before the delete below.
        MailPrizes(table, now);
        _rows.ZeroColumn(table.Table, table.ScoreColumn);
    }
    _database.Execute("DELETE FROM scores");
}

const RankTable& Rankings::Find(std::string_view uuid) const
{
    // The reference returned points into the catalog, so it is good only while the catalog keeps
    // its tables unchanged.
    const auto found = std::ranges::find(_catalog.RankTables, uuid, &RankTable::Uuid);
    if (found == _catalog.RankTables.end())
        throw Refusal{Http::NotFound, "no such rank table"};
    return *found;
}

void Rankings::MailPrizes(const RankTable& table, DateTime now)
{
    // Leaves out scores of 0, which win nothing. They sort last, so the ranks counted here match
    // those of `RankOf` and `Page`.
    Cursor cursor = _database.Query(
        "SELECT account FROM scores WHERE board = ? AND demerit < 0 ORDER BY demerit, arrival", table.Board);
    for (int rank = 1; cursor.Next(); ++rank) {
        Letter letter{
            .Type = Protocol::eMailType::Rank,
            .Title = fmt::format("{} (rank {})", table.Title, rank),
            .Content = table.MailText,
        };
        // Both ends of a band belong to it, and bands may overlap: with bands 1 to 1 and 1 to 10,
        // the first player gets both prizes in one letter.
        for (const RankBand& band : table.Bands) {
            if (rank >= band.First && rank <= band.Last)
                letter.Rewards.push_back(band.Prize);
        }
        if (!letter.Rewards.empty())
            _mailboxes.Send(cursor.Integer(0), letter, now);
    }
}

} // namespace Velk::Server
