#pragma once

#include "protocol/backend/Rows.h"
#include "server/accounts/Accounts.h"

namespace Velk::Server {

// The players' own tables. They have no schema: a row is a flat JSON object, known by its `inDate`.
class PlayerRows {
public:
    static constexpr int MaxRowsPerPlayer = 5000;
    static constexpr std::size_t MaxRowBytes = 32 * 1024;
    // What one request may look through. Finding rows by a key column reads only those that have the value.
    static constexpr std::size_t MaxBytesReadPerRequest = 8 * 1024 * 1024;

    using Columns = Protocol::Columns;

    PlayerRows(Database& database, Accounts& accounts);

    std::vector<Columns> Read(AccountId account, std::string_view table, const Columns& where, int limit);
    // Returns the new row's `inDate`.
    std::string Insert(AccountId account, std::string_view table, const Columns& values, DateTime now);
    // Returns the rows as they now are. Like `Delete`, it refuses a filter that matches nothing.
    std::vector<Columns> Update(AccountId account, std::string_view table, const Columns& where, const Columns& values);
    void Delete(AccountId account, std::string_view table, const Columns& where);

    // Sets a column to 0 for every player who has it.
    void ZeroColumn(std::string_view table, std::string_view column);

    // Starts counting what a request reads afresh.
    void BeginRequest() { _bytesRead = 0; }

private:
    Cursor Candidates(AccountId account, std::string_view table, const Columns& where);
    std::vector<Columns> ReadAtLeastOne(AccountId account, std::string_view table, const Columns& where);

    Database& _database;
    Accounts& _accounts;
    std::size_t _bytesRead = 0;
};

} // namespace Velk::Server
