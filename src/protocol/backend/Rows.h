#pragma once

#include "protocol/backend/Mail.h"

namespace Velk::Protocol {

// A flat JSON object of numbers, texts and flags: a row, the columns of a write, or the equalities of a filter. An
// empty filter matches every row the player has in the table. Rows are read back with their id under "inDate".
using Columns = Json;

inline constexpr const char* InDateColumn = "inDate";
inline constexpr std::size_t MaxTransactionEntries = 1024;
inline constexpr int MaxRowsPerRead = 1000;

// Letters, digits and underscores, as tables and columns are named.
bool IsName(std::string_view name);
bool IsColumns(const Columns& columns);

struct RowList {
    std::vector<Columns> Rows;

    static constexpr auto Fields() { return std::tuple{Field{"rows", &RowList::Rows}}; }
};

// The matching rows, oldest first. Finding none is a success.
struct ReadRows {
    static constexpr CallInfo Call{"rows.read", eAccess::Read};
    using Reply = RowList;

    std::string Table;
    Columns Where = Json::object();
    int Limit = 100;

    static constexpr auto Fields()
    {
        return std::tuple{
            Field{"table", &ReadRows::Table, IsName},
            Field{"where", &ReadRows::Where, IsColumns},
            Field{"limit", &ReadRows::Limit, Between<1, MaxRowsPerRead>},
        };
    }
};

struct InsertRow {
    static constexpr CallInfo Call{"rows.insert", eAccess::Write};

    struct Reply {
        std::string InDate;

        static constexpr auto Fields() { return std::tuple{Field{"inDate", &Reply::InDate}}; }
    };

    std::string Table;
    Columns Values = Json::object();

    static constexpr auto Fields()
    {
        return std::tuple{Field{"table", &InsertRow::Table, IsName}, Field{"values", &InsertRow::Values, IsColumns}};
    }
};

// Sets the named columns of every matching row. Fails with 404 when no row matches.
struct UpdateRows {
    static constexpr CallInfo Call{"rows.update", eAccess::Write};
    using Reply = Done;

    std::string Table;
    Columns Where = Json::object();
    Columns Values = Json::object();

    static constexpr auto Fields()
    {
        return std::tuple{
            Field{"table", &UpdateRows::Table, IsName},
            Field{"where", &UpdateRows::Where, IsColumns},
            Field{"values", &UpdateRows::Values, IsColumns},
        };
    }
};

// Fails with 404 when no row matches, so nothing can be sold twice.
struct DeleteRows {
    static constexpr CallInfo Call{"rows.delete", eAccess::Write};
    using Reply = Done;

    std::string Table;
    Columns Where = Json::object();

    static constexpr auto Fields()
    {
        return std::tuple{Field{"table", &DeleteRows::Table, IsName}, Field{"where", &DeleteRows::Where, IsColumns}};
    }
};

struct ReadEntry {
    std::string Table;
    Columns Where = Json::object();

    static constexpr auto Fields()
    {
        return std::tuple{Field{"table", &ReadEntry::Table, IsName}, Field{"where", &ReadEntry::Where, IsColumns}};
    }
};

// One row per entry, in entry order. Fails with 404 when an entry matches nothing.
struct TransactionRead {
    static constexpr CallInfo Call{"rows.transactionRead", eAccess::Read};

    struct Reply {
        std::vector<Columns> Responses;

        static constexpr auto Fields() { return std::tuple{Field{"Responses", &Reply::Responses}}; }
    };

    std::vector<ReadEntry> Entries;

    static constexpr auto Fields() { return std::tuple{Field{"entries", &TransactionRead::Entries, Sized<0, 128>}}; }
};

enum class eWriteKind { Insert, Update, Delete, ReceiveMail };

// One step of a transaction; it fails as the request of the same name would.
struct WriteEntry {
    eWriteKind Kind = eWriteKind::Insert;
    std::string Table;
    Columns Where = Json::object();
    Columns Values = Json::object();
    eMailType MailType = eMailType::Admin;
    std::string MailInDate;

    static WriteEntry Insert(std::string table, Columns values);
    static WriteEntry Update(std::string table, Columns where, Columns values);
    static WriteEntry Delete(std::string table, Columns where);
    static WriteEntry ReceiveMail(eMailType type, std::string inDate);

    static constexpr auto Fields()
    {
        return std::tuple{
            Field{"kind", &WriteEntry::Kind, Between<eWriteKind::Insert, eWriteKind::ReceiveMail>},
            Field{"table", &WriteEntry::Table, IsName},
            Field{"where", &WriteEntry::Where, IsColumns},
            Field{"values", &WriteEntry::Values, IsColumns},
            Field{"mailType", &WriteEntry::MailType, IsMailType},
            Field{"mailInDate", &WriteEntry::MailInDate, Sized<0, 32>},
        };
    }
};

// Applies the entries in order, all or none.
struct TransactionWrite {
    static constexpr CallInfo Call{"rows.transactionWrite", eAccess::Write};
    using Reply = Done;

    std::vector<WriteEntry> Entries;

    static constexpr auto Fields()
    {
        return std::tuple{Field{"entries", &TransactionWrite::Entries, Sized<0, MaxTransactionEntries>}};
    }
};

} // namespace Velk::Protocol
