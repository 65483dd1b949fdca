/*
 * Wraps one SQLite connection with cached statements, cursors and transactions, and keeps a ledger
 * beside the store that can reveal lost commits. A counted transaction raises a number inside the
 * store, and after COMMIT the same number goes to the CommitLedger, which writes it to its own
 * file. On the next start the constructor compares the two: a store that is behind its ledger has
 * lost transactions and is refused before anything is written to it. Databases on the same path in
 * this process share one ledger, which has its own locks.
 */
#include "server/store/Database.h"

#include "base/BoundedLog.h"
#include "base/Strings.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <map>
#include <mutex>
#include <utility>

namespace Velk::Server {
namespace {

// How long a statement waits for another connection's lock before it fails.
constexpr int LockPatienceMillis = 3000;

// SQLite reports the error of the latest call on the connection, so this must run before any other
// call on it.
eStoreFault FaultOf(sqlite3* connection)
{
    switch (sqlite3_errcode(connection)) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: return eStoreFault::Damage;
    case SQLITE_FULL: return eStoreFault::DiskFull;
    // A full disk can also show up as a plain I/O error, which the system's error number tells
    // apart.
    case SQLITE_IOERR: return sqlite3_system_errno(connection) == ENOSPC ? eStoreFault::DiskFull : eStoreFault::Other;
    default: return eStoreFault::Other;
    }
}

[[noreturn]] void Throw(sqlite3* connection) { throw StoreError(sqlite3_errmsg(connection), FaultOf(connection)); }

// SQLite gives its journal the mode of the main file, so making that one private covers both. True when it was made.
bool CreatePrivately(const std::filesystem::path& file)
{
    // O_EXCL leaves an existing file untouched. Any other failure gives false as well, and comes
    // to light when SQLite opens the file.
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (descriptor < 0)
        return false;
    close(descriptor);
    return true;
}

// A fixed length lets each write cover the one before it completely. An id of 32 hex digits, a
// space and a count of up to 19 digits take 52 bytes.
constexpr std::size_t LedgerBytes = 64;

std::filesystem::path LedgerOf(const std::filesystem::path& file) { return file.string() + "-ledger"; }

std::string SystemError(int number) { return std::error_code(number, std::generic_category()).message(); }

// A ledger that is there but cannot be read, or does not say what a ledger says: without it, a damaged log and a
// sound one look the same. Its message names both files.
struct LedgerError : StoreError {
    using StoreError::StoreError;
};

// Nothing for a ledger that is not there, or was made but never written: nothing was counted in it.
std::optional<LedgerEntry> ReadLedger(const std::filesystem::path& file)
{
    const std::filesystem::path ledger = LedgerOf(file);
    const auto refusal = [&](const std::string& trouble) {
        return LedgerError(fmt::format("{} cannot be read ({}), so it cannot be told whether {} has lost acknowledged "
                                       "transactions; both have been left as they are. If the ledger is beyond "
                                       "repair, remove it to serve the store as it is",
                                       ledger.string(), trouble, std::filesystem::absolute(file).string()),
                           eStoreFault::Damage);
    };
    const int descriptor = open(ledger.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        if (errno == ENOENT)
            return std::nullopt;
        throw refusal(SystemError(errno));
    }
    std::array<char, LedgerBytes> bytes{};
    const ssize_t length = pread(descriptor, bytes.data(), bytes.size(), 0);
    // Saved because close may overwrite errno.
    const int readError = errno;
    close(descriptor);
    if (length < 0)
        throw refusal(SystemError(readError));
    if (length == 0)
        return std::nullopt;
    const std::string_view text(bytes.data(), static_cast<std::size_t>(length));
    const std::size_t space = text.find(' ');
    // For "ab12 7" and padding, the store is "ab12" and the count 7. Without a space the whole
    // text becomes the store, and the next step reports an error.
    LedgerEntry entry{.Store = std::string(text.substr(0, std::min(space, text.size())))};
    const char* end = text.data() + text.size();
    const auto [rest, error] = space == text.npos ? std::from_chars_result{end, std::errc::invalid_argument}
                                                  : std::from_chars(text.data() + space + 1, end, entry.Commits);
    // Padding alone may follow the count, so "7x" is refused rather than read as 7.
    if (entry.Store.empty() || error != std::errc() || entry.Commits < 0 ||
        !std::all_of(rest, end, [](char c) { return c == ' ' || c == '\n'; }))
        throw refusal("it holds no count");
    return entry;
}

// A file that has just been made is found after a crash only once its folder has reached the disk too.
bool SyncFolderOf(const std::filesystem::path& file)
{
    const int folder = open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool isSynced = folder >= 0 && fsync(folder) == 0;
    if (folder >= 0)
        close(folder);
    return isSynced;
}

} // namespace

