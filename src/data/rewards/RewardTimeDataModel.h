#pragma once

#include "base/DateTime.h"
#include "data/ADataModel.h"
#include "data/Enums.h"

#include <array>

namespace Velk::Mobile {
struct RewardTimeDB;
}

struct RewardCooltime {
    bool IsReady = false;
    double Seconds = 0; // Until the reward is ready; zero or less once it is.
};

// When each timed reward was last claimed and when it comes again, in the device's local time.
class RewardTimeDataModel final : public ADataModel {
public:
    void SetCurrRewardTime(const RewardTimeDB& row);
    void SetCurrRewardTime(eRewardTimeID id, std::string_view time);

    DateTime GetEndTime(eRewardTimeID id) const;
    RewardCooltime CheckRewardCooltime(eRewardTimeID id) const;

    // The column of the row that stores a reward's time.
    static std::string RewardTimeDB::* ColumnOf(eRewardTimeID id);

private:
    std::array<DateTime, EnumCount<eRewardTimeID>()> _lastClaims;
};

// A countdown: "03d 05h" from one day up, else "05h 07m 09s".
std::string FormatRewardTime(double seconds);
