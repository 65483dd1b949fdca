#include "core/Messages.h"
#include "data/Models.h"
#include "data/Util.h"
#include "driver/Driver.h"
#include "match/Messages.h"
#include "online/Services.h"
#include "support/GameDataTest.h"
#include "support/ServerProcess.h"

#include <thread>

namespace Velk::Mobile {
namespace {

using namespace std::chrono_literals;

// Calls back on each record of one class while it lives.
template <class T>
class OnEveryRecord {
public:
    explicit OnEveryRecord(Action action) : _action(std::move(action)) { _subscriptions.Add(this, &OnEveryRecord::On); }

private:
    void On(const T&) { _action(); }

    Action _action;
    Subscriptions _subscriptions;
};

// A game that plays on a real velk-server, which is killed at chosen moments and started again on the same port and
// data, as an operator would.
class ServerKill : public testing::Test {
protected:
    ServerKill()
    {
        StartServer("127.0.0.1:0");
        const std::string& address = _server->FirstLine();
        _listen = address.substr(address.find("//") + 2);
        Drive::DriverOptions options;
        options.Parse(fmt::format("--lang en --server {}", address));
        _driver.emplace(std::move(options));
        Play("allow-error Failed:\nallow-error \"the connection failed\"\ninclude steps/first-lobby.steps");
    }

    void StartServer(const std::string& listen)
    {
        _server.reset();
        _server.emplace(std::vector<std::string>{"serve", "--data-dir", _serverData.Get(), "--listen", listen});
        ASSERT_FALSE(_server->FirstLine().empty()) << "velk-server did not start on " << listen;
    }

    void RestartServer() { StartServer(_listen); }

    // Kills the server once the game sends its next request, after the delay.
    void KillAtNextRequest(std::chrono::microseconds delay)
    {
        Backend().WatchRequests([this, delay] {
            Backend().WatchRequests({});
            _killer = std::jthread([this, delay] {
                std::this_thread::sleep_for(delay);
                _server->Signal(SIGKILL);
            });
        });
    }

    void Play(std::string_view script) { _driver->RunScript(script, Install::SourceFolder() / "tests/scenarios/test"); }

    // The overlay must lift and the curtain rise, whatever the server did.
    void ExpectNothingHangs()
    {
        EXPECT_TRUE(_driver->RunUntil([] { return !IsShown("LoadingPopup") && !IsShown("_fadeMainImg"); }))
            << "the game hangs behind the overlay or the curtain";
    }

    static Online::BackendClient& Backend() { return Engine::Get<Online::Services>().Backend(); }
    static bool IsShown(std::string_view path) { return Drive::Driver::FindShown(path) != nullptr; }
    static std::pair<int, int> Wallet()
    {
        return {Models::User().GetWealth(eWealthID::Gold), Models::User().GetWealth(eWealthID::Diamond)};
    }

    TemporaryFolder _serverData;
    std::optional<ServerProcess> _server;
    std::string _listen;
    std::optional<Drive::Driver> _driver;
    std::jthread _killer;
};

// Killed before the purchase reaches it, or while it works on it, or after: whatever the game showed is what the
// restarted server has, and the purchase happened whole or not at all.
TEST_F(ServerKill, MidPurchaseTheGameSaysSoAndThePurchaseIsWholeOrNone)
{
    Play("set UserDB Diamond 500\nrestart\ninclude steps/lobby.steps");
    std::map<std::string, int> outcomes;
    for (const auto delay : {0us, 300us, 1000us, 3000us, 10000us}) {
        SCOPED_TRACE(fmt::format("killed {} µs after the request", delay.count()));
        const auto before = Wallet();
        const auto bought = std::pair(before.first + 1000, before.second - 50);
        const Inbox<ShowAlertMsg> alerts;
        Play("tap LobbyBottomUI/Store\ntap _goldTabTg\ntap shop_gold_1000/_labelBtn");
        KillAtNextRequest(delay);
        Play("tap PurchaseCheckPopup/_purchaseBtn");
        ExpectNothingHangs();
        Play("wait 0.5");
        const auto shown = Wallet();
        ASSERT_THAT(shown, testing::AnyOf(before, bought));
        if (shown == before) {
            ASSERT_FALSE(alerts.Records.empty()) << "a failed purchase must be told";
            EXPECT_EQ(alerts.Records.back().AlertID, eAlertID::PurchaseFailed);
        }

        _killer = {};
        RestartServer();
        Play("restart\ninclude steps/lobby.steps");
        const auto stored = Wallet();
        ASSERT_THAT(stored, testing::AnyOf(before, bought));
        if (shown == bought)
            EXPECT_EQ(stored, bought) << "a purchase shown as done was lost";
        ++outcomes[shown == bought ? "done" : stored == bought ? "failed, but made" : "failed"];
    }
    for (const auto& [outcome, count] : outcomes)
        fmt::print("{}: {}\n", outcome, count);
}

// The relay goes with the server, which ends the match at once: the player is told so back in the lobby, and nothing
// of the match is stored.
TEST_F(ServerKill, MidMatchThePlayerIsToldAndNothingOfTheMatchIsStored)
{
    Play("choose-mode Team_2\ninclude steps/battle.steps\nwait 2");
    _server->Stop(SIGKILL);
    Play("until CheckPopup 60\nexpect CheckPopup/_infoTxt \"The connection was lost\"");
    ExpectNothingHangs();
    Play("tap CheckPopup/_okBtn\nuntil-gone CheckPopup");
    RestartServer();
    Play("restart\ninclude steps/lobby.steps");
    EXPECT_EQ(Models::User().UserInfo().TotalTeamPlayCount, 0);
    EXPECT_EQ(Wallet().first, 0);
}

// Killed as the result is written, and started again: the result is stored once or not at all, and the lobby is
// reached either way.
TEST_F(ServerKill, AsTheResultIsWrittenItIsStoredOnceOrNotAtAll)
{
    Play("choose-mode Team_2\ninclude steps/battle.steps");
    const Inbox<ShowAlertMsg> alerts;
    const OnEveryRecord<EndingEffectRequestMsg> armer([this] { KillAtNextRequest(std::chrono::microseconds(500)); });
    Play("perish");
    ASSERT_TRUE(_driver->RunUntil([] { return IsShown("ResultPopup") || IsShown("LobbyMainUI"); }, 60));
    ExpectNothingHangs();
    _killer = {};
    RestartServer();
    if (IsShown("ResultPopup")) {
        Play("wait 3\ntap ResultPopup/_showResultBtn\nuntil ResultPopup/_rankingPanel");
        Play("tap ResultPopup/_goToLobbyBotBtn\ninclude steps/lobby.steps");
    } else {
        ASSERT_FALSE(alerts.Records.empty()) << "a result that was not stored must be told";
        EXPECT_EQ(alerts.Records.back().AlertID, eAlertID::Failed);
        EXPECT_EQ(alerts.Records.back().Info, Util::GetLocalizingText("alertlog_resultnotsaved"));
    }
    Play("restart\ninclude steps/lobby.steps");
    const int played = Models::User().UserInfo().TotalTeamPlayCount;
    EXPECT_THAT(played, testing::AnyOf(0, 1));
    EXPECT_EQ(Wallet().first, played * 70);
}

} // namespace
} // namespace Velk::Mobile
