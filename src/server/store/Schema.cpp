/*
 * Builds the tables of a store step by step and keeps single named values in one of them. Three
 * scripts each build on the one before and end by setting user_version, so that number tells
 * EnsureSchema which of them a store still needs. The scripts also create triggers that keep the
 * counts in step with the scores, so code that writes scores leaves the count tables alone.
 * EnsureSchema has to succeed before a property is read or written, since the first script creates
 * their table.
 */
#include "server/store/Schema.h"

namespace Velk::Server {
namespace {

// A store past version 0 never runs this script again, so a changed table needs a new step.
// Deleting an account takes its rows, scores and mails along but only clears the account of its
// sign-in, provided the connection enforces foreign keys. NULLs do not collide under UNIQUE, so
// many ended sign-ins can remain. Scores 300 and 200 are stored as -300 and -200, which puts 300
// first in ascending order.
constexpr Sql Tables = R"(
    CREATE TABLE properties (
        name  TEXT PRIMARY KEY,
        value TEXT NOT NULL
    ) WITHOUT ROWID;

    CREATE TABLE accounts (
        id              INTEGER PRIMARY KEY AUTOINCREMENT,
        gamer_id        TEXT UNIQUE,
        provider        INTEGER NOT NULL,
        credential_hash TEXT NOT NULL,
        push_token      TEXT NOT NULL DEFAULT '',
        last_in_date    INTEGER NOT NULL DEFAULT 0,
        row_count       INTEGER NOT NULL DEFAULT 0,
        UNIQUE (provider, credential_hash)
    );

    -- An ended sign-in stays, without its account, to answer a resend of the write that ended it.
    CREATE TABLE sign_ins (
        id              INTEGER PRIMARY KEY,
        account         INTEGER UNIQUE REFERENCES accounts ON DELETE SET NULL,
        token_hash      TEXT NOT NULL UNIQUE,
        token_expires   INTEGER NOT NULL,
        refresh_hash    TEXT NOT NULL UNIQUE,
        refresh_expires INTEGER NOT NULL,
        write_id        INTEGER NOT NULL DEFAULT 0,
        write_status    INTEGER NOT NULL DEFAULT 0,
        write_answer    TEXT NOT NULL DEFAULT ''
    );

    CREATE TABLE player_rows (
        account    INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
        table_name TEXT NOT NULL,
        in_date    TEXT NOT NULL,
        columns    TEXT NOT NULL,
        PRIMARY KEY (account, table_name, in_date)
    ) WITHOUT ROWID;

    -- "demerit" is the negated score and "arrival" breaks ties, so one ascending index holds the ranking.
    CREATE TABLE scores (
        arrival INTEGER PRIMARY KEY AUTOINCREMENT,
        account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
        board   INTEGER NOT NULL,
        demerit INTEGER NOT NULL,
        extra   TEXT,
        UNIQUE (account, board)
    );
    CREATE INDEX ranking ON scores (board, demerit);

    CREATE TABLE mails (
        account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
        type    INTEGER NOT NULL,
        in_date TEXT NOT NULL,
        expires INTEGER NOT NULL,
        mail    TEXT NOT NULL,
        PRIMARY KEY (account, type, in_date)
    ) WITHOUT ROWID;

    PRAGMA user_version = 1;
)";

// How many scores each board holds at each demerit. A rank, or a page far down the board, then adds up these counts
// instead of walking every score ahead of it.
constexpr Sql Tallies = R"(
    CREATE TABLE score_tallies (
        board   INTEGER NOT NULL,
        demerit INTEGER NOT NULL,
        count   INTEGER NOT NULL,
        PRIMARY KEY (board, demerit)
    ) WITHOUT ROWID;

    CREATE TRIGGER score_added AFTER INSERT ON scores BEGIN
        INSERT INTO score_tallies VALUES (NEW.board, NEW.demerit, 1)
            ON CONFLICT (board, demerit) DO UPDATE SET count = count + 1;
    END;

    CREATE TRIGGER score_removed AFTER DELETE ON scores BEGIN
        UPDATE score_tallies SET count = count - 1 WHERE board = OLD.board AND demerit = OLD.demerit;
        DELETE FROM score_tallies WHERE board = OLD.board AND demerit = OLD.demerit AND count = 0;
    END;

    CREATE TRIGGER score_moved AFTER UPDATE OF board, demerit ON scores BEGIN
        UPDATE score_tallies SET count = count - 1 WHERE board = OLD.board AND demerit = OLD.demerit;
        DELETE FROM score_tallies WHERE board = OLD.board AND demerit = OLD.demerit AND count = 0;
        INSERT INTO score_tallies VALUES (NEW.board, NEW.demerit, 1)
            ON CONFLICT (board, demerit) DO UPDATE SET count = count + 1;
    END;

