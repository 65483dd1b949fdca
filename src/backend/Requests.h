#pragma once

#include "core/Messages.h"
#include "data/text/LocalzingCode.h"
#include "engine/scene/Component.h"

#include <optional>
#include <type_traits>

// How a screen waits for the gateway: the loading overlay covers it until the answer is in, and a failure is told to
// the player in their own language. The service's own words stay in the packet and the log, never on the screen.
namespace Velk::Mobile {

// The toast of a failed request: a title, and a line of the localisation table where the screen has one to say.
struct FailureAlert {
    eAlertID AlertID = eAlertID::Error;
    std::optional<eLocalzingCode> Text;
};

void ShowFailureAlert(const FailureAlert& alert = {});

namespace Requests {

// A failure is a FailureAlert, or what a function of the packet gives, which may first put back what was changed in
// advance of the answer.
template <class Failure, class Packet>
FailureAlert AlertFor(Failure& failure, const Packet& packet)
{
    if constexpr (std::is_invocable_v<Failure&, const Packet&>)
        return failure(packet);
    else
        return failure;
}

template <class OnSuccess, class Failure>
auto Answer(Component& owner, OnSuccess onSuccess, Failure failure, bool isBehindOverlay)
{
    return [owner = Ref<Component>(&owner), onSuccess = std::move(onSuccess), failure = std::move(failure),
            isBehindOverlay](const auto& packet) mutable {
        // Lifted even for an owner that is gone: the overlay belongs to the global scene and would cover the next one.
        if (isBehindOverlay)
            SetActiveLoading(false);
        if (!owner)
            return;
        if (packet.IsSuccess())
            onSuccess(packet);
        else
            ShowFailureAlert(AlertFor(failure, packet));
    };
}

} // namespace Requests

// Raises the loading overlay, and gives the completion that lowers it and then runs onSuccess, or shows the failure.
// Like a guarded completion, it does nothing more once the owner is gone.
template <class OnSuccess, class Failure = FailureAlert>
auto BehindOverlay(Component& owner, OnSuccess onSuccess, Failure failure = {})
{
    SetActiveLoading(true);
    return Requests::Answer(owner, std::move(onSuccess), std::move(failure), true);
}

// The same for a request that leaves the screen free while it runs.
template <class OnSuccess, class Failure = FailureAlert>
auto UnlessFailed(Component& owner, OnSuccess onSuccess, Failure failure = {})
{
    return Requests::Answer(owner, std::move(onSuccess), std::move(failure), false);
}

} // namespace Velk::Mobile
