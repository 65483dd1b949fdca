#pragma once

#include "protocol/backend/HostPort.h"
#include "server/Backend.h"
#include "server/files/FileStore.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>

struct MHD_Daemon;
struct MHD_Connection;

namespace Velk::Server {

// Serves the backend and the stored files over HTTP or HTTPS, on threads of its own, and hands the calls to the
// backend's. A client has a bounded time to send each request whole, so slow senders cannot hold the connections.
class HttpFront {
public:
    static constexpr unsigned MaxConnections = 8192;
    static constexpr unsigned MaxConnectionsPerAddress = 256;
    static constexpr std::chrono::seconds RequestTime{10};
    // Kept for those that connect while the rest are taken by senders that are still sending.
    static constexpr unsigned RoomKept = 512;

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

private:
    struct Exchange;
    using Clock = std::chrono::steady_clock;

    // Connections that are receiving a request have a deadline; those being answered have none.
    void SetDeadline(MHD_Connection* connection, std::optional<Clock::time_point> deadline);
    void CutOffLateSenders(const std::stop_token& stop);
    void MakeRoom();
    void AnswerLater(Exchange& exchange);

    Setup _setup;
    Backend& _backend;
    FileStore _files;

    struct Sender {
        int Socket;
        std::optional<Clock::time_point> Deadline;
    };
    std::mutex _sendersLock;
    std::unordered_map<MHD_Connection*, Sender> _senders;
    // Calls handed to the backend whose answers have not yet left.
    int _unanswered = 0;
    std::condition_variable_any _answered;

    MHD_Daemon* _daemon = nullptr;
    std::jthread _watch;
};

// Fatal when the host has no IPv4 address.
bool IsLoopback(const Protocol::HostPort& address);

} // namespace Velk::Server
