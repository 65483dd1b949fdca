/*
 * Keeps a project's store and its project-wide settings, which are named properties in that store:
 * its status, announced version and last handled ranking week. Constructing a Project sets up the
 * schema, while a plain Tables leaves that alone. CatchUp does the weekly upkeep in one
 * transaction, then publishes the week to the atomic that IsCaughtUp reads.
 */
#include "server/Project.h"

#include "base/Install.h"
#include "base/Strings.h"

namespace Velk::Server {

Tables::Tables(const Path& file, eDurability durability, const Server::Catalog& catalog, eConnection connection)
    : File(file), Catalog(catalog), Store(file, durability, SchemaVersion, connection)
{}

// A store with no status yet counts as open, because an empty optional differs from "closed".
bool Tables::IsOpen() { return ReadProperty(Store, "status") != "closed"; }

std::string Tables::LatestVersion() { return ReadProperty(Store, "version").value_or(std::string(Install::Version())); }

Project::Project(const Path& file, eDurability durability, const Server::Catalog& catalog)
    : Tables(file, durability, catalog, eConnection::Writer)
{
    EnsureSchema(Store);
}

void Project::SetOpen(bool isOpen) { WriteProperty(Store, "status", isOpen ? "open" : "closed"); }
void Project::AnnounceVersion(std::string_view version) { WriteProperty(Store, "version", version); }

void Project::CatchUp(DateTime now)
{
    const std::int64_t week = RankingWeekOf(now);
    if (ParseInt64(ReadProperty(Store, "week").value_or("")) < week) {
        Transaction transaction(Store);
        Ranks.TurnOver(now);
        Mail.RemoveExpired(now);
        SignIns.RemoveExpired(now);
        WriteProperty(Store, "week", std::to_string(week));
        transaction.Commit();
    }
    // Set after the commit, so that a rolled-back upkeep is not taken for done.
    _caughtUpWeek = week;
}

} // namespace Velk::Server
