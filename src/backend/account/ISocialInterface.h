#pragma once

#include "base/Action.h"
#include "engine/scene/Routine.h"

#include <optional>
#include <string>

namespace Velk::Mobile {

// Nothing when the player cancelled or the provider failed.
using ProviderToken = std::optional<std::string>;
using TokenCallback = Callback<ProviderToken>;

// The sign-in of the platform that the game runs on. Each request calls back once.
class ISocialInterface {
public:
    virtual ~ISocialInterface() = default;

    virtual void Init() = 0;
    // Auth is the title's request, Signin the one that the player makes in the settings.
    virtual void Auth(TokenCallback onToken) = 0;
    virtual void Signin(TokenCallback onToken) = 0;
    virtual void Signout() = 0;
    // Runs while a request is pending, for a provider that must be polled.
    virtual Routine StepRoutine() = 0;
};

} // namespace Velk::Mobile
