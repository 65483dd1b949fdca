/*
 * Forwards static calls to the singleton's platform object, so they need an instance whose OnInit
 * has run. Auth and Signin differ only in the interface method that they pass to Request.
 */
#pragma once

#include "backend/account/ISocialInterface.h"
#include "core/ManagerSingleton.h"

namespace Velk::Mobile {

// The platform's own sign-in, whichever provider that is.
class SocialPlatformManager final : public ManagerSingleton<SocialPlatformManager> {
public:
    static void Auth(TokenCallback onToken) { Instance()->Request(&ISocialInterface::Auth, std::move(onToken)); }
    static void Signin(TokenCallback onToken) { Instance()->Request(&ISocialInterface::Signin, std::move(onToken)); }
    static void Signout() { Instance()->_platform->Signout(); }

private:
    void OnInit() override;

    void Request(void (ISocialInterface::*request)(TokenCallback), TokenCallback onToken);

    std::unique_ptr<ISocialInterface> _platform;
    // The step routine of the latest request, kept so that the answer can stop it.
    TaskHandle _updateCo;
};

} // namespace Velk::Mobile