// Hands out one ledger per path, so connections to a store share its count. The map holds weak
// pointers: the ledger closes with its last user, and a later call reads the file again. The lock
// is held while it is built, so two threads cannot build two.
std::shared_ptr<CommitLedger> CommitLedger::Of(const std::filesystem::path& store)
{
    static std::mutex mutex;
    static std::map<std::filesystem::path, std::weak_ptr<CommitLedger>> ledgers;
    const std::scoped_lock lock(mutex);
    std::weak_ptr<CommitLedger>& kept = ledgers[store];
    std::shared_ptr<CommitLedger> ledger = kept.lock();
    if (!ledger) {
        ledger = std::make_shared<CommitLedger>(store);
        kept = ledger;
    }
    return ledger;
}

// What the file says counts as both noted and written, so a flush without news writes nothing.
CommitLedger::CommitLedger(const std::filesystem::path& store)
    : _file(LedgerOf(store)), _noted(ReadLedger(store).value_or(LedgerEntry{})), _written(_noted)
{
    // O_EXCL tells a new file from an old one, as a new one needs its folder synced. If neither
    // open works, the store still runs, and Flush does nothing.
    _descriptor = open(_file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    const bool isMade = _descriptor >= 0;
    if (!isMade && errno == EEXIST)
        _descriptor = open(_file.c_str(), O_RDWR | O_CLOEXEC);
    if (_descriptor < 0)
        Log::Error("The ledger {} cannot be opened ({}), so acknowledged transactions that a damaged write-ahead log "
                   "loses would go unnoticed",
                   _file.string(), SystemError(errno));
    else if (isMade && !SyncFolderOf(_file))
        Log::Error("The folder of the ledger {} cannot be synced ({}), so a crash may lose the ledger", _file.string(),
                   SystemError(errno));
}

// Writes counts that were noted but not yet flushed.
CommitLedger::~CommitLedger()
{
    Flush();
    if (_descriptor >= 0)
        close(_descriptor);
}

void CommitLedger::Note(const LedgerEntry& entry)
{
    const std::scoped_lock lock(_notedLock);
    // Threads may report out of order: if 8 arrives before 7, the 7 is dropped. Another store's id
    // replaces the entry whatever its count.
    if (entry.Store != _noted.Store || entry.Commits > _noted.Commits)
        _noted = entry;
}

// One short write in place, which no crash can tear.
void CommitLedger::Flush()
{
    // This lock covers the slow write and `_written`; the other is held just long enough to copy
    // the entry, so Note does not wait for the disk.
    const std::scoped_lock flushing(_flushLock);
    LedgerEntry entry;
    {
        const std::scoped_lock lock(_notedLock);
        entry = _noted;
    }
    // A thread that waited for another's flush often finds its own count already written, and is
    // spared a sync.
    if (_descriptor < 0 || (entry.Store == _written.Store && entry.Commits <= _written.Commits))
        return;
    std::string text = fmt::format("{} {}", entry.Store, entry.Commits);
    text.resize(LedgerBytes - 1, ' ');
    text += '\n';
    const ssize_t written = pwrite(_descriptor, text.data(), text.size(), 0);
    const int writeError = errno;
    if (written == static_cast<ssize_t>(text.size()) && fdatasync(_descriptor) == 0) {
        // Moved on only after the sync, so a failed write is tried again by the next flush.
        _written = std::move(entry);
        return;
    }
    static Log::Bounded failures;
    failures.Warning("The ledger {} cannot be written ({}), so until it can, a damaged write-ahead log may lose "
                     "transactions unnoticed",
                     _file.string(),
                     written < 0                                   ? SystemError(writeError)
                     : written < static_cast<ssize_t>(text.size()) ? std::string("it took only part of the count")
                                                                   : SystemError(errno));
}

Cursor::Cursor(sqlite3_stmt* statement) : _statement(statement) {}

Cursor::Cursor(Cursor&& other) noexcept : _statement(std::exchange(other._statement, nullptr)) {}

// Resets rather than finalizes, since the Database keeps the statement for reuse. A moved-from
// cursor holds null, which SQLite accepts here.
Cursor::~Cursor() { sqlite3_reset(_statement); }

// Stop at the first false: another step would run the statement again from the start.
bool Cursor::Next()
{
    const int outcome = sqlite3_step(_statement);
    if (outcome != SQLITE_ROW && outcome != SQLITE_DONE)
        Throw(sqlite3_db_handle(_statement));
    return outcome == SQLITE_ROW;
}

bool Cursor::IsNull(int column) const { return sqlite3_column_type(_statement, column) == SQLITE_NULL; }

std::int64_t Cursor::Integer(int column) const { return sqlite3_column_int64(_statement, column); }

// The view points into SQLite's memory and lasts until the next step or reset, so copy what must
// live longer. NULL gives an empty view.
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
    // An empty view may hold a null pointer, which SQLite would bind as NULL instead of as empty
    // text.
    const char* text = value.empty() ? "" : value.data();
    // SQLITE_TRANSIENT makes SQLite copy the text, so the argument may be a temporary.
    if (sqlite3_bind_text64(_statement, index, text, value.size(), SQLITE_TRANSIENT, SQLITE_UTF8) != SQLITE_OK)
        Throw(sqlite3_db_handle(_statement));
}

