#pragma once

#include "online/backend/Transport.h"
#include "protocol/backend/HostPort.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Velk {

// Keeps the last request it carried, which can then be sent again from elsewhere.
struct Overheard final : Online::Transport {
    explicit Overheard(const std::string& address) : Inner(Online::MakeHttpTransport(address)) {}

    Online::HttpResponse Exchange(const std::string& request, TimeSpan patience) override
    {
        Last = request;
        return Inner->Exchange(request, patience);
    }

    std::string ServiceName() const override { return Inner->ServiceName(); }
    bool IsRemote() const override { return true; }

    std::unique_ptr<Transport> Inner;
    std::string Last;
};

// The port of a server's announced address, such as "http://127.0.0.1:7350".
inline std::uint16_t PortOf(const std::string& address)
{
    return Protocol::HostPort::Parse(address.substr(address.find("//") + 2)).value_or(Protocol::HostPort{}).Port;
}

// A connection to a server on 127.0.0.1 from another loopback address, which stands for another host; -1 when none
// could be made.
inline int ConnectFrom(std::string_view from, std::uint16_t port)
{
    const int connection = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{.sin_family = AF_INET};
    inet_pton(AF_INET, std::string(from).c_str(), &address.sin_addr);
    const bool isBound = bind(connection, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    address.sin_port = htons(port);
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    if (!isBound || connect(connection, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(connection);
        return -1;
    }
    return connection;
}

// The start of a request, which a slow sender never finishes.
inline constexpr std::string_view RequestStart = "POST /v1/call HTTP/1.1\r\nHost: velk\r\n";

} // namespace Velk
