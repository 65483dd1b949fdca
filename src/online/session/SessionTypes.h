#pragma once

#include "base/Enum.h"
#include "protocol/relay/Link.h"
#include "protocol/relay/SessionInfo.h"

namespace Velk::Online {

namespace Relay = Protocol::Relay;

using Relay::NoObject;
using Relay::NoPlayer;
using Relay::ObjectId;
using Relay::PlayerId;
using Relay::SessionInfo;
using Relay::TemplateId;
using Relay::Word;

VELK_ENUM(eShutdownReason, GameClosed, StartFailed, ServerDisconnect);
VELK_ENUM(eConnectFailure, NoTicket, Timeout, Refused, WrongVersion, RelayFull);

// Motion and continuous properties leave a device once in this many ticks.
constexpr int TicksPerSend = 3;

class NetComponent;
class NetObject;
class SessionRunner;

} // namespace Velk::Online
