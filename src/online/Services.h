#pragma once

#include "online/ads/AdNetwork.h"
#include "online/analytics/Analytics.h"
#include "online/backend/BackendClient.h"
#include "online/identity/IdentityProvider.h"
#include "online/session/RelayRoute.h"
#include "online/storage/FileStorage.h"

namespace Velk::Server {
class Backend;
}

namespace Velk::Online {

// The game's way to every online service: Engine::Get<Online::Services>(). Given no server, it hosts backend and
// relay in this process, on the game's clock and without a thread or a port.
class Services {
public:
    struct Setup {
        std::string ServerAddress;
        // Empty: the delivered charts, draw tables and rank bands.
        Path CatalogFolder;
        // A simulation need not wait for the disk.
        bool IsDurable = false;
    };

    Services();
    explicit Services(Setup setup);
    ~Services();

    BackendClient& Backend();
    FileStorage& Storage();
    IdentityProvider& Identity(Protocol::eFederationType provider);
    AdNetwork& Ads() { return *_ads; }
    Analytics& Events() { return *_analytics; }

    // An empty region lets the service choose.
    void FindRelay(const std::string& region, Callback<Result<RelayRoute>> answer);

    bool IsEmbedded() const { return _setup.ServerAddress.empty(); }
    // What every client of the game trusts in place of the system's certificate authorities; empty for the system's.
    static Path Authorities();
    // For tools that play the operator. Fatal when the services are on a server.
    Server::Backend& EmbeddedBackend();

private:
    struct Host;

    Host& GetHost();
    Result<RelayRoute> OpenRoute(const Protocol::IssueTicket::Reply& admission);

    Setup _setup;
    std::unique_ptr<Host> _host;
    std::unique_ptr<BackendClient> _backend;
    std::unique_ptr<FileStorage> _storage;
    std::map<Protocol::eFederationType, std::unique_ptr<IdentityProvider>> _identities;
    std::unique_ptr<AdNetwork> _ads;
    std::unique_ptr<Analytics> _analytics;
};

} // namespace Velk::Online
