#pragma once

#include "base/DateTime.h"

#include <optional>
#include <string>
#include <string_view>

namespace Velk::Server {

// Why devices would refuse the first certificate of a PEM chain when they reach the server by that host name or
// address: it has expired, is not valid yet, or names another host. Nothing when they would take it.
std::optional<std::string> CertificateComplaint(std::string_view chain, const std::string& host, DateTime now);

} // namespace Velk::Server
