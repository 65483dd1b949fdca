/*
 * Charges the match just played, then runs a once-a-second loop that turns elapsed time into
 * stamina until it is full. The user model holds the points and the reward-time model holds the
 * stamp they are counted from; changes to the points are also sent to the backend. Announce tells
 * the display after each step.
 */
#include "progression/stamina/StaminaAdmin.h"

#include "backend/BackendManager.h"
#include "core/Message.h"
#include "data/Constants.h"
#include "data/Models.h"
#include "data/rewards/RewardTimeDataModel.h"

#include <cmath>

VELK_COMPONENT(StaminaAdmin);

namespace {

int Stamina() { return Models::User().UserInfo().Stamina; }
bool IsFull() { return Stamina() >= Constants::MAX_STAMINA; }
RewardTimeDataModel& RewardTimes() { return DataModelManager::Require<RewardTimeDataModel>(); }

void Announce(double secondsToNextPoint = 0)
{
    Message::Send(SetStaminaTxtMsg{.StaminaCnt = Stamina(), .TotalSecond = secondsToNextPoint, .IsMax = IsFull()});
}

// A point for every minute that has begun since the next one fell due.
void AddOverduePoints(double overdueSeconds)
{
    // An overdue time of 150 seconds gives ceil(2.5) = 3 points. Exactly 0 would give none, so the
    // lower bound makes it 1.
    const double minutes = std::clamp<double>(std::ceil(overdueSeconds / 60), 1, Constants::MAX_STAMINA);
    Models::User().AddStaminaLimit(static_cast<int>(minutes));
    // Restarts the clock from now; otherwise the next tick would count the same minutes again.
    RewardTimes().SetCurrRewardTime(eRewardTimeID::Stamina, BackendManager::GetNowDateToString());
    BackendManager::Instance()->SetStamina(Stamina(), true);
}

} // namespace

void StaminaAdmin::Enter()
{
    // Must come before the test for full stamina, because the charge may be what ends it.
    CheckGamePlayToLobby();
    if (IsFull()) {
        Announce();
        return;
    }
    // A stamp that cannot be read would count as long past, and refill everything.
    if (const std::string stamp = BackendManager::Instance()->GetStaminaDateTime(); !stamp.empty())
        RewardTimes().SetCurrRewardTime(eRewardTimeID::Stamina, stamp);
    StartProcess();
}

void StaminaAdmin::CheckGamePlayToLobby()
{
    // Reading the flag also clears it, so a second call does not charge the same match again.
    if (!std::exchange(Models::Game().IsPlayGame, false))
        return;
    // Has to be read before the charge. Only a drop from full starts the clock; below full it is
    // already running, and a restart would lose the time waited so far.
    const bool wasFull = IsFull();
    Models::User().SubStamina(Constants::StaminaPerMatch);
    const bool startsClock = wasFull && !IsFull();
    if (startsClock)
        RewardTimes().SetCurrRewardTime(eRewardTimeID::Stamina, BackendManager::GetNowDateToString());
    BackendManager::Instance()->SetStamina(Stamina(), startsClock);
}

void StaminaAdmin::StartProcess()
{
    // Keeps a second loop from running beside the first.
    if (!_mainProcess.IsRunning())
        _mainProcess = StartRoutine(Regenerate());
}

Routine StaminaAdmin::Regenerate()
{
    for (;;) {
        const double secondsLeft = RewardTimes().CheckRewardCooltime(eRewardTimeID::Stamina).Seconds;
        // A negative remainder is the time overdue, hence the sign change.
        if (secondsLeft <= 0)
            AddOverduePoints(-secondsLeft);
        Announce(std::max(secondsLeft, 0.0));
        if (IsFull())
            co_return;
        co_await WaitSeconds(1);
    }
}

bool StaminaAdmin::PurchaseStamina(ePriceType priceType)
{
    BackendManager& backend = *BackendManager::Instance();
    UserDataModel& user = Models::User();
    if (priceType == ePriceType::AD) {
        // The backend is asked first and given the new total; the local model changes only once it
        // agrees.
        if (!backend.PurchaseStaminaAD(Stamina() + Constants::StaminaForAd))
            return false;
        user.AddStamina(Constants::StaminaForAd);
    } else if (priceType == ePriceType::Diamond) {
        if (!backend.PurchaseStaminaDefault(Stamina() + Constants::StaminaForDiamonds,
                                            user.GetWealth(eWealthID::Diamond)))
            return false;
        user.AddStamina(Constants::StaminaForDiamonds);
        user.SubWealth(eWealthID::Diamond, Constants::StaminaRefillPrice, true);
    } else {
        return false;
    }

    // Ends the loop now, before it can wake again and find another point due.
    if (IsFull())
        StopProcess();
    Announce();
    return true;
}
