#pragma once

#include "online/session/RelayRoute.h"
#include "online/session/SessionTypes.h"
#include "protocol/relay/Outbox.h"

#include <deque>

namespace Velk::Online {

// Messages to and from the relay. What is sent before the link is up follows the greeting; what is sent after it has
// closed goes nowhere.
class RelayConnection {
public:
    void Open(Result<RelayRoute> route);
    void Close();

    void Send(const Relay::Message& message);
    void Flush();

    void Poll();
    std::size_t Backlog() const { return _inbox.size(); }
    const Relay::Message& Peek() const { return _inbox.front(); }
    Relay::Message Take();

    // Ended by something other than `Close`.
    bool IsLost() const { return _isLost; }
    // Why it was lost, if that was before the relay was reached.
    std::optional<eConnectFailure> ConnectFailure() const { return _connectFailure; }

private:
    std::unique_ptr<Relay::Link> _link;
    std::optional<Relay::Hello> _greeting;
    Relay::Outbox _outbox;
    std::deque<Relay::Message> _inbox;
    std::optional<eConnectFailure> _connectFailure;
    bool _isLost = false;
    bool _isClosed = false;
};

} // namespace Velk::Online
