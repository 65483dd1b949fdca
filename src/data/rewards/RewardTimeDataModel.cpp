/*
 * Tracks the cooldown of the timed rewards. Stored claim times are parsed into an array with one
 * slot per reward, and a constant table supplies each reward's database column and waiting time.
 * The end of a cooldown is the last claim plus that wait, measured against the local clock.
 */
#include "data/rewards/RewardTimeDataModel.h"

#include "base/Rounding.h"
#include "data/rows/Rows.h"
#include "engine/scene/Engine.h"

using namespace std::chrono_literals;
using std::chrono::days;

namespace {

// Column is a pointer to a member of the row, so that one loop can read the columns of all
// rewards.
struct TimedReward {
    std::string RewardTimeDB::* Column = nullptr;
    TimeSpan Cooldown{};
};

// Where each timed reward keeps its last claim, and how long it then rests.
constexpr auto TimedRewards = []() consteval {
    using enum eRewardTimeID;
    constexpr std::pair<eRewardTimeID, TimedReward> entries[]{
        {FreeBox, {&RewardTimeDB::FreeBoxDateTime, 5min}},
        {NormalBox, {&RewardTimeDB::NormalBoxDateTime, 1h}},
        {HighclassBox, {&RewardTimeDB::HighclassBoxDateTime, days(3)}},
        {Gold_1000, {&RewardTimeDB::Gold1000DateTime, 2h}},
        {LobbyRewardAd, {&RewardTimeDB::LobbyRewardAdDateTime, 3min}},
        {StoreGoldRewardAd, {&RewardTimeDB::StoreGoldRewardAdDateTime, 5min}},
        {StoreDiaRewardAd, {&RewardTimeDB::StoreDiaRewardAdDateTime, 10min}},
        {HighclassWeaponBox, {&RewardTimeDB::HighclassWeaponBoxDateTime, days(7)}},
        {HighclassArmorBox, {&RewardTimeDB::HighclassArmorBoxDateTime, days(7)}},
        {Stamina, {&RewardTimeDB::StaminaDateTime, 1min}},
        {StaminaAd, {&RewardTimeDB::StaminaAdDateTime, 3min}},
    };
    return PerMember(entries);
}();

// An id outside the enum falls back to FreeBox, which keeps the array lookups in range.
int IndexOf(eRewardTimeID id) { return ToInt(EnumName(id).empty() ? eRewardTimeID::FreeBox : id); }

} // namespace

void RewardTimeDataModel::SetCurrRewardTime(const RewardTimeDB& row)
{
    for (const eRewardTimeID id : EnumValues<eRewardTimeID>())
        SetCurrRewardTime(id, row.*ColumnOf(id));
}

void RewardTimeDataModel::SetCurrRewardTime(eRewardTimeID id, std::string_view time)
{
    // An unknown id is ignored here, as IndexOf would make it overwrite the claim of FreeBox.
    if (!EnumName(id).empty())
        _lastClaims[ToInt(id)] = ReadStoredDate(time);
}

DateTime RewardTimeDataModel::GetEndTime(eRewardTimeID id) const
{
    return _lastClaims[IndexOf(id)] + TimedRewards[IndexOf(id)].Cooldown;
}

// A free box claimed at 10:00 ends its wait at 10:05. At 10:03 this gives 120 seconds and not
// ready, at 10:06 it gives -60 and ready.
RewardCooltime RewardTimeDataModel::CheckRewardCooltime(eRewardTimeID id) const
{
    const double seconds = TotalSeconds(GetEndTime(id) - Engine::LocalNow());
    return {.IsReady = seconds <= 0, .Seconds = seconds};
}

std::string RewardTimeDB::* RewardTimeDataModel::ColumnOf(eRewardTimeID id) { return TimedRewards[IndexOf(id)].Column; }

std::string FormatRewardTime(double seconds)
{
    // Rounds down and stops at zero, so a reward that is overdue shows 00h 00m 00s. 277200 seconds
    // is 3 days and 5 hours, and 18429 seconds shows as 05h 07m 09s.
    const std::chrono::seconds left(std::max(0, FloorToInt(seconds)));
    if (left >= days(1))
        return fmt::format("{:02}d {:02}h", left / days(1), left % days(1) / 1h);
    return fmt::format("{:02}h {:02}m {:02}s", left / 1h, left % 1h / 1min, left % 1min / 1s);
}
