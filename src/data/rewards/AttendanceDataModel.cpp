/*
 * Fetches the attendance table when the model loads and finds its rows by day number.
 */
#include "data/rewards/AttendanceDataModel.h"

#include "data/Util.h"

void AttendanceDataModel::OnLoad()
{
    _attendanceSO = &Util::GetTableAsset<AttendanceSO>();
    SetLoadComplete();
}

const AttendanceSO::Data* AttendanceDataModel::GetData(int day) const
{
    return FindRow(_attendanceSO->Datas, &AttendanceSO::Data::Day, day);
}
