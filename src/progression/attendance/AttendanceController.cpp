/*
 * Opens the attendance card on entry when there is a record and today is unclaimed. A tapped cell
 * sends its day here, the backend is asked to pay, and the answer is booked before the popup hears
 * of it.
 */
#include "backend/AttendanceAdmin.h"
#include "backend/BackendManager.h"
#include "backend/Requests.h"
#include "core/elements/AController.h"
#include "core/sound/SoundManager.h"
#include "progression/Rewards.h"
#include "progression/attendance/AttendancePopup.h"

// Opens the card on every visit to the lobby until today's day is claimed, and pays the claim.
class AttendanceController final : public AController {
    void AddPopupList() override { _popupList.Add<AttendancePopup>(); }
    void AddMessage() override { Listen(&AttendanceController::OnClickBtnAttendanceReward); }

    void OnEnter() override
    {
        AttendanceAdmin& attendance = BackendManager::Instance()->AttendanceAdmin();
        // Without a loaded record the card stays closed.
        if (attendance.GetDB() && !attendance.IsUpdate())
            PopupManager::EnterPopup<AttendancePopup>();
    }

    void OnExit() override { PopupManager::ExitPopup<AttendancePopup>(); }

    void OnClickBtnAttendanceReward(const ClickBtnAttendanceRewardMsg& msg)
    {
        SoundManager::PlaySound2D(eSoundName::Btn_Ok);
        // The day is copied, because the answer can come after the message is gone.
        const auto onPaid = [day = msg.Day](const RewardPacket& packet) {
            TakeReward(packet);
            // Sent only once paid, so the cell is not covered before the reward is in the bag.
            Message::Send(AttendanceRewardCompleteMsg{.Day = day});
        };
        BackendManager::Instance()->GetAttendanceReward(msg.Day, BehindOverlay(*this, onPaid));
    }
};
VELK_COMPONENT(AttendanceController);
