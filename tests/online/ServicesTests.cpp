/*
 * Checks what a device stores and sends as it signs in and uses the backend: its guest key, rows,
 * charts, relay routes and analytics lines. Launching again rebuilds the engine over the same data
 * folder, so files outlast it while everything in memory starts afresh, as in a restart of the
 * game. Results handed back through callbacks are read only after a step of the engine. The test
 * of a key that cannot be moved uses a backend in memory and a client of its own, because it has
 * to choose the folder.
 */
#include "online/Services.h"

#include "base/Format.h"
#include "base/Install.h"
#include "server/Backend.h"
#include "support/ServerProcess.h"
#include "support/TestDevice.h"

#include <climits>

#include <gmock/gmock.h>

namespace Velk::Online {
namespace {

class ServicesTest : public testing::Test {
protected:
    ServicesTest() { Launch(); }

    void Launch()
    {
        // The old engine has to be gone before the new setup is put together; `emplace` alone
        // would destroy it only after its arguments were built.
        _engine.reset();
        _engine.emplace(Engine::Setup{.DataFolder = _data.Get(),
                                      .Clock = _clock,
                                      .Seed = 7,
                                      .Settings = *Settings::Load(Install::SettingsFile())});
        // The client belongs to the engine just made, so it is started anew at each launch.
        Backend().Start(Protocol::AppKeys::From(Engine::GetSettings(), Protocol::eProject::Development), {});
    }

    void Step() { _engine->Step(1.0 / 60); }
    static BackendClient& Backend() { return Engine::Get<Services>().Backend(); }

    // The engine is declared last and so destroyed first, while the folder and the clock it was
    // given still exist.
    TemporaryFolder _data;
    ManualClock _clock{{2025, 3, 5, 9}};
    std::optional<Engine> _engine;
};

TEST_F(ServicesTest, AGuestFindsTheirRowsAfterARestart)
{
    // 201 tells that a guest was made, and 200 below that the stored key found the same one again.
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
    // Searched for by name, so the test does not depend on the folder in which the client keeps
    // its key.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(_data.Get()))
        if (entry.path().filename() == "guest.key")
            key = entry.path();
    const std::string good = *ReadFile(key);
    // The first key set aside gets `.damaged`, the second `.damaged-2`, the third `.damaged-3`.
    const auto setAside = [&](int n) { return Path(key.string() + (n == 1 ? ".damaged" : Format(".damaged-{0}", n))); };
    const auto contents = [](const Path& file) {
        const Result<std::string> text = ReadFile(file);
        return text ? *text : "gone";
    };
    // Puts the text in place of the key and launches, so that the client meets it as it would at
    // the start of the game.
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
        // Each round must find a new name, so an earlier damaged key is not overwritten.
        EXPECT_EQ(contents(setAside(++kept)), stored);
        // No key file is left by now; only the copy set aside can tell the client not to make a
        // new guest.
        Launch();
        EXPECT_EQ(Backend().SignInAsGuest().Status, Online::DamagedGuestKey) << "the next launch makes no new guest";
    }

    // A key followed by a line's end still counts, and a good key put back works although damaged
    // ones lie beside it.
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
    // Another hexadecimal digit keeps the key well formed, so the client sees nothing wrong and
    // sends it.
    changed[10] = changed[10] == 'a' ? 'b' : 'a';
    EXPECT_EQ(signIn(changed).StatusCode(), "401") << "the service alone can tell that this key is no longer good";
    // A refusal by the service leaves the file as it was; only a key that cannot be read as one is
    // moved.
    EXPECT_EQ(contents(key), changed);
    for (int n = 1; n <= kept; ++n)
        EXPECT_EQ(contents(setAside(n)), damages[n - 1].second);
}

// When no free name can even be looked up, the search ends with the reason, and the key stays, still never sent.
TEST(GuestKey, ThatCannotBeSetAsideStaysWhereItIs)
{
    const ManualClock clock{{2025, 3, 5, 9}};
    Server::Backend backend(
        {.CatalogFolder = TestCatalog(), .Settings = ShippedSettings(), .Clock = clock, .Tickets = {"secret"}});
    // Where the client keeps its key below its data folder, learned from a first device that is
    // gone when the block ends.
    Path below;
    {
        TestDevice first(MakeMemoryTransport(backend));
        ASSERT_TRUE(first->SignInAsGuest());
        for (const auto& entry : std::filesystem::recursive_directory_iterator(first.Folder.Get()))
            if (entry.path().filename() == "guest.key")
                below = entry.path().lexically_relative(first.Folder.Get());
    }
    // Deep enough that the key's path can be read, and that of every name it could be kept under is too long.
    const TemporaryFolder root;
    // `.damaged` adds eight characters, so the key's own path stays six below the limit while the
    // new name ends two above it.
    constexpr std::size_t KeyLength = PATH_MAX - 6;
    Path folder = root.Get();
    // Each turn adds 201 characters, the separator included. Stopping 250 short leaves a last
    // folder name of 48 to 248 characters, within the usual limit of 255 for one name.
    while (folder.string().size() + below.string().size() + 250 < KeyLength)
        folder /= std::string(200, 'd');
    // The 2 stands for the separators before and after this last folder.
    folder /= std::string(KeyLength - folder.string().size() - below.string().size() - 2, 'e');
    const Path key = folder / below;
    ASSERT_EQ(key.string().size(), KeyLength);
    std::filesystem::create_directories(key.parent_path());
    SaveFile(key, "no key").Require();

    BackendClient client(MakeMemoryTransport(backend), folder, std::make_shared<MainThreadQueue>());
    client.Start(ShippedKeys(), {});
    const Outcome outcome = client.SignInAsGuest();
    EXPECT_EQ(outcome.Status, DamagedGuestKey);
    EXPECT_THAT(outcome.Reason, testing::HasSubstr("cannot be set aside as guest.key.damaged"));
    // The file is untouched, so a failed attempt to set the key aside loses nothing.
    EXPECT_EQ(*ReadFile(key), "no key");
}

TEST_F(ServicesTest, TheDeliveredChartIsCachedAndEveryDrawTableDraws)
{
    ASSERT_TRUE(Backend().SignInAsGuest());
    // Nothing is cached before the download, so the chart found below must have come from it.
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
    // Notes a failed search as "none", so that refusals and routes appear in one list in the order
    // of their answers.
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
    // The break inside the parameter is written as a backslash and an n, so the event stays on one
    // line; the real line end stands in the second literal. The time is that of the fixture's
    // clock.
    EXPECT_EQ(*ReadFile(_data / "analytics.jsonl"),
              R"({"event":"error_login_67","parameters":{"info":"line\nbreak"},"time":"2025-03-05T09:00:00Z"})"
              "\n");
}

} // namespace
} // namespace Velk::Online
