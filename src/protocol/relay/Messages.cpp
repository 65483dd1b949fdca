/*
 * Turns messages into packet bytes and back, and refuses on the way in whatever goes beyond the
 * protocol's limits. `Decode` reads one message after another and puts each through the `IsSound`
 * overload for its type before it reads the next. `Encode` makes no such check, so a message
 * beyond a limit costs the receiver the whole packet it travels in.
 */
#include "protocol/relay/Messages.h"

#include "protocol/relay/Wire.h"

#include <algorithm>

namespace Velk::Protocol::Relay {

namespace {

bool IsPlayer(PlayerId player) { return player >= 0 && player < MaxSessionSize; }
bool IsPlayerOrNone(PlayerId player) { return player == NoPlayer || IsPlayer(player); }

bool IsSound(const SessionInfo& session)
{
    // A property's key is measured whatever its type, its value only when it is text.
    const auto isShort = [](const auto& property) {
        const auto* text = std::get_if<std::string>(&property.second);
        return property.first.size() <= MaxNameBytes && (!text || text->size() <= MaxNameBytes);
    };
    return !session.Name.empty() && session.Name.size() <= MaxNameBytes && session.Size >= 1 &&
           session.Size <= MaxSessionSize && session.Properties.size() <= MaxProperties &&
           std::ranges::all_of(session.Properties, isShort);
}

bool IsSound(const Hello& m) { return m.Ticket.size() <= MaxTicketBytes && m.Region.size() <= MaxNameBytes; }
bool IsSound(const CreateSession& m) { return IsSound(m.Session); }
bool IsSound(const JoinSession& m) { return m.Name.size() <= MaxNameBytes; }
bool IsSound(const Admitted& m) { return IsSound(m.Session) && IsPlayer(m.Player) && IsPlayer(m.Host); }
bool IsSound(const PlayerJoined& m) { return IsPlayer(m.Player); }
bool IsSound(const PlayerLeft& m) { return IsPlayer(m.Player) && IsPlayer(m.Host); }
bool IsSound(const Handover& m) { return IsPlayer(m.Authority) && IsPlayerOrNone(m.InputAuthority); }
// The sum is taken in `std::size_t`, so it cannot wrap: a first word of 250 passes with 6 words
// (256 in all) and fails with 7.
bool IsSound(const Change& m) { return m.FirstWord + m.Words.size() <= MaxObjectWords; }
bool IsSound(const Call& m) { return IsPlayer(m.Sender) && m.Arguments.size() <= MaxArgumentBytes; }

bool IsSound(const SessionList& m)
{
    return m.Sessions.size() <= MaxListedSessions &&
           std::ranges::all_of(m.Sessions, [](const SessionInfo& session) { return IsSound(session); });
}

bool IsSound(const Spawn& m)
{
    return m.Object != NoObject && IsPlayer(m.Authority) && IsPlayerOrNone(m.InputAuthority) &&
           m.Words.size() <= MaxObjectWords;
}

// The remaining messages mean something for every value their members can hold.
bool IsSound(const auto&) { return true; }

} // namespace

eChannel ChannelOf(const Message& message)
{
    return std::holds_alternative<Move>(message) ? eChannel::Motion : eChannel::Reliable;
}

void Encode(const Message& message, Bytes& packet) { WireWriter(packet).Write(message); }

std::optional<std::vector<Message>> Decode(ByteView packet)
{
    if (packet.size() > MaxPacketBytes)
        return std::nullopt;

    // An empty packet gives an empty list, not a failure.
    std::vector<Message> messages;
    for (WireReader reader(packet); !reader.IsAtEnd();) {
        Message& message = messages.emplace_back();
        reader.Read(message);
        // Only a message that was read whole is checked. A type without an overload of its own
        // falls to the catch-all, so a new message with limits needs its own `IsSound`.
        if (reader.HasFailed() || !std::visit([](const auto& content) { return IsSound(content); }, message))
            return std::nullopt;
    }
    return messages;
}

} // namespace Velk::Protocol::Relay
