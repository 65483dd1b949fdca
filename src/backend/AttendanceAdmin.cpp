/*
 * Holds the attendance row in memory and works out from its date which day of the card can be
 * claimed.
 */
#include "backend/AttendanceAdmin.h"

#include "backend/gateway/BackendFunction.h"

Columns<AttendanceDB> AttendanceDB::Layout()
{
    static const Column<AttendanceDB> columns[]{{"WeekRewardCount", &AttendanceDB::WeekRewardCount},
                                                {"WeekUpdateDate", &AttendanceDB::WeekUpdateDate}};
    return columns;
}

namespace Velk::Mobile {

void AttendanceAdmin::LoadDB()
{
    const Result<std::vector<AttendanceDB>> rows = BackendFunction::GetRowsFromDB<AttendanceDB>();
    // A failed read leaves what was held before.
    if (!rows)
        return;
    const AttendanceDB row = rows->empty() ? AttendanceDB() : rows->front();
    if (rows->empty()) {
        Transaction transaction;
        transaction.Insert(row);
        // Without a stored row _db stays empty, and the next GetDB tries again.
        if (!BackendFunction::TransactionWrite(transaction))
            return;
    }
    _db = row;
    _isUpdate = CompareDateTime(ReadStoredDate(row.WeekUpdateDate));
    // Only the copy in memory is reset. A count of 7 from yesterday becomes 0, so day 1 is
    // claimable; 7 reached today stays 7.
    if (!_isUpdate && _db->WeekRewardCount >= DaysPerCard)
        _db->WeekRewardCount = 0;
}

const AttendanceDB* AttendanceAdmin::GetDB()
{
    if (!_db)
        LoadDB();
    return _db ? &*_db : nullptr;
}

void AttendanceAdmin::UpdateDB(const AttendanceDB& stored)
{
    _db = stored;
    _isUpdate = true;
}

std::optional<int> AttendanceAdmin::ClaimableDay() const
{
    return _db && !_isUpdate ? std::optional(_db->WeekRewardCount + 1) : std::nullopt;
}

// Compares calendar days in UTC, not a span of 24 hours: 23:59 and 00:01 are different days.
bool AttendanceAdmin::CompareDateTime(DateTime utc) { return utc.Date() == Engine::UtcNow().Date(); }

} // namespace Velk::Mobile
