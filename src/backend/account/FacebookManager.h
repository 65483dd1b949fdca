/*
 * Declares static entry points for the Facebook sign-in, of which Login and Logout fit the
 * function pointers in LoginProvider's table.
 */
#pragma once

#include "backend/account/ISocialInterface.h"
#include "core/ManagerSingleton.h"

namespace Velk::Mobile {

// Sign-in with Facebook.
class FacebookManager final : public ManagerSingleton<FacebookManager> {
public:
    static void Init();
    static void Login(TokenCallback onToken);
    static void Logout();

private:
    static void OnHideGame(bool isGameShown);
};

} // namespace Velk::Mobile
