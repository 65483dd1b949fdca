/*
 * Carries out the administration commands on the stores in the data folder. The constructor sets
 * up each selected project whose file exists, and each command then goes through those projects in
 * turn. An empty text stands for no choice: all projects, all players, or just showing the current
 * value.
 */
#include "server/program/Operator.h"

#include "base/Strings.h"
#include "server/Backend.h"
#include "server/Refusal.h"

#include <algorithm>

namespace Velk::Server {
namespace {

// The digits test keeps out signs and spaces but would pass an empty part, so the number must
// parse as well.
bool IsVersionPart(std::string_view part)
{
    return part.find_first_not_of("0123456789") == part.npos && ParseInt(part);
}

// An unknown id gives an empty list and no error, since the player may be in another project.
std::vector<AccountId> FindRecipients(Accounts& accounts, const std::string& gamerId)
{
    if (gamerId.empty())
        return accounts.All();
    const std::optional<AccountId> account = accounts.FindByGamerId(gamerId);
    return account ? std::vector{*account} : std::vector<AccountId>{};
}

} // namespace

Operator::Operator(const ServeOptions& options, std::string_view projectName)
    : _catalog(Catalog::Load(options.ContentFolder))
{
    for (const eProject project : Protocol::AllProjects) {
        const Path file = options.DataFolder / Backend::StoreName(project);
        if ((projectName.empty() || projectName == ProjectName(project)) && exists(file))
            _projects.try_emplace(project, file, eDurability::Synced, _catalog);
    }
    if (_projects.empty())
        Fatal("No server has kept its data in {}", options.DataFolder.string());
}

void Operator::SendMail(const Letter& letter, const std::string& gamerId)
{
    const DateTime now = SystemClock().UtcNow();
    std::size_t sent = 0;
    try {
        for (auto& [name, project] : _projects) {
            // One transaction for each project: a refusal leaves this block before Commit is
            // reached.
            Transaction transaction(project.Store);
            const std::vector<AccountId> recipients = FindRecipients(project.Accounts, gamerId);
            for (const AccountId account : recipients)
                project.Mail.Send(account, letter, now);
            transaction.Commit();
            sent += recipients.size();
        }
    } catch (const Refusal& refusal) {
        Fatal("No mail was sent: {}", refusal.Reason);
    }
    // With no id given, no mail at all is a valid result: there are no accounts yet.
    if (sent == 0 && !gamerId.empty())
        Fatal("No player has the gamer id {}", gamerId);
    fmt::print("Mails sent: {}\n", sent);
}

void Operator::Status(std::string_view status)
{
    for (auto& [name, project] : _projects) {
        if (!status.empty())
            project.SetOpen(status == "open");
        fmt::print("{}: {}\n", ProjectName(name), project.IsOpen() ? "open" : "closed");
    }
}

void Operator::Version(std::string_view version)
{
    // Tested before the loop, so a malformed version reaches none of the projects.
    if (!version.empty() && !std::ranges::all_of(Split(version, '.'), IsVersionPart))
        Fatal("A version is whole numbers joined by dots, such as 1.2.0");
    for (auto& [name, project] : _projects) {
        if (!version.empty())
            project.AnnounceVersion(version);
        fmt::print("{}: {}\n", ProjectName(name), project.LatestVersion());
    }
}

void Operator::BackUp(const Path& folder)
{
    PrepareFolder(folder).Require();
    for (auto& [name, project] : _projects) {
        const Path copy = folder / Backend::StoreName(name);
        // An earlier backup is never overwritten.
        if (exists(copy))
            Fatal("{} exists already", copy.string());
        project.Store.CopyTo(copy);
        fmt::print("{}\n", copy.string());
    }
}

} // namespace Velk::Server
