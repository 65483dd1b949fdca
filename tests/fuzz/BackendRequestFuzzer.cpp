/*
 * Feeds fuzzer input to a Backend as requests, one to a line, and stops the process when an answer
 * or the stored data breaks a rule. One Target is built on the first input and serves all later
 * ones, so Attack wraps each input in a transaction and compares the victim's data with a snapshot
 * from the start.
 */
#include "base/Install.h"
#include "base/Strings.h"
#include "server/Backend.h"
#include "server/accounts/Secrets.h"

namespace {

using namespace Velk;
using namespace Server;

// A service with a victim and an attacker, who each have a row and a mail. Nothing the attacker sends may fail the
// store, go unexplained or touch the victim.
class Target {
public:
    Target()
    {
        for (const AccountId account : {_victim, _attacker}) {
            _project.Rows.Insert(account, "RankingDB", {{"Kills", 3}, {"GUID", "a"}}, _clock.UtcNow());
            _project.Mail.Send(account, {.Title = "Gift", .Rewards = {{21000, 5}}}, _clock.UtcNow());
        }
        _project.CatchUp(_clock.UtcNow());
        // Taken last, once both accounts are filled and CatchUp has run, because any later
        // difference counts as a failure.
        _victimsData = VictimsData();
    }

    void Attack(std::string_view input)
    {
        const Transaction undoneAfterwards(_project.Store);
        for (const std::string_view line : Split(input, '\n')) {
            const Protocol::Response response = _backend.Handle({ReplaceAll(line, "$TOKEN", _token)});
            const std::optional<Json> body = ParseJson(response.Body);
            // A 200 needs only a body that parses, a 404 also needs a "reason" in it, and a 500
            // fails whatever it says.
            if (!body || response.Status >= 500 || (response.Status >= 400 && !body->contains("reason")))
                Fatal("The answer was {} {}", response.Status, response.Body);
        }
        if (VictimsData() != _victimsData)
            Fatal("Another player's data changed");
    }

private:
    static Settings ShortKeys()
    {
        Settings settings;
        settings.Set("backend.development_app_id", "app");
        settings.Set("backend.development_key", "key");
        return settings;
    }

    Json VictimsData()
    {
        return {_project.Rows.Read(_victim, "RankingDB", {}, 100),
                Protocol::Encode(_project.Mail.List(_victim, Protocol::eMailType::Admin, 100, _clock.UtcNow()))};
    }

    // The order of these members matters: the backend takes the clock, the project comes from the
    // backend, the accounts from the project and the token from its account.
    ManualClock _clock{{2025, 3, 5, 9}};
    Backend _backend{{.CatalogFolder = Install::SourceFolder() / "tests/assets/Catalog",
                      .Settings = ShortKeys(),
                      .Clock = _clock,
                      .LimitsRates = false}};
    Project& _project = _backend.Open(eProject::Development);
    AccountId _victim = _project.Accounts.Create(Credential::OfGuest(Secrets::Generate()), _clock.UtcNow());
    AccountId _attacker = _project.Accounts.Create(Credential::OfGuest("attacker"), _clock.UtcNow());
    std::string _token = _project.SignIns.Begin(_attacker, _clock.UtcNow()).Token;
    Json _victimsData;
};

} // namespace

// The input is one request to a line; "$TOKEN" stands for the attacker's token.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Static, so the catalog and accounts are set up once and not for every input.
    static Target target;
    target.Attack({reinterpret_cast<const char*>(data), size});
    return 0;
}
