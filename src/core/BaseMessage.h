#pragma once

#include "core/Namespaces.h"

namespace Velk::Mobile {

// The base of every record on the bus. Records are written in place, field by field:
//     Message::Send(ShowAlertMsg{.AlertID = eAlertID::Error});
struct BaseMessage {};

} // namespace Velk::Mobile
