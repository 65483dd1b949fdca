/*
 * Issues signed relay tickets and redeems them. Both sides compute the same seal from the claim,
 * the region and a shared secret, so they need no common store. Redeem checks region, seal, expiry
 * and earlier use in that order, and remembers used seals in memory without a lock, so calls on
 * one checker must not overlap.
 */
#include "server/accounts/Tickets.h"

#include "server/accounts/Secrets.h"

#include <fmt/format.h>

#include <charconv>

namespace Velk::Server {
namespace {

constexpr std::size_t NonceLength = 16;

std::string Seal(std::string_view claim, std::string_view region, std::string_view secret)
{
    // The region is signed but is not part of the ticket's text, so a ticket presented for another
    // region fails the seal check.
    return Secrets::Sign(fmt::format("{}@{}", claim, region), secret);
}

} // namespace

// A ticket reads "expiry.nonce.gamerId.seal"
Protocol::IssueTicket::Reply TicketOffice::Issue(std::string_view gamerId, std::string region, DateTime now) const
{
    if (region.empty())
        region = DefaultRegion;
    const std::string nonce = Secrets::Generate().substr(0, NonceLength);
    const std::string claim = fmt::format("{}.{}.{}", (now + TicketLifetime).UnixMilliseconds(), nonce, gamerId);
    const auto own = RegionAddresses.find(region);
    return {.Ticket = fmt::format("{}.{}", claim, Seal(claim, region, Secret)),
            .Address = own == RegionAddresses.end() ? HomeAddress : own->second,
            .Region = region};
}

TicketChecker::TicketChecker(std::string secret, RelayRegions regions)
    : _secret(std::move(secret)), _regions(std::move(regions))
{}

Result<std::string> TicketChecker::Redeem(std::string_view ticket, std::string_view region, DateTime now)
{
    if (!_regions.Serves(region) && _regions.Own.empty())
        return Fail("it is for the region {:?}, which has a relay of its own", region);
    if (!_regions.Serves(region))
        return Fail("it is for the region {:?}, and this relay serves only {:?}", region, _regions.Own);
    const std::size_t lastDot = ticket.rfind('.');
    if (lastDot == std::string_view::npos)
        return Fail("it is no ticket");
    const std::string_view claim = ticket.substr(0, lastDot);
    const std::string_view seal = ticket.substr(lastDot + 1);
    // An '@' in the claim would make the split ambiguous: claim "a@b" for region "c" and claim "a"
    // for region "b@c" sign the same text.
    if (claim.find('@') != std::string_view::npos || !Secrets::AreEqual(seal, Seal(claim, region, _secret)))
        return Fail("its seal does not match: forged, for another region, or signed with another secret");

    std::int64_t expiry = 0;
    // Parsing stops at the first dot, so "5000.ab.id" gives 5000. A claim that starts with no
    // number leaves 0.
    std::from_chars(claim.data(), claim.data() + claim.size(), expiry);
    if (DateTime::FromUnixMilliseconds(expiry) <= now)
        return Fail("it has expired");
    // Forgetting these seals readmits nobody, since their tickets already fail the expiry check
    // above.
    std::erase_if(_usedUntil, [now](const auto& used) { return used.second <= now; });
    if (!_usedUntil.emplace(seal, DateTime::FromUnixMilliseconds(expiry)).second)
        return Fail("it was used before");
    // The gamer id is what follows the claim's last dot, so it must contain no dot itself.
    return std::string(claim.substr(claim.rfind('.') + 1));
}

} // namespace Velk::Server
