#pragma once

#include "base/Action.h"
#include "data/Enums.h"
#include "engine/scene/Routine.h"

namespace Velk::Mobile {

// The rules of linking an account to a provider and of signing out. The lobby runs the routines.
class LoginAdmin {
public:
    // onLinked runs only when this account now belongs to the identity. An identity that owns another account leads,
    // if the player agrees, back to the title and into that account.
    static Routine LoginGoogleProcess(Action onLinked);
    static Routine LoginFacebookProcess(Action onLinked);

    static void Logout(eLoginType loginType);

    // Forgets the player's data and lets the title sign in by this kind. Ignored while a return is under way or the
    // title is loading an account, since two title sequences would load one account twice, or one over another.
    static void ReturnToTitle(eLoginType nextLoginType);
    static bool CanReturnToTitle();
};

} // namespace Velk::Mobile
