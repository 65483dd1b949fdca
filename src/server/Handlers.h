#pragma once

#include "base/Random.h"
#include "server/Project.h"
#include "server/accounts/Tickets.h"

namespace Velk::Server {

// What one request may touch.
struct CallContext {
    Tables& Project;
    // Meaningless for a request that needs no signed-in player.
    AccountId Account;
    DateTime Now;
    Random& Dice;
    const TicketOffice& Tickets;
};

struct Handler {
    Protocol::CallInfo Call;
    // Writes nothing to the store, so that a reading connection can answer it.
    bool ReadsOnly;
    // Decodes the arguments and carries the request out, or throws a Refusal.
    Protocol::Response (*Run)(CallContext& context, const Json& arguments);
};

const Handler* FindHandler(std::string_view name);

} // namespace Velk::Server
