/*
 * Links the current account to an outside identity, or moves the player to the account which that
 * identity already owns. Both login routines run the same Link coroutine with a different
 * LinkingFlow: it asks the provider for a token, looks the identity up in the backend, then
 * converts the custom account or offers a switch. An accepted switch and a logout both end in
 * ReturnToTitle, which stores the next sign-in kind, reloads the user model and then changes to
 * the title scene.
 */
#include "backend/account/LoginAdmin.h"

#include "backend/BackendManager.h"
#include "backend/account/LoginProvider.h"
#include "backend/analytics/AnalyticsManager.h"
#include "core/Message.h"
#include "core/Messages.h"
#include "core/registries/SceneManager.h"
#include "data/DataModelManager.h"
#include "data/Util.h"
#include "data/player/UserDataModel.h"
#include "engine/scene/Awaited.h"

namespace Velk::Mobile {
namespace {

// What a provider's linking flow tells the player and the analytics when a step fails.
struct LinkingFlow {
    eLoginType LoginType;
    const char* ErrorAlert;
    const char* NoTokenAlert;
    // Empty means that the failure is shown to the player but not logged, as for a missing
    // Facebook token.
    std::string_view NoTokenContext;
    std::string_view CheckContext;
    std::string_view ConversionContext;
};

constexpr LinkingFlow GoogleFlow{.LoginType = eLoginType::Google,
                                 .ErrorAlert = "Google Login Error",
                                 .NoTokenAlert = "Google Login Error",
                                 .NoTokenContext = "google_token",
                                 .CheckContext = "google_in_backend",
                                 .ConversionContext = "google_changefederation"};

constexpr LinkingFlow FacebookFlow{.LoginType = eLoginType::Facebook,
                                   .ErrorAlert = "Facebook Login Error",
                                   .NoTokenAlert = "Facebook Login Error: Token Null",
                                   .NoTokenContext = {},
                                   .CheckContext = "facebook_in_backend",
                                   .ConversionContext = "facebook_changefederation"};

void ReportFailure(const char* alert, std::string_view context)
{
    ShowAlert(eAlertID::Error, alert);
    if (!context.empty())
        AnalyticsManager::LogEventFormat(eEventID::error_login, context);
}

void OfferSwitch(const LinkingFlow& flow, const std::string& token, eFederationType federation)
{
    // The offer can still be answered when the lobby that made it is gone.
    const Action switchAccount = [flow, token, federation] {
        // Checked before signing in: ReturnToTitle would ignore the request later, and the backend
        // would then be signed in to one account while another one's data is loaded.
        if (!LoginAdmin::CanReturnToTitle())
            return;
        if (const Status signedIn = BackendManager::Instance()->AuthFederation(token, federation)) {
            LoginAdmin::ReturnToTitle(flow.LoginType);
        } else {
            ShowAlert(eAlertID::Error, flow.ErrorAlert);
            AnalyticsManager::ErrorLogEvent(eEventID::error_login, signedIn.Reason());
        }
    };
    Message::Send(ShowCheckPopupMsg{.Title = Util::GetLocalizingText("alert"),
                                    .Info = Util::GetLocalizingText("alertid_pastedata"),
                                    .ButtonType = eCheckPopupBtnType::OkCancel,
                                    .OkEvent = switchAccount});
}

Routine Link(LinkingFlow flow, Action onLinked)
{
    // Find cannot return null here, since both flows name a kind that its table holds.
    const LoginProvider& provider = *LoginProvider::Find(flow.LoginType);
    Awaited<ProviderToken> answer;
    provider.Signin(answer);
    co_await answer;

    // No token and an empty token are treated alike, so a cancelled sign-in also ends in the alert
    // below.
    const std::string token = answer->value_or("");
    if (token.empty()) {
        ReportFailure(flow.NoTokenAlert, flow.NoTokenContext);
        co_return;
    }

    const std::optional<eIdentityState> identity = BackendManager::CheckUserInBackend(token, provider.Federation);
    if (!identity) {
        ReportFailure(flow.ErrorAlert, flow.CheckContext);
    } else if (identity == eIdentityState::OwnsAccount) {
        OfferSwitch(flow, token, provider.Federation);
    } else if (identity == eIdentityState::Unused) {
        // The stored kind changes only after the backend has accepted the conversion. A failure
        // therefore leaves the player with the previous kind, and onLinked does not run.
        if (!BackendManager::ChangeCustomToFederation(token, provider.Federation)) {
            ReportFailure(flow.ErrorAlert, flow.ConversionContext);
            co_return;
        }
        UserDataModel::SetLoginType(flow.LoginType);
        CallIfSet(onLinked);
    }
}

} // namespace

Routine LoginAdmin::LoginGoogleProcess(Action onLinked) { return Link(GoogleFlow, std::move(onLinked)); }

Routine LoginAdmin::LoginFacebookProcess(Action onLinked) { return Link(FacebookFlow, std::move(onLinked)); }

void LoginAdmin::Logout(eLoginType loginType)
{
    // A guest has no provider to sign out of and just returns to the title.
    if (const LoginProvider* provider = LoginProvider::Find(loginType))
        provider->Signout();
    ReturnToTitle(eLoginType::None);
}

void LoginAdmin::ReturnToTitle(eLoginType nextLoginType)
{
    if (!CanReturnToTitle())
        return;
    UserDataModel::SetLoginType(nextLoginType);
    // Without the model CanReturnToTitle is false, so a second request during the reload is
    // dropped. The scene changes from the load's callback, so that the title does not start before
    // the fresh model is there.
    DataModelManager::UnloadDataModel<UserDataModel>();
    DataModelManager::LoadAsyncDataModel<UserDataModel>([] { SceneManager::ChangeScene(eSceneName::TitleScene); });
}

bool LoginAdmin::CanReturnToTitle()
{
    return DataModelManager::IsExistDataModel<UserDataModel>() && !SceneManager::IsChanging() &&
           SceneManager::CurrentScene() != eSceneName::TitleScene;
}

} // namespace Velk::Mobile
