#include "server/store/Database.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

namespace Velk::Server {
namespace {

constexpr int LockPatienceMillis = 3000;

eStoreFault FaultOf(sqlite3* connection)
{
    switch (sqlite3_errcode(connection)) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: return eStoreFault::Damage;
    case SQLITE_FULL: return eStoreFault::DiskFull;
    case SQLITE_IOERR: return sqlite3_system_errno(connection) == ENOSPC ? eStoreFault::DiskFull : eStoreFault::Other;
    default: return eStoreFault::Other;
    }
}

[[noreturn]] void Throw(sqlite3* connection) { throw StoreError(sqlite3_errmsg(connection), FaultOf(connection)); }

// SQLite gives its journal the mode of the main file, so making that one private covers both.
void CreatePrivately(const std::filesystem::path& file)
{
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (descriptor >= 0)
        close(descriptor);
}

} // namespace

Cursor::Cursor(sqlite3_stmt* statement) : _statement(statement) {}

Cursor::Cursor(Cursor&& other) noexcept : _statement(std::exchange(other._statement, nullptr)) {}

Cursor::~Cursor() { sqlite3_reset(_statement); }

bool Cursor::Next()
{
    const int outcome = sqlite3_step(_statement);
    if (outcome != SQLITE_ROW && outcome != SQLITE_DONE)
        Throw(sqlite3_db_handle(_statement));
    return outcome == SQLITE_ROW;
}

bool Cursor::IsNull(int column) const { return sqlite3_column_type(_statement, column) == SQLITE_NULL; }

std::int64_t Cursor::Integer(int column) const { return sqlite3_column_int64(_statement, column); }

std::string_view Cursor::Text(int column) const
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
    return {text, static_cast<std::size_t>(sqlite3_column_bytes(_statement, column))};
}

void Cursor::Bind(int index, std::int64_t value)
{
    if (sqlite3_bind_int64(_statement, index, value) != SQLITE_OK)
        Throw(sqlite3_db_handle(_statement));
}

void Cursor::Bind(int index, std::string_view value)
{
    const char* text = value.empty() ? "" : value.data();
    if (sqlite3_bind_text64(_statement, index, text, value.size(), SQLITE_TRANSIENT, SQLITE_UTF8) != SQLITE_OK)
        Throw(sqlite3_db_handle(_statement));
}

Database::Database(const std::filesystem::path& file, eDurability durability)
{
    if (!file.empty())
        CreatePrivately(file);
    const std::string name = file.empty() ? ":memory:" : std::filesystem::absolute(file).string();
    try {
        if (sqlite3_open_v2(name.c_str(), &_connection, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            Throw(_connection);
        sqlite3_busy_timeout(_connection, LockPatienceMillis);
        if (durability == eDurability::Synced)
            ExecuteScript("PRAGMA synchronous = FULL");
        else
            ExecuteScript("PRAGMA synchronous = OFF");
        // Reads every page, and writes nothing, not even a journal, to a file that fails.
        ExecuteScript("PRAGMA query_only = ON");
        if (std::string verdict = QueryText("PRAGMA quick_check(1)").value_or(""); verdict != "ok") {
            std::ranges::replace(verdict, '\n', ' ');
            throw StoreError(verdict, eStoreFault::Damage);
        }
        ExecuteScript("PRAGMA query_only = OFF; PRAGMA journal_mode = WAL; PRAGMA foreign_keys = ON;"
                      "PRAGMA cache_size = -32768; PRAGMA temp_store = MEMORY");
    } catch (const StoreError& error) {
        for (const auto& [text, statement] : _statements)
            sqlite3_finalize(statement);
        sqlite3_close(_connection);
        if (error.Fault == eStoreFault::Damage)
            throw StoreError(fmt::format("{} is damaged ({}), and has been left as it is", name, error.what()),
                             error.Fault);
        throw StoreError(fmt::format("{}: {}", name, error.what()), error.Fault);
    }
}

Database::~Database()
{
    for (const auto& [text, statement] : _statements)
        sqlite3_finalize(statement);
    sqlite3_close(_connection);
}

void Database::ExecuteScript(Sql sql)
{
    if (sqlite3_exec(_connection, sql.Text, nullptr, nullptr, nullptr) != SQLITE_OK)
        Throw(_connection);
}

void Database::CopyTo(const std::filesystem::path& file)
{
    CreatePrivately(file);
    Execute("VACUUM INTO ?", std::filesystem::absolute(file).string());
}

sqlite3_stmt* Database::Prepare(Sql sql)
{
    sqlite3_stmt*& statement = _statements[sql.Text];
    if (!statement && sqlite3_prepare_v2(_connection, sql.Text, -1, &statement, nullptr) != SQLITE_OK)
        Throw(_connection);
    return statement;
}

Transaction::Transaction(Database& database)
    : _database(database), _isNested(!sqlite3_get_autocommit(database._connection))
{
    if (_isNested)
        _database.Execute("SAVEPOINT nested");
    else
        _database.Execute("BEGIN IMMEDIATE");
}

Transaction::~Transaction()
{
    // A failure here means that SQLite has already rolled back on its own.
    if (_isOpen) {
        const char* undo = _isNested ? "ROLLBACK TO nested; RELEASE nested" : "ROLLBACK";
        sqlite3_exec(_database._connection, undo, nullptr, nullptr, nullptr);
    }
}

void Transaction::Commit()
{
    if (_isNested)
        _database.Execute("RELEASE nested");
    else
        _database.Execute("COMMIT");
    _isOpen = false;
}

} // namespace Velk::Server
