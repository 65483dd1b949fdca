/*
 * Runs sign-in requests against one platform object, which OnInit creates and initialises. Request
 * pairs each of them with the platform's step routine, and stops that routine when the answer
 * arrives.
 */
#include "backend/account/SocialPlatformManager.h"

#include "online/Services.h"

namespace Velk::Mobile {
namespace {

// Sign-in with Google Play Games.
class GooglePlayManager final : public ISocialInterface {
public:
    void Init() override { Google().Initialize({.Scopes = {"server_auth_code", "email", "id_token"}}); }

    void Auth(TokenCallback onToken) override
    {
        // A token that is already held is answered at once, before Auth returns, and no sign-in is
        // started.
        if (const ProviderToken token = Google().Token())
            onToken(token);
        else
            Google().SignIn(std::move(onToken));
    }

    void Signin(TokenCallback onToken) override { Auth(std::move(onToken)); }
    void Signout() override { Google().SignOut(); }
    Routine StepRoutine() override { co_await NextFrame(); }

private:
    static Online::IdentityProvider& Google()
    {
        return Engine::Get<Online::Services>().Identity(Protocol::eFederationType::Google);
    }
};

} // namespace

VELK_COMPONENT(SocialPlatformManager);

void SocialPlatformManager::OnInit()
{
    _platform = std::make_unique<GooglePlayManager>();
    _platform->Init();
}

void SocialPlatformManager::Request(void (ISocialInterface::*request)(TokenCallback), TokenCallback onToken)
{
    // Started before the request, because the answer can come synchronously. In the other order
    // the callback would stop the old handle, and the new routine would start with its request
    // already answered.
    _updateCo = StartRoutine(_platform->StepRoutine());
    std::invoke(request, *_platform, Guard([this, onToken = std::move(onToken)](const ProviderToken& token) {
                    onToken(token);
                    _updateCo.Stop();
                }));
}

} // namespace Velk::Mobile
