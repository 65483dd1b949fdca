#include "online/Services.h"

#include "base/Format.h"
#include "base/Install.h"

#include <gmock/gmock.h>

namespace Velk::Online {
namespace {

class ServicesTest : public testing::Test {
protected:
    ServicesTest() { Launch(); }

    void Launch()
    {
        _engine.reset();
        _engine.emplace(Engine::Setup{.DataFolder = _data.Get(),
                                      .Clock = _clock,
                                      .Seed = 7,
                                      .Settings = *Settings::Load(Install::SettingsFile())});
        Backend().Start(Protocol::AppKeys::From(Engine::GetSettings(), Protocol::eProject::Development), {});
    }

    void Step() { _engine->Step(1.0 / 60); }
    static BackendClient& Backend() { return Engine::Get<Services>().Backend(); }

    TemporaryFolder _data;
    ManualClock _clock{{2025, 3, 5, 9}};
    std::optional<Engine> _engine;
};

TEST_F(ServicesTest, AGuestFindsTheirRowsAfterARestart)
{
    EXPECT_EQ(Backend().SignInAsGuest().StatusCode(), "201");
    ASSERT_TRUE(Backend().Call(Protocol::InsertRow{"UserDB", {{"Gold", 5}}}));

    Launch();
    EXPECT_EQ(Backend().SignInAsGuest().StatusCode(), "200");
    EXPECT_EQ(Backend().Call(Protocol::ReadRows{"UserDB"})->Rows.at(0)["Gold"], 5);
}

// A key that is no key is never sent and never replaced, and no new guest is made while it lies set aside.
TEST_F(ServicesTest, ADamagedGuestKeyIsSetAsideAndNoNewGuestTakesItsPlace)
{
    ASSERT_EQ(Backend().SignInAsGuest().StatusCode(), "201");
    const std::string gamer = Backend().Call(Protocol::GetUserInfo{})->Row.GamerId;
    Path key;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(_data.Get()))
        if (entry.path().filename() == "guest.key")
            key = entry.path();
    const std::string good = *ReadFile(key);
    const auto setAside = [&](int n) { return Path(key.string() + (n == 1 ? ".damaged" : Format(".damaged-{0}", n))); };
    const auto contents = [](const Path& file) {
        const Result<std::string> text = ReadFile(file);
        return text ? *text : "gone";
    };
    const auto signIn = [&](const std::string& stored) {
        SaveFile(key, stored).Require();
        Launch();
        return Backend().SignInAsGuest();
    };

    const std::pair<std::string_view, std::string> damages[]{
        {"cut short", good.substr(0, good.size() / 2)},
        {"not hexadecimal", good.substr(0, 60) + "\xff\xfe\x01z"},
        {"empty", ""},
    };
    int kept = 0;
    for (const auto& [damage, stored] : damages) {
        SCOPED_TRACE(damage);
        EXPECT_EQ(signIn(stored).Status, Online::DamagedGuestKey);
        EXPECT_FALSE(std::filesystem::exists(key));
        EXPECT_EQ(contents(setAside(++kept)), stored);
        Launch();
        EXPECT_EQ(Backend().SignInAsGuest().Status, Online::DamagedGuestKey) << "the next launch makes no new guest";
    }

    const std::pair<std::string_view, std::string> readable[]{
        {"a line's end", good + "\r\n"},
        {"the key restored", good},
    };
    for (const auto& [form, stored] : readable) {
        SCOPED_TRACE(form);
        EXPECT_EQ(signIn(stored).StatusCode(), "200");
        EXPECT_EQ(Backend().Call(Protocol::GetUserInfo{})->Row.GamerId, gamer);
    }
    std::string changed = good;
    changed[10] = changed[10] == 'a' ? 'b' : 'a';
    EXPECT_EQ(signIn(changed).StatusCode(), "401") << "the service alone can tell that this key is no longer good";
    EXPECT_EQ(contents(key), changed);
    for (int n = 1; n <= kept; ++n)
        EXPECT_EQ(contents(setAside(n)), damages[n - 1].second);
}

TEST_F(ServicesTest, TheDeliveredChartIsCachedAndEveryDrawTableDraws)
{
    ASSERT_TRUE(Backend().SignInAsGuest());
    EXPECT_FALSE(Backend().LocalChart("RewardCodeTable"));
    Backend().DownloadCharts({});
    Step();
    EXPECT_TRUE(Backend().LocalChart("RewardCodeTable").value().at(0)["referencecode"].is_string());

    const auto tables = Backend().Call(Protocol::ListDrawTables{});
    EXPECT_EQ(tables->Rows.size(), 7u);
    for (const Protocol::DrawTableInfo& table : tables->Rows)
        EXPECT_TRUE(Backend().Call(Protocol::Draw{table.SelectedProbabilityFileId})->Elements.contains("itemcode"));
}

TEST_F(ServicesTest, OnlyASignedInPlayerFindsTheRelay)
{
    std::vector<std::string> regions;
    const auto note = [&](Result<RelayRoute> route) { regions.push_back(route ? route->Region : "none"); };
    Engine::Get<Services>().FindRelay("eu", note);
    ASSERT_TRUE(Backend().SignInAsGuest());
    Engine::Get<Services>().FindRelay("eu", note);
    Engine::Get<Services>().FindRelay("", note);
    Step();
    EXPECT_THAT(regions, testing::ElementsAre("none", "eu", "asia"));
}

TEST_F(ServicesTest, AnalyticsEventsBecomeJsonLines)
{
    Engine::Get<Services>().Events().Send("error_login_67", {{"info", "line\nbreak"}});
    EXPECT_EQ(*ReadFile(_data / "analytics.jsonl"),
              R"({"event":"error_login_67","parameters":{"info":"line\nbreak"},"time":"2025-03-05T09:00:00Z"})"
              "\n");
}

} // namespace
} // namespace Velk::Online
