/*
 * Wraps the Facebook identity provider of the online services: setup is skipped when it is already
 * done, and sign-in hands the caller's callback straight to the provider.
 */
#include "backend/account/FacebookManager.h"

#include "core/Messages.h"
#include "online/Services.h"

namespace Velk::Mobile {
namespace {

Online::IdentityProvider& Facebook()
{
    return Engine::Get<Online::Services>().Identity(Protocol::eFederationType::Facebook);
}

} // namespace

VELK_COMPONENT(FacebookManager);

void FacebookManager::Init()
{
    if (Facebook().IsInitialized())
        return;
    Facebook().Initialize({.Scopes = {"public_profile", "email"}, .OnGameShown = OnHideGame}, [] {
        if (!Facebook().IsInitialized())
            ShowAlert(eAlertID::Error, "Failed to Initialize the Facebook SDK");
    });
}

void FacebookManager::Login(TokenCallback onToken) { Facebook().SignIn(std::move(onToken)); }

void FacebookManager::Logout() { Facebook().SignOut(); }

// Time stands still at scale 0 while the provider covers the game, and runs at 1 once the game is
// shown again.
void FacebookManager::OnHideGame(bool isGameShown) { Engine::SetTimeScale(isGameShown ? 1 : 0); }

} // namespace Velk::Mobile
