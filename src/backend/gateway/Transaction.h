#pragma once

#include "backend/Packets.h"
#include "base/TypeName.h"
#include "data/Enums.h"
#include "protocol/backend/Rows.h"

namespace Velk::Mobile {

VELK_ENUM(eDBName, UserDB, CharacterDB, EquipItemDB, GeneralItemDB, BattlepassDB, QuestDB, RewardTimeDB, RankingDB,
          AttendanceDB, Max);

// A row record is named after its table.
template <class Row>
std::string TableOf()
{
    return std::string(ShortTypeName<Row>());
}

// The filter for the tables in which a player has one row.
inline Json OnlyRow() { return Json::object(); }
inline Json ByGUID(const std::string& guid) { return {{"GUID", guid}}; }
inline Json ByItemCode(int itemCode) { return {{"ItemCode", itemCode}}; }

// The filter that finds this very row.
template <class Row>
Json WhereOf(const Row& row)
{
    if constexpr (requires { row.GUID; })
        return ByGUID(row.GUID);
    else
        return OnlyRow();
}

// The insert entry of a piece of equipment.
Protocol::WriteEntry InsertEquipDB(const EquipItemDB& row);
// Always six entries: the hero's row, then those of the weapon, helmet, body, shoes and gloves it starts with.
std::vector<Protocol::WriteEntry> CreateTransactionValuesFromCharacter(const CharacterPacket& packet);

// The writes of one player action, which the service applies together or not at all.
class Transaction {
public:
    template <class Row>
    void Insert(const Row& row)
    {
        Add(Protocol::WriteEntry::Insert(TableOf<Row>(), row.ToParam()));
    }

    // The whole row.
    template <class Row>
    void Update(const Row& row)
    {
        Update<Row>(WhereOf(row), row.ToParam());
    }

    template <class Row>
    void Update(Json where, Json columns)
    {
        Add(Protocol::WriteEntry::Update(TableOf<Row>(), std::move(where), std::move(columns)));
    }

    template <class Row>
    void Delete(Json where)
    {
        Add(Protocol::WriteEntry::Delete(TableOf<Row>(), std::move(where)));
    }

    void Add(Protocol::WriteEntry entry) { _request.Entries.push_back(std::move(entry)); }
    void Add(std::vector<Protocol::WriteEntry> entries)
    {
        std::ranges::move(entries, std::back_inserter(_request.Entries));
    }
    void UpdateUser(Json columns) { Update<UserDB>(OnlyRow(), std::move(columns)); }

    // These start from what the models hold, so each may name an item or a currency only once. They give the new
    // amount, which is never below 0; a stack that runs out is deleted.
    int AddGeneralItemCount(int itemCode, int amount);
    int SubGeneralItemCount(int itemCode, int amount);
    int SubWealth(eWealthID id, int amount);

    const Protocol::TransactionWrite& Request() const { return _request; }

private:
    Protocol::TransactionWrite _request;
};

} // namespace Velk::Mobile
