#pragma once

#include "server/accounts/SignIns.h"
#include "server/ranks/Rankings.h"

namespace Velk::Server {

// The players and data of one app id, in one store. Development and release builds each have their own.
struct Project {
    Project(const std::filesystem::path& file, eDurability durability, const Server::Catalog& catalog);

    bool IsOpen();
    void SetOpen(bool isOpen);
    // Until the operator announces one, the server's own.
    std::string LatestVersion();
    void AnnounceVersion(std::string_view version);

    // Turns the rankings over and clears out what has expired, once per ranking week, however late it is asked.
    void CatchUp(DateTime now);

    const Server::Catalog& Catalog;
    Database Store;
    Server::Accounts Accounts{Store};
    Server::SignIns SignIns{Store};
    PlayerRows Rows{Store, Accounts};
    Mailboxes Mail{Store, Accounts, Catalog};
    Rankings Ranks{Store, Rows, Mail, Catalog};
};

} // namespace Velk::Server
