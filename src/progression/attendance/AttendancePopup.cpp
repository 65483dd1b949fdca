/*
 * Fills the attendance card's cells once at load and sets their states again on every entry. A tap
 * sends the cell's day to the controller, and its completion message covers that cell.
 */
#include "progression/attendance/AttendancePopup.h"

#include "backend/AttendanceAdmin.h"
#include "backend/BackendManager.h"
#include "data/DataModelManager.h"
#include "data/Util.h"
#include "data/rewards/AttendanceDataModel.h"
#include "engine/scene/Fields.h"
#include "progression/Rewards.h"

VELK_COMPONENT(AttendanceRewardCell);
VELK_COMPONENT(AttendancePopup);

void AttendanceRewardCell::Configure(Fields& fields) { _day = fields.Require<int>("day"); }

void AttendanceRewardCell::Load(SpritePtr sprite, int count)
{
    _mainImg->SetSprite(std::move(sprite));
    _countTxt->SetText(RewardCountText(count));
    // The text keys count from zero: day 1 uses "quest_info_10000", day 7 "quest_info_10006".
    _dayTxt->SetText(Util::GetLocalizingText(Format("quest_info_1000{0}", _day - 1)));
    _mainBtn->Clicked.Add(this, [this] { Message::Send(ClickBtnAttendanceRewardMsg{.Day = _day}); });
    // This extra effect marks the card's last day.
    _fxImg->SetActive(_day == AttendanceAdmin::DaysPerCard);
    // Not claimable until the popup's OnEnter decides.
    Enter(eCellState::Impossible);
}

void AttendanceRewardCell::Enter(eCellState state)
{
    _mainBtn->SetInteractable(state == eCellState::Possible);
    _fx->SetActive(state == eCellState::Possible);
    _coverImg->SetActive(state == eCellState::Already);
}

void AttendancePopup::OnLoadStart()
{
    for (AttendanceRewardCell* cell : _cellList) {
        // The reward table must have an entry for each cell's day, as the result is dereferenced
        // at once.
        const AttendanceSO::Data& reward = *DataModelManager::Require<AttendanceDataModel>().GetData(cell->Day());
        cell->Load(RewardSpriteOf(reward.RewardCode), reward.RewardCount);
    }
    _closeBtn->Clicked.Add(this, PopupManager::ExitPopup<AttendancePopup>);
    SetLoadComplete();
}

void AttendancePopup::OnEnter()
{
    AttendanceAdmin& attendance = BackendManager::Instance()->AttendanceAdmin();
    const AttendanceDB* card = attendance.GetDB();
    for (AttendanceRewardCell* cell : _cellList) {
        // With three days claimed and day 4 claimable, days 1 to 3 are covered, 4 can be tapped
        // and the rest are locked. Without a record no day counts as claimed.
        if (card && cell->Day() <= card->WeekRewardCount)
            cell->Enter(eCellState::Already);
        else
            cell->Enter(cell->Day() == attendance.ClaimableDay() ? eCellState::Possible : eCellState::Impossible);
    }
}

void AttendancePopup::OnAttendanceRewardComplete(const AttendanceRewardCompleteMsg& msg)
{
    // Day 1 is at index 0, so the cells must be listed in day order without gaps.
    _cellList[msg.Day - 1]->Enter(eCellState::Already);
}
