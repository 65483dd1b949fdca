#pragma once

#include "base/Random.h"
#include "protocol/backend/AppKeys.h"
#include "server/Project.h"
#include "server/accounts/RateLimiter.h"
#include "server/accounts/Tickets.h"

#include <memory>
#include <span>

namespace Velk::Server {

using Protocol::eProject;

struct IncomingCall {
    std::string Body;
    // The sender's network address, by which requests without a player are counted.
    std::string Peer;
};

// The backend service: requests in, answers out, on the caller's thread. It does not know how they travel.
class Backend {
public:
    struct Setup {
        // Empty keeps the stores in memory.
        Path DataFolder;
        Path CatalogFolder;
        Velk::Settings Settings;
        const WallClock& Clock;
        std::uint64_t Seed = 0;
        eDurability Durability = eDurability::Synced;
        bool LimitsRates = true;
        TicketOffice Tickets;
    };

    explicit Backend(Setup setup);

    // The requests share one commit, and so one wait for the disk, but each succeeds or fails on its own.
    std::vector<Protocol::Response> Handle(std::span<const IncomingCall> calls);
    Protocol::Response Handle(const IncomingCall& call) { return Handle(std::span(&call, 1)).front(); }

    // For operators. The project's store is opened on first use.
    Project& Open(eProject project);
    static std::string StoreName(eProject project);

private:
    using OpenTransactions = std::map<Project*, Transaction>;

    Protocol::Response Answer(const IncomingCall& call, OpenTransactions& transactions);
    Protocol::Response Carry(const Protocol::Envelope& envelope, Project& project, const std::string& peer);
    eProject Identify(const Protocol::Envelope& envelope) const;
    void Count(RateLimiter& limiter, const std::string& caller);

    Setup _setup;
    Catalog _catalog;
    Random _dice;
    std::map<eProject, std::unique_ptr<Project>> _projects;
    // Opening a bagful of boxes takes a draw for each, hence the large burst.
    RateLimiter _playerLimiter{{.PerSecond = 100, .Burst = 2000}};
    RateLimiter _peerLimiter{{.PerSecond = 20, .Burst = 1000}};
};

} // namespace Velk::Server
