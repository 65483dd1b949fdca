/*
 * Runs either the whole backend, with its HTTP front and a relay of its own, or a relay alone.
 * Both ways first hold back the stop signals, then check the options and give up through `Fatal`
 * on a bad one, start what they serve, announce the address and sleep until a stop signal arrives.
 * One secret ties the parts together: the backend gets it for its tickets and the relay checks
 * tickets with it. Shutting down is left to destructors, so the order in which locals are declared
 * matters.
 */
#include "server/program/Serve.h"

#include "base/Install.h"
#include "base/Strings.h"
#include "protocol/relay/Regions.h"
#include "server/accounts/Secrets.h"
#include "server/http/Certificate.h"
#include "server/http/HttpFront.h"
#include "server/relay/UdpRelay.h"

#include <netdb.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>

namespace Velk::Server {
namespace {

using Protocol::HostPort;

constexpr std::size_t MinSecretLength = 32;
// Beyond this many, readers mostly wait for the disk and for each other.
constexpr int MaxReaders = 32;

// Holds the stop signals back, also from threads started later, until they are asked for.
class StopSignals {
public:
    // Threads inherit the signal mask of the thread that starts them, so this must be built before
    // any other thread exists. Otherwise a stop signal could reach a thread that does not block it
    // and kill the process without any destructor running.
    StopSignals()
    {
        // Writing to a connection that the other side has closed would otherwise end the process;
        // now the write just fails.
        std::signal(SIGPIPE, SIG_IGN);
        // A hang-up is no reason to stop serving: the terminal that started the program may close.
        std::signal(SIGHUP, SIG_IGN);
        sigemptyset(&_signals);
        sigaddset(&_signals, SIGTERM);
        sigaddset(&_signals, SIGINT);
        pthread_sigmask(SIG_BLOCK, &_signals, nullptr);
    }

