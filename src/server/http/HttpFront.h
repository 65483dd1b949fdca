#pragma once

#include "protocol/backend/HostPort.h"
#include "server/Backend.h"
#include "server/files/FileStore.h"

struct MHD_Daemon;

namespace Velk::Server {

// Serves the backend and the stored files over HTTP or HTTPS, on the thread that polls it. The calls that arrive
// while one commit waits for the disk make up the next, so throughput grows with load.
class HttpFront {
public:
    struct Setup {
        Protocol::HostPort Listen;
        // PEM texts; both or neither.
        std::string Certificate;
        std::string PrivateKey;
    };

    // Fatal when it cannot listen. Port 0 picks a free one.
    HttpFront(Setup setup, Backend& backend, FileStore files);
    ~HttpFront();
    HttpFront(const HttpFront&) = delete;
    HttpFront& operator=(const HttpFront&) = delete;

    std::uint16_t Port() const;
    void Poll(TimeSpan patience);

private:
    struct Exchange;

    Setup _setup;
    Backend& _backend;
    FileStore _files;
    std::vector<Exchange*> _waiting;
    MHD_Daemon* _daemon = nullptr;
};

// Fatal when the host has no IPv4 address.
bool IsLoopback(const Protocol::HostPort& address);

} // namespace Velk::Server
