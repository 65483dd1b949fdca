/*
 * Creates the online services on first use and chooses between a remote server and one embedded in
 * the process. An empty server address selects the embedded kind, in which Host holds the backend,
 * the relay and the ticket checker that joins them. Backend, Storage and Identity build their
 * object once and return the same one afterwards. FindRelay first asks the backend for a ticket,
 * then OpenRoute turns the reply into a link to the relay, in memory or over UDP.
 */
#include "online/Services.h"

#include "base/Install.h"
#include "online/ads/HouseAds.h"
#include "online/identity/LocalIdentities.h"
#include "protocol/backend/HostPort.h"
#include "server/Backend.h"
#include "server/accounts/Secrets.h"
#include "server/relay/MemoryRelay.h"

namespace Velk::Online {
namespace {

// The backend takes its settings, clock and seed from the engine, so it runs on the same time as
// the game. Its data folder is prepared first, and a failure there goes to Require.
Server::Backend::Setup MakeBackendSetup(const Services::Setup& setup, std::string ticketSecret)
{
    const Path folder = Engine::DataFolder() / "server";
    PrepareFolder(folder).Require();
    return {.DataFolder = folder,
            .CatalogFolder = setup.CatalogFolder.empty() ? Install::AssetFolder() / "Server" : setup.CatalogFolder,
            .Settings = Engine::GetSettings(),
            .Clock = Engine::Clock(),
            .Seed = Engine::GetRandom().NextBits(),
            .Durability = setup.IsDurable ? Server::eDurability::Synced : Server::eDurability::Unsynced,
            .LimitsRates = false,
            .Tickets = {.Secret = std::move(ticketSecret)}};
}

} // namespace

struct Services::Host {
    explicit Host(const Setup& setup) : Backend(MakeBackendSetup(setup, TicketSecret)) {}

    Status Admits(std::string_view ticket, std::string_view region)
    {
        // Only the verdict matters to the relay, so the holder named by a valid ticket is dropped.
        const Result<std::string> holder = Tickets.Redeem(ticket, region, Engine::UtcNow());
        return holder ? Status() : holder.Error();
    }

    // Members are initialised in the order they are declared. The secret must stay ahead of the
    // checker and the backend, which both take it: tickets issued by the one are redeemed by the
    // other.
    std::string TicketSecret = Server::Secrets::Generate();
    Server::TicketChecker Tickets{TicketSecret};
    Server::Backend Backend;
    Server::MemoryRelay Relay{std::bind_front(&Host::Admits, this), Engine::RealTime};
};

Services::Services() : Services(Setup{}) {}

Services::Services(Setup setup)
    : _setup(std::move(setup)),
      _ads(std::make_unique<HouseAds>()),
      _analytics(std::make_unique<AnalyticsFile>(Engine::DataFolder() / "analytics.jsonl", Engine::Clock()))
{
    // A wrong address stops the program here, at construction, rather than at the first request.
    if (!IsEmbedded() && HostOf(_setup.ServerAddress).empty())
        Fatal("The server's address must be an http or https one, such as http://127.0.0.1:7350");
    // Paths are appended to the address, as Storage does, so slashes at its end are dropped first.
    while (_setup.ServerAddress.ends_with('/'))
        _setup.ServerAddress.pop_back();
}

Services::~Services() = default;

Path Services::Authorities() { return Engine::GetSettings().GetPath("backend.certificate_authorities"); }

BackendClient& Services::Backend()
{
    if (!_backend) {
        auto transport = IsEmbedded() ? MakeMemoryTransport(EmbeddedBackend())
                                      : MakeHttpTransport(_setup.ServerAddress, Authorities());
        _backend = std::make_unique<BackendClient>(std::move(transport), Engine::DataFolder() / "backend",
                                                   Engine::MainThread());
    }
    return *_backend;
}

FileStorage& Services::Storage()
{
    if (!_storage) {
        // A configured address wins. Without one, files come from the server's own path, and with
        // an embedded backend the bucket stays empty.
        std::string bucket = Engine::GetSettings().Get("storage.address");
        if (bucket.empty() && !IsEmbedded())
            bucket = _setup.ServerAddress + std::string(Protocol::FilesPath);
        _storage = std::make_unique<FileStorage>(std::move(bucket), Authorities(), Engine::MainThread());
    }
    return *_storage;
}

IdentityProvider& Services::Identity(Protocol::eFederationType provider)
{
    // Looking up a new provider adds an empty slot, and the reference lets it be filled in place.
    std::unique_ptr<IdentityProvider>& identities = _identities[provider];
    if (!identities) {
        // The enumerator's number is part of the file name, so value 2 reads provider-2.json.
        // Renumbering the enumeration would part providers from their saved identities.
        const std::string file = fmt::format("identities/provider-{}.json", static_cast<int>(provider));
        identities = std::make_unique<LocalIdentities>(Engine::DataFolder() / file);
    }
    return *identities;
}

void Services::FindRelay(const std::string& region, Callback<Result<RelayRoute>> answer)
{
    Backend().Enqueue(Protocol::IssueTicket{region}, [this, answer = std::move(answer)](const auto& admission) {
        answer(admission ? OpenRoute(admission.Value) : Failure{admission.ErrorText()});
    });
}

Server::Backend& Services::EmbeddedBackend() { return GetHost().Backend; }

Services::Host& Services::GetHost()
{
    if (!IsEmbedded())
        Fatal("The services run on {}, not in this process", _setup.ServerAddress);
    // Built on first need, whether by the backend's transport, the relay or a tool, and then
    // shared, so that all of them meet the same state.
    if (!_host)
        _host = std::make_unique<Host>(_setup);
    return *_host;
}

Result<RelayRoute> Services::OpenRoute(const Protocol::IssueTicket::Reply& admission)
{
    // The ticket came from this same host's backend, so the relay's checker holds the secret that
    // it needs.
    if (IsEmbedded())
        return RelayRoute{GetHost().Relay.Connect(), admission.Ticket, admission.Region};
    const auto relay = Protocol::HostPort::Parse(admission.Address);
    if (!relay)
        return Fail("The server named no relay");
    // A relay address without a host means the machine that the backend's address names; only the
    // port is then taken from the reply.
    const std::string host = relay->Host.empty() ? HostOf(_setup.ServerAddress) : relay->Host;
    return RelayRoute{OpenUdpLink(host, relay->Port), admission.Ticket, admission.Region};
}

} // namespace Velk::Online