    // False means that the time ran out or the wait was interrupted, so callers ask again in a
    // loop. A signal that came during start-up stays pending and is reported by the first call.
    bool ArrivesWithin(std::chrono::seconds patience) const
    {
        const timespec limit{.tv_sec = patience.count()};
        return sigtimedwait(&_signals, nullptr, &limit) > 0;
    }

private:
    sigset_t _signals;
};

// Every connection takes a descriptor, and the usual soft limit is a quarter of the connections taken.
void AllowAllDescriptors()
{
    rlimit limit{};
    // When either call fails, the process carries on with the limit it has.
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

HostPort RequireAddress(std::string_view text)
{
    const std::optional<HostPort> address = HostPort::Parse(text);
    // An address may parse and still lack a host, which the servers need for listening and for
    // announcing themselves.
    if (!address || address->Host.empty())
        Fatal("'{}' is not HOST:PORT", text);
    return *address;
}

std::string LoadRelaySecret(const Path& file)
{
    const std::string secret(Trim(*ReadFile(file)));
    // The length counts after trimming, so line ends and spaces around the secret do not help it
    // reach the minimum.
    if (secret.size() < MinSecretLength)
        Fatal("{} must hold a secret of at least {} characters", file.string(), MinSecretLength);
    return secret;
}

std::map<std::string, std::string> ReadRegions(const std::vector<std::string>& regions)
{
    std::map<std::string, std::string> addresses;
    for (const std::string& region : regions) {
        const std::vector<std::string_view> sides = Split(region, '=');
        // "NAME=HOST:PORT" gives two sides; a text without "=" gives one and a text with two of
        // them gives three, and both are refused.
        if (sides.size() != 2)
            Fatal("'{}' is not NAME=HOST:PORT", region);
        if (!Protocol::IsRegion(sides[0]))
            Fatal("'{}' names no region of the game, which are {}", region, fmt::join(Protocol::RegionNames, ", "));
        // Called only for its check: the map keeps the address as it was written.
        RequireAddress(sides[1]);
        // `emplace` leaves an existing entry alone and returns false, which is how a repeated
        // region shows.
        if (!addresses.emplace(sides[0], sides[1]).second)
            Fatal("The region {} is given twice", sides[0]);
    }
    return addresses;
}

int CoresGiven()
{
    cpu_set_t cores;
    // Counts the cores in the affinity mask of the process, which may be fewer than the machine
    // has, and falls back to 1 when the mask cannot be read.
    return sched_getaffinity(0, sizeof cores, &cores) == 0 ? CPU_COUNT(&cores) : 1;
}

std::unique_ptr<UdpRelay> StartRelay(const ServeOptions& options, const HostPort& address, const std::string& secret,
                                     RelayRegions regions)
{
    // Must be worked out before the next statement, which moves `regions` into the checker.
    const std::string served = regions.Own.empty() ? "every region without a relay of its own" : regions.Own;
    const auto admits = [checker = TicketChecker(secret, std::move(regions))](std::string_view ticket,
                                                                              std::string_view region) mutable {
        const Result<std::string> holder = checker.Redeem(ticket, region, SystemClock().UtcNow());
        return holder ? Status() : holder.Error();
    };
    const int threads = options.RelayThreads > 0 ? options.RelayThreads : CoresGiven();
    auto relay = UdpRelay::Start({.Host = address.Host,
                                  .Port = address.Port,
                                  .RedeemTicket = admits,
                                  .Threads = threads,
                                  .MaxDevices = options.RelayDevices});
    if (!relay)
        Fatal("{}", relay.Reason());
    // Equal on a relay and its server when they share the secret, and worthless to anyone who does not know it.
    Log::Info("Relay: for {}, on {}, for at most {}; secret {}", served, Counted(threads, "thread", "threads"),
              Counted(static_cast<std::int64_t>(options.RelayDevices), "device", "devices"),
              Secrets::Sign("fingerprint", secret).substr(0, 8));
    return std::move(*relay);
}

void Announce(std::string_view scheme, const HostPort& address, std::uint16_t port)
{
    fmt::print("{}://{}:{}\n", scheme, AnnouncedHost(address), port);
    // Output to a pipe or a file is buffered, so without the flush a program that waits for this
    // line might not see it while the server runs.
    std::fflush(stdout);
}

} // namespace

std::vector<std::string> ReachableHosts(const HostPort& address)
{
    if (address.Host != "0.0.0.0")
        return {address.Host};
    // Filled with zeros and offered one byte short, so the name ends in a zero even if it is cut
    // off.
    std::array<char, 256> name{};
    if (gethostname(name.data(), name.size() - 1) != 0 || name[0] == 0)
        return {"127.0.0.1"};
    std::vector<std::string> hosts{name.data()};
    const addrinfo hints{.ai_flags = AI_CANONNAME, .ai_family = AF_INET};
    addrinfo* found = nullptr;
    if (getaddrinfo(name.data(), nullptr, &hints, &found) == 0) {
        // The full name goes in front because `AnnouncedHost` takes the first entry. A machine
        // "box" with the canonical name "box.example.org" yields "box.example.org", "box"; equal
        // names are listed once.
        if (found->ai_canonname && hosts[0] != found->ai_canonname)
            hosts.insert(hosts.begin(), found->ai_canonname);
        freeaddrinfo(found);
    }
    return hosts;
}

// Taking the front is valid because each path through `ReachableHosts` returns at least one name.
std::string AnnouncedHost(const HostPort& address) { return ReachableHosts(address).front(); }

void ServeAll(const ServeOptions& options)
{
    // Comes first, before the relay, the backend or the front can start a thread.
    const StopSignals stop;
    const HostPort address = RequireAddress(options.Listen);
    const bool isSecure = !options.Certificate.empty();
    if (!isSecure && !IsLoopback(address)) {
        if (!options.AllowsInsecure)
            Fatal("Beyond loopback, give --tls-cert and --tls-key, or --insecure to send sign-ins in the clear");
        Log::Warning("Serving on {} without TLS: sign-ins and tokens travel in the clear", options.Listen);
    }
    PrepareFolder(options.DataFolder).Require();
    AllowAllDescriptors();

    // Without a file the secret is generated here, so a relay run elsewhere can share it only
    // through a file.
    const std::string secret =
        options.RelaySecretFile.empty() ? Secrets::Generate() : LoadRelaySecret(options.RelaySecretFile);
    const std::map<std::string, std::string> regions = ReadRegions(options.Regions);
    RelayRegions elsewhere;
    for (const auto& [region, relayAddress] : regions)
        elsewhere.Elsewhere.insert(region);
    // Started before the backend, whose ticket settings need the port that the relay really got.
    // It listens on the same address as the front, which works because UDP and TCP ports are
    // separate.
    const std::unique_ptr<UdpRelay> relay = StartRelay(options, address, secret, std::move(elsewhere));
    const SystemClock clock;
    Backend backend({.DataFolder = options.DataFolder,
                     .CatalogFolder = options.ContentFolder,
                     .Settings = *Settings::Load(options.SettingsFile),
                     .Clock = clock,
                     .Seed = Random::SeedFromSystem(),
                     .Tickets = {secret, fmt::format(":{}", relay->Port()), regions},
                     .Readers = std::clamp(CoresGiven(), 2, MaxReaders)});
    // Each project catches up before the front exists, so no request meets one that is behind.
    for (const eProject project : Protocol::AllProjects)
        backend.Open(project).CatchUp(clock.UtcNow());

    HttpFront::Setup setup{.Listen = address};
    if (isSecure) {
        setup.Certificate = *ReadFile(options.Certificate);
        setup.PrivateKey = *ReadFile(options.PrivateKey);
        if (setup.Certificate.empty())
            Fatal("{} is empty", options.Certificate.string());
        const std::vector<std::string> hosts = ReachableHosts(address);
        // A complaint does not stop the server; it only warns of the devices that will be unable
        // to connect.
        if (const auto complaint = CertificateComplaint(setup.Certificate, hosts, clock.UtcNow()))
            Log::Warning("{}: {}, so devices that reach this server as {} will refuse it", options.Certificate.string(),
                         *complaint, fmt::join(hosts, " or "));
    }
    HttpFront front(setup, backend,
                    FileStore({options.ContentFolder / "Files", Install::BakedFolder() / "Server/Files"}));
    Announce(isSecure ? "https" : "http", address, front.Port());

    // The hour has no meaning of its own, as the loop just waits again. On return the front is
    // destroyed first, then the backend it uses, then the relay.
    while (!stop.ArrivesWithin(std::chrono::hours(1))) {
    }
}

void ServeRelay(const ServeOptions& options)
{
    const StopSignals stop;
    const HostPort address = RequireAddress(options.Listen);
    if (!Protocol::IsRegion(options.RelayRegion))
        Fatal("'{}' is no region of the game, which are {}", options.RelayRegion,
              fmt::join(Protocol::RegionNames, ", "));
    // Here the secret has to come from a file, because the tickets are made by another process
    // that must know the same one.
    const std::unique_ptr<UdpRelay> relay =
        StartRelay(options, address, LoadRelaySecret(options.RelaySecretFile), {.Own = options.RelayRegion});
    Announce("udp", address, relay->Port());
    while (!stop.ArrivesWithin(std::chrono::hours(1))) {
    }
}

} // namespace Velk::Server
