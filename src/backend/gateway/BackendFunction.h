#pragma once

#include "backend/BackendManager.h"
#include "backend/gateway/Transaction.h"
#include "base/Log.h"
#include "online/backend/BackendClient.h"

namespace Velk::Mobile {

inline constexpr const char* UnreadableRow = "A row could not be read";
inline constexpr const char* FailedDraw = "A draw failed";

// Completes at once with Error. Nothing has been written.
template <class Packet>
void Refuse(const Completion<Packet>& completion, std::string reason)
{
    Packet packet;
    packet.PacketState = ePacketState::Error;
    packet.StatusCode = std::move(reason);
    CallIfSet(completion, packet);
}

// The gateway's access to the player's tables, the cached charts and the draws. It holds no player data.
class BackendFunction {
public:
    // Starts the service with the keys of this build type.
    explicit BackendFunction(Completion<> onStarted);

    static Online::BackendClient& Client();
    static void TakeOutcome(BackendPacket& packet, const Online::Outcome& outcome);

    // Blocks. A failure when the service did not answer or a row is damaged; finding no row is none.
    template <class Row>
    static Result<std::vector<Row>> GetRowsFromDB(Json where = OnlyRow())
    {
        const auto answer = Client().Call(Protocol::ReadRows{TableOf<Row>(), std::move(where)});
        return ToRecords<Row>(answer, answer->Rows);
    }

    // Blocks. The first matching row; nothing when there is none or the read failed.
    template <class Row>
    static std::optional<Row> GetRowFromDB(Json where = OnlyRow())
    {
        const Result<std::vector<Row>> rows = GetRowsFromDB<Row>(std::move(where));
        return rows && !rows->empty() ? std::optional(rows->front()) : std::nullopt;
    }

    // Queued: fills that member of a packet with the matching rows, at most 100 of them.
    template <class Packet, class Row>
    static void GetRowsFromDBSendQueue(Json where, std::vector<Row> Packet::* target, Completion<Packet> completion)
    {
        Client().Enqueue(Protocol::ReadRows{TableOf<Row>(), std::move(where)}, [=](const auto& answer) {
            Result<std::vector<Row>> rows = ToRecords<Row>(answer, answer->Rows);
            if (!rows)
                return Refuse(completion, rows.Reason());
            Packet packet;
            packet.*target = std::move(*rows);
            CallIfSet(completion, packet);
        });
    }

    // Blocks. Nothing unless every one of the rows is there.
    static std::optional<std::vector<EquipItemDB>> GetEquipItems(std::span<const std::string> guids);

    // Blocks. One update of the matching rows.
    template <class Row>
    static bool UpdateDB(Json where, Json columns)
    {
        const Online::Outcome outcome =
            Client().Call(Protocol::UpdateRows{TableOf<Row>(), std::move(where), std::move(columns)});
        LogUpdateFailure(TableOf<Row>(), outcome);
        return static_cast<bool>(outcome);
    }
    // The whole row.
    template <class Row>
    static bool UpdateDB(const Row& row)
    {
        return UpdateDB<Row>(WhereOf(row), row.ToParam());
    }

    // Queued: one update of the matching rows. The packet is what the completion gets, with the state that the service
    // answered.
    template <class Row, class Packet = BackendPacket>
    static void UpdateDBAsync(Json where, Json columns, std::type_identity_t<Packet> packet,
                              Completion<Packet> completion)
    {
        Client().Enqueue(Protocol::UpdateRows{TableOf<Row>(), std::move(where), std::move(columns)},
                         [packet = std::move(packet), completion](const Online::Outcome& outcome) mutable {
                             LogUpdateFailure(TableOf<Row>(), outcome);
                             TakeOutcome(packet, outcome);
                             CallIfSet(completion, packet);
                         });
    }
    // The whole row.
    template <class Row, class Packet = BackendPacket>
    static void UpdateDBAsync(const Row& row, std::type_identity_t<Packet> packet, Completion<Packet> completion)
    {
        UpdateDBAsync<Row, Packet>(WhereOf(row), row.ToParam(), std::move(packet), std::move(completion));
    }

    // Blocks.
    static bool TransactionWrite(const Transaction& transaction);

    // Queued: the packet is what the completion gets, with the state that the service answered.
    template <class Packet>
    static void TransactionWriteAsync(const Transaction& transaction, std::type_identity_t<Packet> packet,
                                      Completion<Packet> completion)
    {
        Submit(transaction, [packet = std::move(packet), completion](const Online::Outcome& outcome) mutable {
            TakeOutcome(packet, outcome);
            CallIfSet(completion, packet);
        });
    }

    // The chart's array of rows.
    static std::optional<Json> GetLocalChartData(eChartName chart);
    // Blocks. The item code of one draw.
    static std::optional<int> GetProbability(const std::string& fileID);
    static eProbabilityName GetChartName(int boxNumber);

    struct BoxDraws {
        eProbabilityName Table = eProbabilityName::Max;
        int Count = 0;
    };
    // A store box is known by the last digit of its product's reward code, its box number: below 5 one draw from that
    // box's table, 5 and 6 ten from the armour and the weapon tables, 7 and above ten from the free box's.
    static BoxDraws GetBoxDraws(int rewardCode);

    template <class Row>
    static Result<std::vector<Row>> ToRecords(const Online::Outcome& outcome, const std::vector<Json>& stored)
    {
        if (!outcome)
            return Failure{outcome.ErrorText()};
        std::vector<Row> rows;
        for (const Json& columns : stored) {
            Result<Row> row = ReadRow<Row>(columns);
            // The stored row stays as it is; the step that wanted it fails, and nothing is written over it.
            if (!row) {
                Log::Error("{}", row.Reason());
                return row.Error();
            }
            rows.push_back(std::move(*row));
        }
        return rows;
    }

private:
    static void LogUpdateFailure(const std::string& table, const Online::Outcome& outcome);
    static void Submit(const Transaction& transaction, Callback<const Online::Outcome&> completion);
};

} // namespace Velk::Mobile
