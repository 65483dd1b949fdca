#include "server/Project.h"

#include "base/Install.h"
#include "base/Strings.h"

namespace Velk::Server {

Project::Project(const Path& file, eDurability durability, const Server::Catalog& catalog)
    : Catalog(catalog), Store(file, durability, SchemaVersion)
{
    EnsureSchema(Store);
}

bool Project::IsOpen() { return ReadProperty(Store, "status") != "closed"; }
void Project::SetOpen(bool isOpen) { WriteProperty(Store, "status", isOpen ? "open" : "closed"); }

std::string Project::LatestVersion()
{
    return ReadProperty(Store, "version").value_or(std::string(Install::Version()));
}
void Project::AnnounceVersion(std::string_view version) { WriteProperty(Store, "version", version); }

void Project::CatchUp(DateTime now)
{
    const std::int64_t week = RankingWeekOf(now);
    if (ParseInt64(ReadProperty(Store, "week").value_or("")) >= week)
        return;
    Transaction transaction(Store);
    Ranks.TurnOver(now);
    Mail.RemoveExpired(now);
    SignIns.RemoveExpired(now);
    WriteProperty(Store, "week", std::to_string(week));
    transaction.Commit();
}

} // namespace Velk::Server
