#pragma once

#include "base/DateTime.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velk::Server {

// Why devices would refuse the first certificate of a PEM chain when they reach the server by any of those host names
// or addresses: it has expired, is not valid yet, or names none of them. Nothing when they would take it by one.
std::optional<std::string> CertificateComplaint(std::string_view chain, const std::vector<std::string>& hosts,
                                                DateTime now);

} // namespace Velk::Server
