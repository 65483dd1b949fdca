#pragma once

#include "online/http/HttpClient.h"

#include <memory>

namespace Velk::Server {
class Backend;
}

namespace Velk::Online {

// Carries one request to the backend service and waits for its answer.
class Transport {
public:
    virtual ~Transport() = default;
    virtual HttpResponse Exchange(const std::string& request, TimeSpan patience) = 0;
    // Tells one service from another, so that a credential is never offered to the wrong one.
    virtual std::string ServiceName() const = 0;
    virtual bool IsRemote() const = 0;
};

std::unique_ptr<Transport> MakeMemoryTransport(Server::Backend& backend);
std::unique_ptr<Transport> MakeHttpTransport(std::string serverAddress, const Path& authorities = {});

} // namespace Velk::Online