    INSERT INTO score_tallies SELECT board, demerit, count(*) FROM scores GROUP BY board, demerit;

    PRAGMA user_version = 2;
)";

// The same counts for each stretch of 4,096 arrivals within a demerit, so that a place among many equal scores is also
// found by adding counts, and walks at most one stretch.
constexpr Sql Stretches = R"(
    CREATE TABLE score_stretches (
        board   INTEGER NOT NULL,
        demerit INTEGER NOT NULL,
        stretch INTEGER NOT NULL,
        count   INTEGER NOT NULL,
        PRIMARY KEY (board, demerit, stretch)
    ) WITHOUT ROWID;

    CREATE TRIGGER score_added_to_stretch AFTER INSERT ON scores BEGIN
        INSERT INTO score_stretches VALUES (NEW.board, NEW.demerit, NEW.arrival >> 12, 1)
            ON CONFLICT (board, demerit, stretch) DO UPDATE SET count = count + 1;
    END;

    CREATE TRIGGER score_removed_from_stretch AFTER DELETE ON scores BEGIN
        UPDATE score_stretches SET count = count - 1
            WHERE board = OLD.board AND demerit = OLD.demerit AND stretch = OLD.arrival >> 12;
        DELETE FROM score_stretches
            WHERE board = OLD.board AND demerit = OLD.demerit AND stretch = OLD.arrival >> 12 AND count = 0;
    END;

    CREATE TRIGGER score_moved_between_stretches AFTER UPDATE OF board, demerit, arrival ON scores BEGIN
        UPDATE score_stretches SET count = count - 1
            WHERE board = OLD.board AND demerit = OLD.demerit AND stretch = OLD.arrival >> 12;
        DELETE FROM score_stretches
            WHERE board = OLD.board AND demerit = OLD.demerit AND stretch = OLD.arrival >> 12 AND count = 0;
        INSERT INTO score_stretches VALUES (NEW.board, NEW.demerit, NEW.arrival >> 12, 1)
            ON CONFLICT (board, demerit, stretch) DO UPDATE SET count = count + 1;
    END;

    INSERT INTO score_stretches
        SELECT board, demerit, arrival >> 12, count(*) FROM scores GROUP BY board, demerit, arrival >> 12;

    -- The columns by which the game finds one of many rows, so that finding it reads no other.
    CREATE INDEX rows_by_guid ON player_rows (account, table_name, json_extract(columns, '$.GUID'));
    CREATE INDEX rows_by_item_code ON player_rows (account, table_name, json_extract(columns, '$.ItemCode'));

    PRAGMA user_version = 3;
)";

} // namespace

// The version is read once, and the steps run in ascending order from there: a store at 0 gets all
// three, one at 1 gets the last two, and one at 3 gets none.
void EnsureSchema(Database& database)
{
    // Opened before the first step, so that an exception in any script undoes the earlier ones
    // too. SQLite rolls user_version back with the tables, and the next start repeats the same
    // steps.
    Transaction transaction(database);
    const std::int64_t version = database.QueryInteger("PRAGMA user_version").value_or(0);
    // Without this check a store at version 4 would pass every test below and be used as it is.
    if (version > SchemaVersion)
        throw StoreError("the store was written by a newer version");
    if (version == 0)
        database.ExecuteScript(Tables);
    // The script ends by counting the scores already there, as triggers see only later changes.
    // Demerits -300, -300 and -200 give counts of 2 and 1, so two scores stand ahead of -200. A
    // count that falls to 0 loses its row.
    if (version < 2)
        database.ExecuteScript(Tallies);
    // Arrivals 0 to 4095 shift to stretch 0, and 4096 to 8191 to stretch 1. The update trigger
    // therefore watches arrival as well, which can change the stretch while the demerit stays.
    // SQLite uses the two JSON indexes only for queries that repeat the same json_extract
    // expression.
    if (version < 3)
        database.ExecuteScript(Stretches);
    transaction.Commit();
}

// Empty only when the name has no row, because the value column is NOT NULL. The result is a copy
// that outlives the cursor.
std::optional<std::string> ReadProperty(Database& database, std::string_view name)
{
    return database.QueryText("SELECT value FROM properties WHERE name = ?", name);
}

void WriteProperty(Database& database, std::string_view name, std::string_view value)
{
    // The name is the primary key, so a second write replaces the first. The values follow the
    // column order of the table.
    database.Execute("INSERT OR REPLACE INTO properties VALUES (?, ?)", name, value);
}

} // namespace Velk::Server
