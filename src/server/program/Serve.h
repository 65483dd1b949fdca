#pragma once

#include "base/Files.h"
#include "protocol/backend/HostPort.h"

namespace Velk::Server {

struct ServeOptions {
    Path DataFolder;
    Path SettingsFile;
    Path ContentFolder;
    std::string Listen = "127.0.0.1:7350";
    Path Certificate;
    Path PrivateKey;
    bool AllowsInsecure = false;
    // "NAME=HOST:PORT"
    std::vector<std::string> Regions;
    Path RelaySecretFile;
    // Of a relay of its own.
    std::string RelayRegion;
    // 0 for as many as the cores the process may use.
    int RelayThreads = 0;
    std::size_t RelayDevices = 4096;
};

// The names by which others reach a server listening on that address, the one to announce first: listening on every
// one, the machine's fully qualified name and its short one.
std::vector<std::string> ReachableHosts(const Protocol::HostPort& address);
std::string AnnouncedHost(const Protocol::HostPort& address);

// Both print their address when they are ready, and return after SIGTERM or SIGINT.
void ServeAll(const ServeOptions& options);
void ServeRelay(const ServeOptions& options);

} // namespace Velk::Server
