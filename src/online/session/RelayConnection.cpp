/*
 * Queues messages between the session and the link to the relay. `Send` only fills the outbox,
 * `Flush` passes it on once the link is connected, `Poll` decodes arrived packets into the inbox,
 * and `Take` hands them out in order.
 */
#include "online/session/RelayConnection.h"

#include <utility>

namespace Velk::Online {

void RelayConnection::Open(Result<RelayRoute> route)
{
    // The route is looked up asynchronously, so its answer may come after `Close`.
    if (_isClosed)
        return;
    if (!route) {
        Log::Warning("No way to a relay: {}", route.Reason());
        _connectFailure = eConnectFailure::NoTicket;
        _isLost = true;
        return;
    }
    _link = std::move(route->Link);
    _greeting = Relay::Hello{.Ticket = route->Ticket, .Region = route->Region};
}

void RelayConnection::Close()
{
    // Comes first because it needs the link, which the next line destroys.
    Flush();
    _link.reset();
    _inbox.clear();
    _isClosed = true;
}

void RelayConnection::Send(const Relay::Message& message)
{
    if (!_isClosed)
        _outbox.Add(message);
}

void RelayConnection::Flush()
{
    if (!_link || _link->State() != Relay::eLinkState::Connected)
        return;
    // The greeting goes out once, ahead of the outbox. While it is still held, the link was never
    // seen connected here, which is how `Poll` tells a failed connect from a later loss.
    if (_greeting) {
        Relay::Bytes packet;
        Relay::Encode(*std::exchange(_greeting, std::nullopt), packet);
        _link->Send(Relay::eChannel::Reliable, packet);
    }
    _outbox.Flush([this](Relay::eChannel channel, Relay::ByteView packet) { _link->Send(channel, packet); });
}

void RelayConnection::Poll()
{
    if (!_link || _isLost)
        return;

    // Read first: a link that closes after this still has its last packets taken by the next poll.
    _isLost = _link->State() == Relay::eLinkState::Closed;
    if (_isLost && _greeting)
        _connectFailure = eConnectFailure::Timeout;

    while (const std::optional<Relay::Bytes> packet = _link->Receive()) {
        auto messages = Relay::Decode(*packet);
        if (!messages) {
            Log::Warning("The relay sent a malformed packet");
            _isLost = true;
            return;
        }
        std::ranges::move(*messages, std::back_inserter(_inbox));
    }
}

Relay::Message RelayConnection::Take()
{
    // Needs a message to be there; check `Backlog` first.
    Relay::Message message = std::move(_inbox.front());
    _inbox.pop_front();
    return message;
}

} // namespace Velk::Online