// Checks come before writes: the ledger is read, the pages are verified and the counts compared
// while the connection refuses to write. Then WAL is switched on and, for a synced file, the
// ledger opened. A reader skips the checks and the ledger.
Database::Database(const std::filesystem::path& file, eDurability durability, std::int64_t newestVersion,
                   eConnection connection)
{
    const bool isReader = connection == eConnection::Reader;
    const bool isNew = !file.empty() && !isReader && CreatePrivately(file);
    const std::string name = file.empty() ? ":memory:" : std::filesystem::absolute(file).string();
    // The destructor does not run when a constructor throws, so this does its work. Statements go
    // first, because sqlite3_close refuses a connection that still has some.
    const auto closeAll = [this] {
        for (const auto& [text, statement] : _statements)
            sqlite3_finalize(statement);
        _statements.clear();
        sqlite3_close(_connection);
        _connection = nullptr;
    };
    try {
        const std::optional<LedgerEntry> acknowledged = file.empty() || isReader ? std::nullopt : ReadLedger(file);
        std::error_code error;
        // A file made just above is empty by right and is left out.
        if (!file.empty() && !isNew && !isReader && std::filesystem::file_size(file, error) == 0 && !error) {
            if (acknowledged && acknowledged->Commits > 0)
                throw StoreError(fmt::format("the file is empty, though its ledger counts {}",
                                             Counted(acknowledged->Commits, "acknowledged transaction",
                                                     "acknowledged transactions")),
                                 eStoreFault::Damage);
            // A first start killed early leaves this, but so does a restore from a copy that came out empty.
            Log::Warning("The store {} is an empty file and no ledger counts a transaction of it, so it is taken as a "
                         "new store; if it was restored from a copy, the copy was empty",
                         name);
        }
        // Neither mode creates a file, so a missing store is an error for a reader.
        const int mode = isReader ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
        if (sqlite3_open_v2(name.c_str(), &_connection, mode, nullptr) != SQLITE_OK)
            Throw(_connection);
        // Until the checks have passed, closing must not fold the write-ahead log into the file.
        sqlite3_db_config(_connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        sqlite3_busy_timeout(_connection, LockPatienceMillis);
        if (isReader) {
            // A negative cache size is in KiB, so this is 8 MiB; the writer below gets 32 MiB.
            ExecuteScript("PRAGMA cache_size = -8192; PRAGMA temp_store = MEMORY");
            return;
        }
        if (durability == eDurability::Synced)
            ExecuteScript("PRAGMA synchronous = FULL");
        else
            ExecuteScript("PRAGMA synchronous = OFF");
        // Reads every page, and writes nothing, not even a journal, to a file that fails.
        ExecuteScript("PRAGMA query_only = ON");
        // Stops at the first problem found. No answer at all counts as damage too.
        if (std::string verdict = QueryText("PRAGMA quick_check(1)").value_or(""); verdict != "ok") {
            std::ranges::replace(verdict, '\n', ' ');
            throw StoreError(verdict, eStoreFault::Damage);
        }
        CheckBeforeWriting(acknowledged, newestVersion);
        ExecuteScript("PRAGMA query_only = OFF; PRAGMA journal_mode = WAL; PRAGMA foreign_keys = ON;"
                      "PRAGMA cache_size = -32768; PRAGMA temp_store = MEMORY");
        sqlite3_db_config(_connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        // Counting is for what must survive a crash; a store that is not synced may lose its last commits anyway.
        if (!file.empty() && durability == eDurability::Synced)
            OpenLedger(file);
    } catch (const LedgerError&) {
        // Caught before its base class, so that its message, which already names both files, is
        // not wrapped again.
        closeAll();
        throw;
    } catch (const StoreError& error) {
        closeAll();
        if (error.Fault == eStoreFault::Damage)
            throw StoreError(fmt::format("{} is damaged ({}), and has been left as it is", name, error.what()),
                             error.Fault);
        throw StoreError(fmt::format("{}: {}", name, error.what()), error.Fault);
    }
}

// The ledger member is released after this body, so a last flush comes once the connection is
// closed.
Database::~Database()
{
    for (const auto& [text, statement] : _statements)
        sqlite3_finalize(statement);
    sqlite3_close(_connection);
}

void Database::CheckBeforeWriting(const std::optional<LedgerEntry>& acknowledged, std::int64_t newestVersion)
{
    if (QueryInteger("PRAGMA user_version").value_or(0) > newestVersion)
        throw StoreError("it was written by a newer server, and has been left as it is");
    if (!acknowledged || acknowledged->Commits == 0)
        return;
    std::optional<LedgerEntry> kept;
    // Looked up first, because a query on a missing table would throw.
    if (QueryInteger("SELECT count(*) FROM sqlite_schema WHERE name = 'store_ledger'") == 1) {
        Cursor cursor = Query("SELECT store, commits FROM store_ledger");
        if (cursor.Next())
            kept = LedgerEntry{std::string(cursor.Text(0)), cursor.Integer(1)};
    }
    // A ledger of another store is that of a file that a copy has replaced.
    if (kept && kept->Store != acknowledged->Store)
        return;
    // With 120 in the ledger and 117 in the store, 3 are lost. A store at 125 is fine, as the
    // ledger may lag behind it. A store without a count has lost all 120.
    const std::int64_t lost = acknowledged->Commits - (kept ? kept->Commits : 0);
    if (lost > 0)
        throw StoreError(fmt::format("it lacks its last {}, so its write-ahead log is damaged; if it was restored "
                                     "from a copy without its ledger, remove the ledger",
                                     Counted(lost, "acknowledged transaction", "acknowledged transactions")),
                         eStoreFault::Damage);
}

void Database::OpenLedger(const std::filesystem::path& file)
{
    // The fixed key 0 allows a single row, so later starts keep the id and count that the first
    // one made.
    ExecuteScript("CREATE TABLE IF NOT EXISTS store_ledger ("
                  "    id INTEGER PRIMARY KEY CHECK (id = 0), store TEXT NOT NULL, commits INTEGER NOT NULL);"
                  "INSERT OR IGNORE INTO store_ledger VALUES (0, lower(hex(randomblob(16))), 0)");
    Cursor cursor = Query("SELECT store, commits FROM store_ledger");
    cursor.Next();
    const LedgerEntry entry{std::string(cursor.Text(0)), cursor.Integer(1)};
    // The absolute path serves as the shared key, and gives the ledger a folder that can be
    // synced.
    _ledger = CommitLedger::Of(std::filesystem::absolute(file));
    _ledger->Note(entry);
    _ledger->Flush();
}

// A transaction that changed no rows is committed without being counted. Otherwise the count rises
// inside the same transaction, so both are kept or lost together.
void Database::CountCommit(std::int64_t changesBefore, eLedger ledger)
{
    if (!_ledger || sqlite3_total_changes64(_connection) == changesBefore) {
        Execute("COMMIT");
        return;
    }
    LedgerEntry entry;
    {
        Cursor cursor = Query("UPDATE store_ledger SET commits = commits + 1 RETURNING store, commits");
        cursor.Next();
        entry = {std::string(cursor.Text(0)), cursor.Integer(1)};
        // Runs the statement to its end, and the closing brace resets it; COMMIT fails while a
        // writing statement is unfinished.
        cursor.Next();
    }
    Execute("COMMIT");
    // Noted only after COMMIT has succeeded. Sooner, a failed commit would leave the ledger ahead,
    // and the next start would report a loss.
    _ledger->Note(entry);
    if (ledger == eLedger::Flush)
        _ledger->Flush();
}

// Runs several statements from one text, which Prepare cannot, and does not cache them.
void Database::ExecuteScript(Sql sql)
{
    if (sqlite3_exec(_connection, sql.Text, nullptr, nullptr, nullptr) != SQLITE_OK)
        Throw(_connection);
}

void Database::CopyTo(const std::filesystem::path& file)
{
    // VACUUM INTO accepts an empty file, so the copy is private from the start. It refuses a file
    // with content, and cannot run inside a transaction.
    CreatePrivately(file);
    Execute("VACUUM INTO ?", std::filesystem::absolute(file).string());
    // The copy is a store of its own, so that the ledger of the one it replaces one day does not speak for it.
    sqlite3* copy = nullptr;
    // The copy keeps its count but gets a new id, by which CheckBeforeWriting knows that an older
    // ledger belongs to another store.
    if (sqlite3_open_v2(std::filesystem::absolute(file).c_str(), &copy, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK)
        sqlite3_exec(copy, "UPDATE store_ledger SET store = lower(hex(randomblob(16)))", nullptr, nullptr, nullptr);
    sqlite3_close(copy);
}

sqlite3_stmt* Database::Prepare(Sql sql)
{
    // One statement per SQL text, so two cursors on the same text must not be open at once. A
    // failed prepare leaves null here, and the next call tries again.
    sqlite3_stmt*& statement = _statements[sql.Text];
    if (!statement && sqlite3_prepare_v2(_connection, sql.Text, -1, &statement, nullptr) != SQLITE_OK)
        Throw(_connection);
    return statement;
}

// If a transaction is already open, this one becomes a savepoint within it. Otherwise a writer
// takes the write lock at once, so it waits for others here and not halfway through its work.
Transaction::Transaction(Database& database)
    : _database(database),
      _changesBefore(sqlite3_total_changes64(database._connection)),
      _isNested(!sqlite3_get_autocommit(database._connection))
{
    // A reader's transaction only fixes what it sees.
    if (_isNested)
        _database.Execute("SAVEPOINT nested");
    else if (sqlite3_db_readonly(database._connection, "main") == 1)
        _database.Execute("BEGIN");
    else
        _database.Execute("BEGIN IMMEDIATE");
}

Transaction::~Transaction()
{
    // A failure here means that SQLite has already rolled back on its own.
    if (_isOpen) {
        // ROLLBACK TO undoes the changes but leaves the savepoint open, hence the RELEASE.
        const char* undo = _isNested ? "ROLLBACK TO nested; RELEASE nested" : "ROLLBACK";
        // Called directly, without a check, because a destructor must not throw.
        sqlite3_exec(_database._connection, undo, nullptr, nullptr, nullptr);
    }
}

// A nested commit counts nothing and ignores `ledger`: its changes are counted once, with the
// outer transaction.
void Transaction::Commit(eLedger ledger)
{
    if (_isNested)
        _database.Execute("RELEASE nested");
    else
        _database.CountCommit(_changesBefore, ledger);
    // Not reached if the commit throws, so the destructor then rolls back.
    _isOpen = false;
}

} // namespace Velk::Server
