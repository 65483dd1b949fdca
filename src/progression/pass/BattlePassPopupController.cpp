/*
 * Runs the battle pass board from opening to closing. On entry it works out the player's step and
 * gauge from the trophy count and sends them to the popup. A click on a reward is remembered and
 * shown in RewardCheckPopup; confirming there sends the claim to the backend. Once the claim is
 * stored, the reward is taken, the step is marked as claimed and the board is repainted.
 */
#include "backend/BackendManager.h"
#include "backend/Requests.h"
#include "core/badges/RedDotManager.h"
#include "core/elements/AController.h"
#include "core/sound/SoundManager.h"
#include "data/Models.h"
#include "data/Util.h"
#include "data/rewards/BattlepassDataModel.h"
#include "lobby/Messages.h"
#include "progression/Rewards.h"
#include "progression/pass/BattlePassPopup.h"

class RewardCheckPopup;

// Entered for as long as the pass's board is open; confirms and pays its rewards.
class BattlePassPopupController final : public AController {
    void AddPopupList() override { _popupList.Add<BattlePassPopup, RewardCheckPopup>(); }

    void AddMessage() override
    {
        Listen(&BattlePassPopupController::OnClickBtnBattlepassReward,
               &BattlePassPopupController::OnClickBtnBattlepassClose, &BattlePassPopupController::OnClickBtnRewardGet);
    }

    void OnEnter() override
    {
        // Sent before the popup is entered, because the popup's OnEnter starts its countdown from
        // the end time in this message. True also scrolls to the waiting reward.
        InitBattlepassPopup(true);
        PopupManager::EnterPopup<BattlePassPopup>();
    }

    void OnExit() override { PopupManager::ExitPopup<BattlePassPopup>(); }

    static void InitBattlepassPopup(bool isPosUpdate)
    {
        const BattlepassDataModel& pass = DataModelManager::Require<BattlepassDataModel>();
        const int trophies = Models::User().UserInfo().BattlepassTrophy;
        const int step = pass.GetCurrentStep(trophies);
        // Share of the way from this step's trophies to the next one's. With thresholds of 100 and
        // 200, 150 trophies give 0.5.
        const float amount = InverseLerp(pass.GetStepTrophy(step), pass.GetStepTrophy(step + 1), trophies);
        Message::Send(InitBattlePassPopupMsg{.BattlepassTrophy = trophies,
                                             .CurrentStep = step,
                                             .CurrentAmount = amount,
                                             .BattlepassEndTime = Models::Game().BattlepassEndDate,
                                             .IsPosUpdate = isPosUpdate});
    }

    void OnClickBtnBattlepassReward(const ClickBtnBattlepassRewardMsg& msg)
    {
        SoundManager::PlaySound2D(eSoundName::Btn_Ok);
        // Kept in fields because the confirming handler takes nothing from its own message and
        // must know which reward was picked.
        _selectBattlepassKind = msg.BattlepassKind;
        _selectStep = msg.Step;
        const BattlepassData reward =
            DataModelManager::Require<BattlepassDataModel>().GetBattlepassData(msg.BattlepassKind, msg.Step);
        Message::Send(InitRewardCheckPopupMsg{.RewardIconName = Util::GetRewardItemSpriteName(reward.ReferenceCode),
                                              .Count = reward.RewardCount});
        PopupManager::EnterPopup<RewardCheckPopup>();
    }

    void OnClickBtnRewardGet(const ClickBtnRewardGetMsg&)
    {
        SoundManager::PlaySound2D(eSoundName::Btn_Ok);
        // Kind and step are copied into the callback, so the claim that is marked is the one that
        // was sent, even if the selection has changed by the time the answer comes.
        const auto onStored = [kind = _selectBattlepassKind, step = _selectStep](const BattlepassRewardPacket& packet) {
            TakeReward(packet);
            // Writes into the player's own list through the reference in PassTrack. It has to
            // precede the repaint below, which reads that list to turn the button from Open to
            // Close.
            PassTrack::Of(kind).ClaimedSteps.push_back(step);
            // False keeps the scroll position, so the board does not jump after a claim.
            InitBattlepassPopup(false);
            PopupManager::ExitPopup<RewardCheckPopup>();
        };
        BackendManager::Instance()->GetBattlepassReward(
            _selectBattlepassKind, _selectStep,
            BehindOverlay(*this, onStored, {.AlertID = eAlertID::Failed, .Text = eLocalzingCode::retry}));
    }

    void OnClickBtnBattlepassClose(const ClickBtnBattlepassCloseMsg&)
    {
        // Claims made on the board may have changed what is waiting, so the badge is brought up to
        // date before leaving.
        RedDotManager::UpdateBattlePassRedDot();
        ControllerManager::ExitController<BattlePassPopupController>();
    }

    int _selectStep = 0;
    eBattlepassKind _selectBattlepassKind = eBattlepassKind::Free;
};
VELK_COMPONENT(BattlePassPopupController);
