#pragma once

#include <string>

namespace Velk::Server {

// Thrown to abandon a request at any depth. Its writes are rolled back, and it leaves the server as a failed answer.
struct Refusal {
    int Status;
    std::string Reason;
};

} // namespace Velk::Server
