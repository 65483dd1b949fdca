#include "backend/AttendanceAdmin.h"
#include "backend/BackendManager.h"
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
        if (attendance.GetDB() && !attendance.IsUpdate())
            PopupManager::EnterPopup<AttendancePopup>();
    }

    void OnExit() override { PopupManager::ExitPopup<AttendancePopup>(); }

    void OnClickBtnAttendanceReward(const ClickBtnAttendanceRewardMsg& msg)
    {
        SoundManager::PlaySound2D(eSoundName::Btn_Ok);
        SetActiveLoading(true);
        BackendManager::Instance()->GetAttendanceReward(msg.Day, [day = msg.Day](const RewardPacket& packet) {
            SetActiveLoading(false);
            if (!packet.IsSuccess())
                return ShowAlert(eAlertID::Error);
            TakeReward(packet);
            Message::Send(AttendanceRewardCompleteMsg{.Day = day});
        });
    }
};
VELK_COMPONENT(AttendanceController);
