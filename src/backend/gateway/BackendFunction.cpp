/*
 * Carries reads, writes and draws to the backend client, and turns its outcomes into packets,
 * optionals or booleans. Constructing the object starts the service; the static methods then work
 * through the same shared client. Calls made with Call wait for the answer, while those made with
 * Enqueue report to a completion.
 */
#include "backend/gateway/BackendFunction.h"

#include "base/Strings.h"
#include "core/Config.h"
#include "online/Services.h"
#include "protocol/backend/AppKeys.h"

namespace Velk::Mobile {
namespace {

void LogFailure(const Online::Outcome& outcome)
{
    if (!outcome)
        Log::Error("TransactionWrite Failed: {0}", outcome.ErrorText());
}

} // namespace

BackendFunction::BackendFunction(Completion<> onStarted)
{
    // Release builds use their own project, and all others share the development one.
    const bool isRelease = Config::Get().CurrentBuildType == eBuildType::Release;
    const auto project = isRelease ? Protocol::eProject::Release : Protocol::eProject::Development;
    Client().Start(Protocol::AppKeys::From(Engine::GetSettings(), project),
                   [onStarted = std::move(onStarted)](const Online::Outcome& outcome) {
                       if (outcome)
                           CallIfSet(onStarted, BackendPacket{});
                       else
                           Refuse(onStarted, outcome.ErrorText());
                   });
}

Online::BackendClient& BackendFunction::Client() { return Engine::Get<Online::Services>().Backend(); }

// Overwrites the state and the status code whatever the packet held, so callers fill in only their
// own fields beforehand.
void BackendFunction::TakeOutcome(BackendPacket& packet, const Online::Outcome& outcome)
{
    packet.PacketState = outcome ? ePacketState::Success : ePacketState::Error;
    packet.StatusCode = outcome.ErrorText();
}

std::optional<std::vector<EquipItemDB>> BackendFunction::GetEquipItems(std::span<const std::string> guids)
{
    std::vector<EquipItemDB> items;
    // Reads at most 100 rows per request: 250 ids go out as 100, 100 and 50. One failed batch
    // discards what was already read, while an empty list gives an empty result without a request.
    for (std::size_t count = 0; !guids.empty(); guids = guids.subspan(count)) {
        count = std::min<std::size_t>(guids.size(), 100);
        Protocol::TransactionRead request;
        for (const std::string& guid : guids.first(count))
            request.Entries.push_back({TableOf<EquipItemDB>(), ByGUID(guid)});
        const auto answer = Client().Call(request);
        const Result<std::vector<EquipItemDB>> rows = ToRecords<EquipItemDB>(answer, answer->Responses);
        if (!rows)
            return std::nullopt;
        items.insert(items.end(), rows->begin(), rows->end());
    }
    return items;
}

void BackendFunction::LogUpdateFailure(const std::string& table, const Online::Outcome& outcome)
{
    if (!outcome)
        Log::Error("UpdateDB Failed: {0} \n {1}", table, outcome.ErrorText());
}

bool BackendFunction::TransactionWrite(const Transaction& transaction)
{
    const Online::Outcome outcome = Client().Call(transaction.Request());
    LogFailure(outcome);
    return static_cast<bool>(outcome);
}

// Logs before completing. The completion is called unchecked, which holds because
// TransactionWriteAsync passes a lambda.
void BackendFunction::Submit(const Transaction& transaction, Callback<const Online::Outcome&> completion)
{
    Client().Enqueue(transaction.Request(), [completion = std::move(completion)](const Online::Outcome& outcome) {
        LogFailure(outcome);
        completion(outcome);
    });
}

std::optional<Json> BackendFunction::GetLocalChartData(eChartName chart)
{
    std::optional<Json> rows = Client().LocalChart(EnumName(chart));
    if (!rows)
        Log::Error("Data is Null");
    return rows;
}

std::optional<int> BackendFunction::GetProbability(const std::string& fileID)
{
    const auto answer = Client().Call(Protocol::Draw{fileID});
    // A failed call and an answer without an item code both become a null value, which is not a
    // string and so gives nothing.
    const Json code = answer ? answer->Elements.value("itemcode", Json()) : Json();
    return code.is_string() ? ParseInt(code.get<std::string>()) : std::nullopt;
}

// Boxes 5 and 6 are the ten-draw forms of 3 and 4.
eProbabilityName BackendFunction::GetChartName(int boxNumber)
{
    using enum eProbabilityName;
    // The index is the box number, so the order matters. Numbers outside the table give Max.
    constexpr std::array Tables{
        FreeBox, NormalBox, HighClassBox, HighClassArmorBox, HighClassWeaponBox, HighClassArmorBox, HighClassWeaponBox};
    return boxNumber >= 0 && boxNumber < std::ssize(Tables) ? Tables[boxNumber] : Max;
}

BackendFunction::BoxDraws BackendFunction::GetBoxDraws(int rewardCode)
{
    // Code 1204 gives box 4, one draw from HighClassWeaponBox; 1206 gives box 6, ten draws from
    // the same table; 1209 gives box 9, ten from FreeBox. A negative code can leave a negative
    // remainder: -3 gives Max with one draw.
    const int boxNumber = rewardCode % 10;
    return {.Table = boxNumber < 7 ? GetChartName(boxNumber) : eProbabilityName::FreeBox,
            .Count = boxNumber < 5 ? 1 : 10};
}

} // namespace Velk::Mobile
