#pragma once

#include "base/Files.h"
#include "base/Json.h"
#include "online/backend/Transport.h"
#include "protocol/backend/HostPort.h"
#include "support/ServerProcess.h"
#include "support/TestDevice.h"
#include "support/UdpProxy.h"

namespace Velk {

// Several whole games, each in a velk-drive process of its own, that meet in one room on a real server. They keep in
// step through the driver's `signal` and `await`. Their match traffic passes through one weather.
class SharedRoom {
public:
    SharedRoom(int deviceCount, std::string mode, UdpProxy::Weather weather = {})
        : _deviceCount(deviceCount), _mode(std::move(mode)), _network(0, weather)
    {
        TestDevice scout(Online::MakeHttpTransport(_server.FirstLine()));
        if (!scout->SignInAsGuest())
            Fatal("The server let nobody in");
        _relayPort = Protocol::HostPort::Parse(ReplaceAll(_relay.FirstLine(), "udp://", "")).value().Port;
        _network.Aim(_relayPort);
    }

    SharedRoom(const SharedRoom&) = delete;
    SharedRoom& operator=(const SharedRoom&) = delete;

    ~SharedRoom()
    {
        for (int device = 0; device < std::ssize(_devices); ++device)
            Kill(device);
    }

    // Starts the next device; the first creates the room. The script takes over once it is in the room; the lobby
    // part runs before the device starts matching.
    void Add(std::string_view script, std::string_view lobby = {})
    {
        const int device = static_cast<int>(_devices.size());
        const std::string name = fmt::format("device{}", device);
        WriteFile(_folder.Get() / (name + ".play"), WayIn(device, lobby) + std::string(script)).Require();
        const std::string program = Install::ProgramFolder() / "velk-drive";
        const std::string seed = std::to_string(device + 1);
        const std::string scriptName = name + ".play";
        const std::string output = OutputOf(device);
        const pid_t id = fork();
        if (id < 0)
            Fatal("Cannot start velk-drive");
        if (id == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            dup2(open(output.c_str(), O_WRONLY | O_CREAT, 0600), STDOUT_FILENO);
            if (chdir(_folder.Get().c_str()) == 0)
                execl(program.c_str(), program.c_str(), "--server", _server.FirstLine().c_str(), "--seed", seed.c_str(),
                      scriptName.c_str(), nullptr);
            _exit(127);
        }
        _devices.push_back(id);
    }

    // Waits for the device's script to end, and tells whether it ran through.
    bool Finish(int device)
    {
        int status = 0;
        waitpid(std::exchange(_devices.at(device), 0), &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    // As when the phone dies: it says goodbye to nobody.
    void Kill(int device)
    {
        if (_devices.at(device) == 0)
            return;
        kill(_devices[device], SIGKILL);
        Finish(device);
    }

    // With the relay of the room's region.
    void KillServer()
    {
        _server.Stop(SIGKILL);
        _relay.Stop(SIGKILL);
    }

    // False when no script gives that signal in time.
    bool Await(std::string_view signal) const
    {
        for (int tenths = 0; tenths < 1200 && !exists(_folder.Get() / signal); ++tenths)
            usleep(100'000);
        return exists(_folder.Get() / signal);
    }

    // The last thing that the device's script printed.
    Json LastReport(int device) const { return Reports(device).back(); }

    std::string Output(int device) const { return *ReadFile(OutputOf(device)); }

    // Every line that the device's script printed, oldest first.
    std::vector<Json> Reports(int device) const
    {
        std::vector<Json> reports;
        const std::string output = Output(device);
        for (const std::string_view line : Split(Trim(output), '\n'))
            reports.push_back(ParseJson(line).value_or(Json()));
        return reports;
    }

    // Datagrams of random bytes, a thousand a second, from a stranger straight to the relay's port.
    void SendNoise(int datagrams, std::uint32_t seed) const
    {
        const int noise = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        sockaddr_in relay{.sin_family = AF_INET, .sin_port = htons(_relayPort), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        std::mt19937 chance(seed);
        std::vector<std::uint8_t> bytes;
        for (int sent = 0; sent < datagrams; ++sent) {
            bytes.resize(1 + chance() % 1400);
            std::ranges::generate(bytes, [&] { return static_cast<std::uint8_t>(chance()); });
            sendto(noise, bytes.data(), bytes.size(), 0, reinterpret_cast<sockaddr*>(&relay), sizeof relay);
            if (sent % 100 == 0)
                usleep(100'000);
        }
        close(noise);
    }

    // With all headers, to every device together.
    std::size_t MatchBytesReceived() const { return _network.BytesToDevice(); }

private:
    Path OutputOf(int device) const { return _folder.Get() / fmt::format("device{}.out", device); }

    std::string WayIn(int device, std::string_view lobby) const
    {
        const Path steps = Install::SourceFolder() / "tests/scenarios/steps";
        std::string script = fmt::format("include \"{}\"\n{}", (steps / "first-lobby.steps").string(), lobby);
        script += fmt::format("choose-mode {}\nsignal ready{}\n", _mode, device);
        for (int other = 0; other < _deviceCount; ++other)
            script += fmt::format("await ready{}\n", other);
        if (device > 0)
            script += "await open\n";
        script += "tap _gameStartBtn\nuntil MatchingPopup/_closeBtn\n";
        // The relay hears that the room is open a moment after the device does, and later still through bad weather.
        return script + (device == 0 ? "wait 1\nsignal open\n" : "");
    }

    Path Secret() const { return _folder.Get() / "relay.key"; }

    // Tickets for the default region name the proxy, which passes their traffic through the weather to that region's
    // own relay.
    std::vector<std::string> Serving() const
    {
        WriteFile(Secret(), std::string(32, 'k')).Require();
        return {"serve",    "--data-dir",  _folder.Get() / "server",
                "--listen", "127.0.0.1:0", "--relay-secret",
                Secret(),   "--region",    fmt::format("asia=127.0.0.1:{}", _network.Port())};
    }

    int _deviceCount;
    std::string _mode;
    TemporaryFolder _folder;
    UdpProxy _network;
    ServerProcess _server{Serving()};
    ServerProcess _relay{{"relay", "--listen", "127.0.0.1:0", "--relay-secret", Secret(), "--region", "asia"}};
    std::uint16_t _relayPort = 0;
    std::vector<pid_t> _devices;
};

} // namespace Velk
