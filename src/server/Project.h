#pragma once

#include "server/accounts/SignIns.h"
#include "server/ranks/Rankings.h"

#include <atomic>

namespace Velk::Server {

// A project's data as one connection to its store sees it. Readers have connections of their own, which write nothing.
struct Tables {
    Tables(const std::filesystem::path& file, eDurability durability, const Server::Catalog& catalog,
           eConnection connection);

    bool IsOpen();
    // Until the operator announces one, the server's own.
    std::string LatestVersion();

    const std::filesystem::path File;
    const Server::Catalog& Catalog;
    Database Store;
    Server::Accounts Accounts{Store};
    Server::SignIns SignIns{Store};
    PlayerRows Rows{Store, Accounts};
    Mailboxes Mail{Store, Accounts, Catalog};
    Rankings Ranks{Store, Rows, Mail, Catalog};
};

// The players and data of one app id, in one store. Development and release builds each have their own.
struct Project : Tables {
    Project(const std::filesystem::path& file, eDurability durability, const Server::Catalog& catalog);

    void SetOpen(bool isOpen);
    void AnnounceVersion(std::string_view version);

    // Turns the rankings over and clears out what has expired, once per ranking week, however late it is asked.
    void CatchUp(DateTime now);
    // Whether a request may be answered without catching up first; from any thread.
    bool IsCaughtUp(DateTime now) const { return _caughtUpWeek >= RankingWeekOf(now); }

private:
    std::atomic<std::int64_t> _caughtUpWeek = -1;
};

} // namespace Velk::Server
