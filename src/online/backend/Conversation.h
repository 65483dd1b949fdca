#pragma once

#include "online/backend/Transport.h"
#include "protocol/backend/Accounts.h"

namespace Velk::Online {

// One device's exchange with the backend, a request at a time: it says who is asking, numbers the writes, sends again
// what went unanswered and renews an expired token.
class Conversation {
public:
    using Clock = std::chrono::steady_clock;

    Conversation(std::unique_ptr<Transport> transport, TimeSpan timeOut);

    void Introduce(std::string appId, std::string signatureKey);
    void BeginSignIn(Protocol::Grant grant);
    Protocol::Response RefreshToken(Clock::time_point asked);
    Protocol::Response Ask(Protocol::CallInfo call, Json arguments, Clock::time_point asked);

    // Names the service and the app id, fit for a file name.
    std::string Realm() const;

private:
    Protocol::Response Deliver(const Protocol::Envelope& envelope, Clock::time_point asked);

    std::unique_ptr<Transport> _transport;
    TimeSpan _timeOut;
    std::string _appId;
    std::string _signatureKey;
    Protocol::Grant _grant;
    std::int64_t _lastWriteId = 0;
    Clock::time_point _lastHeard;
};

} // namespace Velk::Online
