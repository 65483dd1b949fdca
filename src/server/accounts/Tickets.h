#pragma once

#include "base/DateTime.h"
#include "protocol/backend/Accounts.h"

#include "base/Result.h"

#include <map>
#include <set>
#include <string>
#include <string_view>

namespace Velk::Server {

inline constexpr std::chrono::seconds TicketLifetime{30};

// Hands out tickets, and knows where each region's relay is. A ticket is signed rather than stored, so a relay on
// another host can check it knowing only the secret.
struct TicketOffice {
    std::string Secret;
    // Of every region that has no relay of its own.
    std::string HomeAddress;
    std::map<std::string, std::string> RegionAddresses;
    std::string DefaultRegion = "asia";

    Protocol::IssueTicket::Reply Issue(std::string_view gamerId, std::string region, DateTime now) const;
};

// The regions whose players a relay takes: one region's own, or every region that has no relay of its own.
struct RelayRegions {
    std::string Own;
    std::set<std::string, std::less<>> Elsewhere;

    bool Serves(std::string_view region) const { return Own.empty() ? !Elsewhere.contains(region) : region == Own; }
};

// A relay's door: lets each genuine ticket of its regions through once. As the other relays turn that ticket away, it
// is good once in all.
class TicketChecker {
public:
    explicit TicketChecker(std::string secret, RelayRegions regions = {});

    // The gamer id of the ticket's holder, or why it admits nobody here. The reason tells nothing of the secret.
    Result<std::string> Redeem(std::string_view ticket, std::string_view region, DateTime now);

private:
    std::string _secret;
    RelayRegions _regions;
    std::map<std::string, DateTime> _usedUntil;
};

} // namespace Velk::Server
