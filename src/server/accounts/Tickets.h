#pragma once

#include "base/DateTime.h"
#include "protocol/backend/Accounts.h"

#include <map>
#include <optional>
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

// A relay's door: lets each genuine ticket through once.
class TicketChecker {
public:
    explicit TicketChecker(std::string secret);

    // The gamer id of the ticket's holder, or nothing for a ticket that is forged, stale, used or for another region.
    std::optional<std::string> Redeem(std::string_view ticket, std::string_view region, DateTime now);

private:
    std::string _secret;
    std::map<std::string, DateTime> _usedUntil;
};

} // namespace Velk::Server
