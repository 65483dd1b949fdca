#pragma once

#include "core/Namespaces.h"
#include "data/rows/Rows.h"

// The player's seven-day card.
struct AttendanceDB {
    static Columns<AttendanceDB> Layout();
    Json ToParam() const { return WriteRow(*this); }

    int WeekRewardCount = 0;                             // days of the card claimed so far
    std::string WeekUpdateDate = DateTime().ToIsoText(); // the last claim, UTC
};

namespace Velk::Mobile {

// Keeps the attendance row. It is read once per sign-in, so a new day is noticed only at the next one.
class AttendanceAdmin {
public:
    static constexpr int DaysPerCard = 7;

    // Reads the row, or stores a first one. A full card from an earlier day starts anew.
    void LoadDB();
    // Reads the row when that has not been done; null when it cannot be had.
    const AttendanceDB* GetDB();
    // Takes over the row that a claim has stored.
    void UpdateDB(const AttendanceDB& stored);
    void Release() { *this = {}; }

    // Whether today's day has been claimed.
    bool IsUpdate() const { return _isUpdate; }
    std::optional<int> ClaimableDay() const;
    static bool CompareDateTime(DateTime utc);

private:
    std::optional<AttendanceDB> _db;
    bool _isUpdate = false;
};

} // namespace Velk::Mobile
