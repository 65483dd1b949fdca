/*
 * Relays datagrams both ways between devices and a loopback server port, dropping some by chance
 * and holding back the rest for a fixed delay. One thread does all the receiving and sending: what
 * it reads goes into a queue, which the same loop empties as entries fall due. The device list and
 * the queue belong to that thread while it runs. Other threads steer and read the proxy through
 * the atomic server port, cut flag and byte count.
 */
#pragma once

#include "base/Log.h"

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <deque>
#include <poll.h>
#include <random>
#include <thread>
#include <unistd.h>

namespace Velk {

// A bad network between devices and a UDP port on loopback. Each device is seen by the server from a port of its own,
// as if it came from a phone of its own. The proxy also weighs what the devices receive.
class UdpProxy {
public:
    struct Weather {
        // A probability from 0 to 1, drawn for each datagram in each direction. At 0.1 a request
        // and its answer both get through in 0.9 * 0.9 = 81% of cases.
        double Loss = 0;
        // Added in each direction, so 50 ms lengthens a round trip by about 100 ms.
        std::chrono::milliseconds Delay{0};
    };

    // Without a server port it forwards nothing until it is aimed.
    UdpProxy(std::uint16_t serverPort, Weather weather) : _weather(weather), _serverPort(serverPort)
    {
        // Bound before the thread starts, so Port() is valid once the constructor returns.
        _port = BindToLoopback(_socket);
        _thread = std::jthread([this](const std::stop_token& stop) { Forward(stop); });
    }

    ~UdpProxy()
    {
        // Assigning an empty jthread asks the old one to stop and joins it. Only then may the
        // sockets be closed and the devices walked, since the thread uses both.
        _thread = {};
        close(_socket);
        for (const Device& device : _devices)
            close(device.Socket);
    }

    UdpProxy(const UdpProxy&) = delete;
    UdpProxy& operator=(const UdpProxy&) = delete;

    std::uint16_t Port() const { return _port; }
    // Takes effect for datagrams read from now on; those already queued keep the port they were
    // given. Zero stops forwarding to the server.
    void Aim(std::uint16_t serverPort) { _serverPort = serverPort; }
    // With the IP and UDP headers, to all devices together.
    std::size_t BytesToDevice() const { return _bytesToDevice; }
    // Cannot be undone. Datagrams already queued are still sent; later ones are read and dropped
    // in both directions.
    void Cut() { _isCut = true; }

private:
    using Clock = std::chrono::steady_clock;
    // 20 bytes of IPv4 header without options and 8 of UDP, so a payload of 100 bytes counts as
    // 128.
    static constexpr std::size_t HeaderBytes = 28;

    struct Datagram {
        Clock::time_point DueAt;
        // The descriptor of the socket that sends it, not an address: a device's own socket
        // towards the server, the proxy's socket towards a device.
        int From;
        sockaddr_in To;
        std::string Bytes;
    };

    // A device as the proxy knows it: where it is, and the socket that speaks for it to the server.
    struct Device {
        sockaddr_in Address;
        int Socket;
    };

    static sockaddr_in Loopback(std::uint16_t port)
    {
        return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    }

    static sockaddr* AsGeneric(sockaddr_in& address) { return reinterpret_cast<sockaddr*>(&address); }

    static std::uint16_t BindToLoopback(int socket)
    {
        // Port 0 lets the kernel pick a free port, which getsockname then reads back.
        sockaddr_in address = Loopback(0);
        socklen_t size = sizeof address;
        if (bind(socket, AsGeneric(address), size) != 0 || getsockname(socket, AsGeneric(address), &size) != 0)
            Fatal("The proxy found no port");
        return ntohs(address.sin_port);
    }

    static int OpenSocket() { return socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0); }

    void Forward(const std::stop_token& stop)
    {
        std::vector<pollfd> waiting;
        while (!stop.stop_requested()) {
            // Index 0 is the proxy's own socket and device i sits at i + 1. The list is rebuilt
            // each turn because TakeFromDevice may add a device; one added during this turn is
            // first polled in the next.
            waiting.assign(1, {.fd = _socket, .events = POLLIN, .revents = 0});
            for (const Device& device : _devices)
                waiting.push_back({.fd = device.Socket, .events = POLLIN, .revents = 0});
            // The timeout of 2 ms limits how long a due datagram or a stop request waits while no
            // traffic arrives.
            if (poll(waiting.data(), waiting.size(), 2) > 0) {
                if (waiting[0].revents & POLLIN)
                    TakeFromDevice();
                for (std::size_t i = 1; i < waiting.size(); ++i) {
                    if (waiting[i].revents & POLLIN)
                        TakeFromServer(_devices[i - 1]);
                }
            }
            // All datagrams get the same delay, so the queue is already in order of DueAt and
            // looking at the front is enough. A delay that varied would need a sorted queue.
            for (; !_underWay.empty() && _underWay.front().DueAt <= Clock::now(); _underWay.pop_front()) {
                Datagram& due = _underWay.front();
                sendto(due.From, due.Bytes.data(), due.Bytes.size(), 0, AsGeneric(due.To), sizeof due.To);
            }
        }
    }

    // Nothing when it is lost on the way.
    std::optional<std::string> Receive(int socket, sockaddr_in& from)
    {
        char buffer[2048];
        socklen_t size = sizeof from;
        const ssize_t length = recvfrom(socket, buffer, sizeof buffer, 0, AsGeneric(from), &size);
        // The loss is decided after reading, because a datagram left in the socket would make poll
        // report it again at once.
        if (length < 0 || _isCut || std::bernoulli_distribution(_weather.Loss)(_chance))
            return std::nullopt;
        return std::string(buffer, buffer + length);
    }

    void TakeFromDevice()
    {
        sockaddr_in from{};
        const std::optional<std::string> bytes = Receive(_socket, from);
        if (!bytes || _serverPort == 0)
            return;
        const auto isSender = [&](const Device& device) {
            return device.Address.sin_port == from.sin_port && device.Address.sin_addr.s_addr == from.sin_addr.s_addr;
        };
        // The first datagram from an unknown address and port opens a socket for that device.
        // Later ones reuse it, so the server keeps seeing the device at the same port.
        auto device = std::ranges::find_if(_devices, isSender);
        if (device == _devices.end()) {
            const int socket = OpenSocket();
            BindToLoopback(socket);
            device = _devices.insert(_devices.end(), {from, socket});
        }
        _underWay.push_back({Clock::now() + _weather.Delay, device->Socket, Loopback(_serverPort), *bytes});
    }

    void TakeFromServer(const Device& device)
    {
        sockaddr_in from{};
        if (const std::optional<std::string> bytes = Receive(device.Socket, from)) {
            // Counted when queued, before the delay has passed; lost datagrams do not count.
            _bytesToDevice += HeaderBytes + bytes->size();
            _underWay.push_back({Clock::now() + _weather.Delay, _socket, device.Address, *bytes});
        }
    }

    Weather _weather;
    int _socket = OpenSocket();
    std::uint16_t _port = 0;
    std::atomic<std::uint16_t> _serverPort;
    std::vector<Device> _devices;
    // Seeded from the descriptor, so _socket has to be declared earlier. The same descriptor
    // number gives the same sequence of draws.
    std::minstd_rand _chance{_socket + 1000u};
    std::deque<Datagram> _underWay;
    std::atomic<std::size_t> _bytesToDevice = 0;
    std::atomic<bool> _isCut = false;
    std::jthread _thread;
};

} // namespace Velk
