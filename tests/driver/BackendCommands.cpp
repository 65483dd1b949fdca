/*
 * Gives scripts two ways to the backend. The commands for rows ask as the signed-in player,
 * through Require and the client; mail, service-status, service-version and rivals go through
 * Operate, straight into the embedded server's projects. The commands fail and fail-percent plan
 * faults for the requests that follow.
 */
#include "driver/Driver.h"
#include "online/Services.h"
#include "server/Backend.h"
#include "server/Refusal.h"

namespace Velk::Drive {
namespace {

using Protocol::Columns;

Online::BackendClient& Backend() { return Engine::Get<Online::Services>().Backend(); }

// Asks as the signed-in player, without counting towards a planned failure.
template <Protocol::Request R>
R::Reply Require(const R& request)
{
    // The plan is swapped for an empty one during the call and put back before the answer is
    // checked. After "fail 1" a script can therefore read rows, and the failure still waits for
    // the game's own next request.
    const Online::FaultPlan plan = std::exchange(Backend().Faults(), {});
    const auto answer = Backend().Call(request);
    Backend().Faults() = plan;
    if (!answer)
        Fatal("{} failed: {}", R::Call.Name, answer.ErrorText());
    return answer.Value;
}

std::vector<Columns> RowsOf(const std::string& table)
{
    // This is a single read, so rows beyond MaxRowsPerRead are neither printed nor searched.
    return Require(Protocol::ReadRows{.Table = table, .Limit = Protocol::MaxRowsPerRead}).Rows;
}

// A script's own quoting eats the quotes of a JSON text, so whatever is not JSON is taken as one.
Json ReadValue(const std::string& word) { return ParseJson(word).value_or(Json(word)); }

// Acts as the operator of both projects, so that a script need not care about the build type.
void Operate(const Callback<Server::Project&>& action)
{
    for (const Protocol::eProject name : Protocol::AllProjects) {
        Server::Project& project = Engine::Get<Online::Services>().EmbeddedBackend().Open(name);
        try {
            // Each project has a transaction of its own. A refusal skips the Commit and ends in
            // Fatal, so the projects after it are not touched, but one committed before it stays
            // changed.
            Server::Transaction transaction(project.Store);
            project.CatchUp(Engine::UtcNow());
            action(project);
            transaction.Commit();
        } catch (const Server::Refusal& refusal) {
            Fatal("{}", refusal.Reason);
        }
    }
}

VELK_COMMAND("rows TABLE") { fmt::print("{}\n", ToJsonText(RowsOf(arguments[0]))); }

VELK_COMMAND("set TABLE COLUMN JSON")
{
    Require(Protocol::UpdateRows{.Table = arguments[0], .Values = {{arguments[1], ReadValue(arguments[2])}}});
}

VELK_COMMAND("insert TABLE JSON") { Require(Protocol::InsertRow{arguments[0], ReadValue(arguments[1])}); }

VELK_COMMAND("expect-row TABLE COLUMN JSON")
{
    const Json wanted = ReadValue(arguments[2]);
    const std::vector<Columns> rows = RowsOf(arguments[0]);
    // A row without the column counts as null there, so expecting null also accepts rows that lack
    // it.
    if (std::ranges::none_of(rows, [&](const Columns& row) { return row.value(arguments[1], Json()) == wanted; }))
        Fatal("No row has {} = {} in {}", arguments[1], ToJsonText(wanted), ToJsonText(rows));
}

VELK_COMMAND("mail TITLE [REWARDCODE COUNT]...")
{
    // The title and whole pairs make an odd number of words: 1 for a title alone, 3 with one
    // reward.
    if (arguments.size() % 2 == 0)
        Fatal("Every reward code needs a count");
    Server::Letter letter{.Title = arguments[0], .Content = "With thanks from the Velk team. See you in the arena!"};
    for (std::size_t i = 1; i < arguments.size(); i += 2)
        letter.Rewards.push_back({arguments.Integer(i), arguments.Integer(i + 1)});
    Operate([&](Server::Project& project) {
        for (const Server::AccountId account : project.Accounts.All())
            project.Mail.Send(account, letter, Engine::UtcNow());
    });
}

VELK_COMMAND("fail N")
{
    if (arguments.Integer(0) < 1)
        Fatal("The next request is number 1");
    Backend().Faults().FailNth(arguments.Integer(0));
}

VELK_COMMAND("fail-percent PERCENT")
{
    // 25 percent becomes a share of 0.25. The bits come from the driver's random numbers, which
    // start from --seed.
    Backend().Faults().FailShare(static_cast<float>(arguments.Number(0) / 100), driver.GetRandom().NextBits());
}

VELK_COMMAND("service-status open|closed")
{
    // The usage text only settles how many words are accepted, so their spelling is checked here.
    if (arguments[0] != "open" && arguments[0] != "closed")
        Fatal("The service is either open or closed");
    Operate([&](Server::Project& project) { project.SetOpen(arguments[0] == "open"); });
}

VELK_COMMAND("service-version VERSION")
{
    Operate([&](Server::Project& project) { project.AnnounceVersion(arguments[0]); });
}

// Enters N other players in every ranking, with the scores 1 to N.
VELK_COMMAND("rivals N")
{
    Operate([&](Server::Project& project) {
        const DateTime now = Engine::UtcNow();
        for (int score = 1; score <= arguments.Integer(0); ++score) {
            // The guest id is drawn anew, so running the command again adds N more rivals with the
            // same scores.
            const auto rival = project.Accounts.Create(Server::Credential::OfGuest(driver.GetRandom().NewId()), now);
            for (const Server::RankTable& table : project.Catalog.RankTables) {
                // Score 12 gives "Rival12,3,0", since the middle number is 1 + 12 % 10 and stays
                // between 1 and 10.
                const std::string extra = fmt::format("Rival{},{},0", score, 1 + score % 10);
                const Columns values{{table.ScoreColumn, score}, {table.ExtraColumn, extra}};
                // The row has to be inserted first, because the rank update refers to it by the
                // inDate returned here.
                const std::string inDate = project.Rows.Insert(rival, table.Table, {}, now);
                project.Ranks.Update(rival, {table.Uuid, table.Table, inDate, values});
            }
        }
    });
}

} // namespace
} // namespace Velk::Drive
