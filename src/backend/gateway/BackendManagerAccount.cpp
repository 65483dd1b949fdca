/*
 * Handles signing in, changing and withdrawing an account, and the checks on app version, server
 * status and federation tokens. The service calls hand back their answer directly and its status
 * becomes a Result, Status, optional or bool; withdrawal alone is queued and reports through its
 * completion. A sign-in drops the former account's state through ForgetAccount, for a guest before
 * the request and for a federation only once it has succeeded.
 */
#include "backend/BackendManager.h"
#include "base/Install.h"
#include "base/Strings.h"
#include "data/Util.h"
#include "online/Services.h"

namespace Velk::Mobile {
namespace {

constexpr int MaxGuestRetries = 2;

Online::BackendClient& Service() { return Engine::Get<Online::Services>().Backend(); }

// Stricter than testing the outcome itself: a status outside these two is no sign-in even if the
// outcome counts as a success. The callers then fail with an empty text, as there is no error to
// quote.
bool IsSignedIn(const Online::Outcome& outcome) { return outcome.Status == 200 || outcome.Status == 201; }

// Turns "1.4.2" into {1, 4, 2}. One part that is no number fails the whole text.
Result<std::vector<int>> ParseVersion(std::string_view text)
{
    std::vector<int> parts;
    for (const std::string_view part : Split(text, '.')) {
        const std::optional<int> number = ParseInt(part);
        if (!number)
            return Fail("\"{}\" is no version", text);
        parts.push_back(*number);
    }
    return parts;
}

} // namespace

Result<bool> BackendManager::IsVersionCurrent(std::string_view installed, std::string_view latest)
{
    const Result<std::vector<int>> installedParts = ParseVersion(installed);
    const Result<std::vector<int>> latestParts = ParseVersion(latest);
    // When both texts are unreadable, the error of the installed one is reported.
    if (!installedParts || !latestParts)
        return installedParts ? latestParts.Error() : installedParts.Error();
    // Vectors compare number by number from the left, so 1.10.0 is newer than 1.9.5 because 10 >
    // 9; a comparison of the texts would say the opposite. The part counts have to match first.
    return installedParts->size() == latestParts->size() && *installedParts >= *latestParts;
}

Result<bool> BackendManager::CheckLatestVersion()
{
    const auto answer = Service().Call(Protocol::GetLatestVersion{});
    if (!answer)
        return Failure{answer.ErrorText()};
    // Kept even when the comparison below fails or finds the app outdated.
    AppVersion = answer->Version;
    return IsVersionCurrent(Install::Version(), AppVersion);
}

Result<bool> BackendManager::CheckServerStatus()
{
    const auto answer = Service().Call(Protocol::GetServerStatus{});
    if (!answer)
        return Failure{answer.ErrorText()};
    // Tells an unreadable status from a server that is merely not up: "2" gives false, while "abc"
    // gives a failure.
    if (!ParseInt(answer->ServerStatus))
        return Fail("\"{}\" is no server status", answer->ServerStatus);
    return answer->ServerStatus == "0";
}

Status BackendManager::GuestLogin()
{
    ForgetAccount();
    Online::Outcome outcome = Service().SignInAsGuest();
    // A 401 means the stored guest credential was refused, so it is deleted before the next try.
    // With two retries there are at most three sign-ins.
    for (int retry = 0; outcome.Status == 401 && retry < MaxGuestRetries; ++retry) {
        Service().DeleteGuestCredential();
        outcome = Service().SignInAsGuest();
    }
    if (outcome.Status == Online::DamagedGuestKey) {
        // The player is told what it means for them; support finds the file's name here.
        Log::Warning("Guest sign-in: {}", outcome.Reason);
        return Failure{Util::GetLocalizingText("alertid_guestkeydamaged")};
    }
    if (!IsSignedIn(outcome))
        return Failure{outcome ? "" : outcome.ErrorText()};
    return {};
}

Status BackendManager::AuthFederation(const std::string& token, eFederationType type)
{
    const Online::Outcome outcome = Service().SignIn({.Token = token, .Type = type});
    if (!IsSignedIn(outcome))
        return Failure{outcome ? "" : outcome.StatusCode()};
    // Reached only after a successful sign-in, so a refused token leaves the present account's
    // state alone.
    ForgetAccount();
    return {};
}

std::optional<eIdentityState> BackendManager::CheckUserInBackend(const std::string& token, eFederationType type)
{
    const auto answer = Service().Call(Protocol::CheckFederation{{.Token = token, .Type = type}});
    // A failed call gives no value, which keeps it apart from Unknown, the result for a successful
    // answer whose status is neither 200 nor 204.
    if (!answer)
        return std::nullopt;
    if (answer.Status == 200)
        return eIdentityState::OwnsAccount;
    return answer.Status == 204 ? eIdentityState::Unused : eIdentityState::Unknown;
}

bool BackendManager::ChangeCustomToFederation(const std::string& token, eFederationType type)
{
    return Service().Call(Protocol::ConvertToFederation{{.Token = token, .Type = type}}).Status == 204;
}

void BackendManager::WithdrawAccount(bool isGuest, Completion<> completion)
{
    Service().Enqueue(Protocol::Withdraw{},
                      Guard([this, isGuest, completion = std::move(completion)](const Online::Outcome& outcome) {
                          // A failed withdrawal leaves the credential, the token and the account
                          // state as they are. The completion runs in both cases, after this
                          // cleanup.
                          if (outcome) {
                              if (isGuest)
                                  Service().DeleteGuestCredential();
                              Service().RefreshToken();
                              ForgetAccount();
                          }
                          completion({.PacketState = outcome ? ePacketState::Success : ePacketState::Error});
                      }));
}

std::string BackendManager::GetGamerID() { return Service().Call(Protocol::GetUserInfo{})->Row.GamerId; }

} // namespace Velk::Mobile
