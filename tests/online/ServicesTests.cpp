#include "online/Services.h"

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
