#pragma once

#include "base/Action.h"

#include <optional>
#include <string>
#include <vector>

namespace Velk::Online {

// A sign-in provider's SDK. Completions run once, on the main thread, never inside the call.
class IdentityProvider {
public:
    struct Setup {
        // What the game asks to know of the player, such as "email".
        std::vector<std::string> Scopes;
        // Hears false when the provider's screens cover the game, and true when they have gone.
        Callback<bool> OnGameShown;
    };

    virtual ~IdentityProvider() = default;

    virtual void Initialize(Setup setup, Action completion = {}) = 0;
    virtual bool IsInitialized() const = 0;

    // Shows the provider's screens unless a player is still signed in. No token: the player cancelled.
    virtual void SignIn(Callback<std::optional<std::string>> completion) = 0;
    virtual void SignOut() = 0;
    // Of the player who is signed in; that outlasts a restart.
    virtual std::optional<std::string> Token() const = 0;
};

} // namespace Velk::Online
