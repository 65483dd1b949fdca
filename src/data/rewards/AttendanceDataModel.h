#pragma once

#include "data/ADataModel.h"
#include "data/tables/RewardTables.h"

// The rewards of the attendance week.
class AttendanceDataModel final : public ADataModel {
public:
    // Null for a day without a reward.
    const AttendanceSO::Data* GetData(int day) const;

    void Unload() override { _attendanceSO = nullptr; }

private:
    void OnLoad() override;

    const AttendanceSO* _attendanceSO = nullptr;
};
