#pragma once

#include "backend/account/ISocialInterface.h"
#include "data/Enums.h"
#include "protocol/backend/Accounts.h"

namespace Velk::Mobile {

// Who answers for a stored sign-in kind.
struct LoginProvider {
    // Null for a guest, and before the first sign-in.
    static const LoginProvider* Find(eLoginType loginType);

    eLoginType LoginType;
    Protocol::eFederationType Federation;
    // The title's request for a token, and the one from the settings.
    void (*Auth)(TokenCallback);
    void (*Signin)(TokenCallback);
    void (*Signout)();
};

} // namespace Velk::Mobile
