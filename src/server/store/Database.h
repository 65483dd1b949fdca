#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace Velk::Server {

enum class eStoreFault { Other, Damage, DiskFull };

// The store itself failed: a full disk, a damaged file, a lock that was never released.
struct StoreError : std::runtime_error {
    explicit StoreError(const std::string& what, eStoreFault fault = eStoreFault::Other)
        : std::runtime_error(what), Fault(fault)
    {}

    // A damaged file is no sound store. It is left as it is, for its owner to mend or restore.
    eStoreFault Fault;
};

// Statement text. Only a literal converts to it, so values can reach the store only as bound parameters.
struct Sql {
    const char* Text;

    consteval Sql(const char* text) : Text(text) {}
};

// A running statement, read row by row.
class Cursor {
public:
    explicit Cursor(sqlite3_stmt* statement);
    Cursor(Cursor&& other) noexcept;
    ~Cursor();

    bool Next();
    bool IsNull(int column) const;
    std::int64_t Integer(int column) const;
    // Valid until the next row.
    std::string_view Text(int column) const;

private:
    friend class Database;

    void Bind(int index, std::int64_t value);
    void Bind(int index, std::string_view value);

    sqlite3_stmt* _statement;
};

enum class eDurability {
    // A commit returns once it is on the disk.
    Synced,
    // A commit survives the process but not a power loss. For simulations.
    Unsynced,
};

// What a ledger says: the store it belongs to, and how many of its transactions have been acknowledged.
struct LedgerEntry {
    std::string Store;
    std::int64_t Commits = 0;
};

// "NAME-ledger", beside a synced store, counts the transactions that the store has acknowledged. SQLite cannot tell a
// damaged frame of its write-ahead log from the log's end, and would drop it and all that follows; the count tells
// them apart. There is one for each file in a process, so that two connections never write a smaller count over a
// larger, and commits made one after another on one thread share the sync of their count.
class CommitLedger {
public:
    static std::shared_ptr<CommitLedger> Of(const std::filesystem::path& store);

    explicit CommitLedger(const std::filesystem::path& store);
    CommitLedger(const CommitLedger&) = delete;
    CommitLedger& operator=(const CommitLedger&) = delete;
    ~CommitLedger();

    // After the commit has reached the disk, and before it is acknowledged.
    void Note(const LedgerEntry& entry);
    // Writes and syncs the last count noted. Once it returns, every commit noted before it may be acknowledged.
    void Flush();

private:
    std::filesystem::path _file;
    int _descriptor = -1;
    std::mutex _notedLock;
    LedgerEntry _noted;
    // Held while a count is written, so that flushes from two threads do not overtake each other.
    std::mutex _flushLock;
    LedgerEntry _written;
};

enum class eLedger {
    // The commit's count is synced before Commit returns.
    Flush,
    // The caller flushes Database::Ledger() before acknowledging, once for a run of commits.
    Later,
};

enum class eConnection {
    // The one connection that writes, which checks the file when it opens it.
    Writer,
    // One of many that only read a file that the writer has opened and checked, each seeing the last commit before
    // its transaction.
    Reader,
};

// One SQLite file, used from one thread. Statements are prepared once and kept. A synced file has a CommitLedger.
class Database {
public:
    // An empty path makes a store that lives in memory. A damaged file, one that has lost acknowledged transactions or
    // whose ledger cannot be read, and one whose user_version is past newestVersion are refused before anything is
    // written to them. An empty file that never acknowledged a transaction (its first start ended before it wrote
    // anything) is a new store.
    Database(const std::filesystem::path& file, eDurability durability,
             std::int64_t newestVersion = std::numeric_limits<std::int64_t>::max(),
             eConnection connection = eConnection::Writer);
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    template <class... Values>
    Cursor Query(Sql sql, const Values&... values)
    {
        Cursor cursor(Prepare(sql));
        [[maybe_unused]] int index = 0;
        (cursor.Bind(++index, values), ...);
        return cursor;
    }

    // The first column of the first row.
    template <class... Values>
    std::optional<std::int64_t> QueryInteger(Sql sql, const Values&... values)
    {
        Cursor cursor = Query(sql, values...);
        return cursor.Next() && !cursor.IsNull(0) ? std::optional(cursor.Integer(0)) : std::nullopt;
    }

    template <class... Values>
    std::optional<std::string> QueryText(Sql sql, const Values&... values)
    {
        Cursor cursor = Query(sql, values...);
        return cursor.Next() && !cursor.IsNull(0) ? std::optional<std::string>(cursor.Text(0)) : std::nullopt;
    }

    template <class... Values>
    void Execute(Sql sql, const Values&... values)
    {
        Query(sql, values...).Next();
    }

    void ExecuteScript(Sql sql);
    // A consistent copy, taken without stopping other users of the store. The file must not exist yet.
    void CopyTo(const std::filesystem::path& file);
    // Null for a store in memory, one that is not synced, and a reader.
    const std::shared_ptr<CommitLedger>& Ledger() const { return _ledger; }

private:
    friend class Transaction;

    sqlite3_stmt* Prepare(Sql sql);
    void CheckBeforeWriting(const std::optional<LedgerEntry>& acknowledged, std::int64_t newestVersion);
    void OpenLedger(const std::filesystem::path& file);
    void CountCommit(std::int64_t changesBefore, eLedger ledger);

    sqlite3* _connection = nullptr;
    std::shared_ptr<CommitLedger> _ledger;
    std::unordered_map<const char*, sqlite3_stmt*> _statements;
};

// Undoes everything since its construction unless it is committed. Transactions nest; the outermost reaches the disk.
class Transaction {
public:
    explicit Transaction(Database& database);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    void Commit(eLedger ledger = eLedger::Flush);

private:
    Database& _database;
    std::int64_t _changesBefore = 0;
    bool _isNested;
    bool _isOpen = true;
};

} // namespace Velk::Server
