/*
 * Drives the running game with scripted taps to check the embedded identity, advertisement and
 * backend services. The sign-in and advertisement helpers start a request, let the script press a
 * button and return what the callbacks reported. Restarting the driver between steps shows what
 * the services remember.
 */
#include "driver/Driver.h"
#include "online/Services.h"

#include <gmock/gmock.h>

namespace Velk::Online {
namespace {

using testing::ElementsAre;
using Token = std::optional<std::string>;

class StandInTest : public testing::Test {
protected:
    static AdNetwork& Ads() { return Engine::Get<Services>().Ads(); }
    static IdentityProvider& Provider() { return Engine::Get<Services>().Identity(Protocol::eFederationType::Google); }

    void Play(std::string_view script)
    {
        // The dialog just requested needs a moment to open before the script can tap it; the wait
        // afterwards lets the callbacks arrive.
        _driver.Wait(0.3);
        _driver.RunScript(script);
        _driver.Wait(0.1);
    }

    Token SignIn(std::string_view script)
    {
        std::vector<Token> answers;
        Provider().Initialize({.OnGameShown = [](bool isShown) { Engine::SetTimeScale(isShown ? 1 : 0); }});
        // The answers go into a local by reference, so they must arrive during Play. A second one
        // fails the count below, and at(0) throws if there was none.
        Provider().SignIn([&](Token token) { answers.push_back(token); });
        Play(script);
        EXPECT_EQ(Engine::TimeScale(), 1);
        EXPECT_EQ(answers.size(), 1u);
        return answers.at(0);
    }

    void StartAds(std::string_view script)
    {
        Ads().UpdateConsent(false, {});
        // Initialize runs whatever status the form reports, so a refusal first shows when an
        // advertisement is loaded.
        Ads().ShowConsentFormIfRequired([](Status) { Ads().Initialize({}); });
        Play(script);
    }

    // What the advertisement reported.
    std::vector<std::string> Watch(std::string_view wait, std::string_view script)
    {
        std::vector<std::string> heard;
        const auto hear = [&heard](const char* event) { return [&heard, event] { heard.emplace_back(event); }; };
        Ads().LoadRewarded("unit", [&](Result<std::shared_ptr<RewardedAd>> ad) {
            if (ad)
                (*ad)->Show({hear("rewarded"), hear("closed"), hear("failed")});
            else
                heard.emplace_back("not loaded");
        });
        // Passes while the advertisement is on screen, before Play adds its own waits and taps.
        _driver.RunScript(wait);
        Play(script);
        return heard;
    }

    Drive::Driver _driver{{.Game = {.Language = eLanguage::English, .Scene = "Blank"}}};
};

TEST_F(StandInTest, AnIdentityIsChosenRememberedAndCanBeDeclined)
{
    EXPECT_EQ(SignIn("tap IdentityChooser/_cancelBtn"), std::nullopt);
    const Token first = SignIn("tap IdentityChooser/_newBtn");
    ASSERT_TRUE(first);

    _driver.Restart();
    // No tap is needed, as the identity outlives the restart. Signing out brings the chooser back
    // but forgets nobody: row 0 is still the first identity.
    EXPECT_EQ(SignIn(""), first);
    Provider().SignOut();
    const Token second = SignIn("tap IdentityChooser/_newBtn");
    EXPECT_TRUE(second && second != first);
    Provider().SignOut();
    EXPECT_EQ(SignIn("tap IdentityChooser/IdentityRow[0]"), first);
}

TEST_F(StandInTest, AnAdvertisementNeedsConsentAndPaysOnlyAtItsEnd)
{
    StartAds("tap ConsentForm/_declineBtn");
    EXPECT_THAT(Watch("", ""), ElementsAre("not loaded"));
    StartAds("tap ConsentForm/_acceptBtn");

    _driver.Restart();
    // The consent accepted before the restart still holds, so there is no form to tap.
    StartAds("");
    EXPECT_THAT(Watch("wait 4", "tap HouseCard/_closeBtn"), ElementsAre("closed"));
    EXPECT_THAT(Watch("wait 5", "tap HouseCard/_claimBtn"), ElementsAre("rewarded", "closed"));
}

TEST_F(StandInTest, ScriptsReadAndWriteTheEmbeddedServices)
{
    BackendClient& backend = Engine::Get<Services>().Backend();
    backend.Start(Protocol::AppKeys::From(Engine::GetSettings(), Protocol::eProject::Development), {});
    ASSERT_TRUE(backend.SignInAsGuest());
    // The failure armed by "fail 1" is not used up by the script's own later commands. It hits the
    // first ListMail below, and the second gets through.
    _driver.RunScript(R"(
        insert UserDB "{\"Gold\": 1}"
        mail "A gift" 21000 500 22000 5
        rivals 3
        fail 1
        set UserDB PlayerName Ann
        expect-row UserDB Gold 1
        expect-row UserDB PlayerName Ann)");
    EXPECT_THROW(_driver.RunScript("expect-row UserDB Gold 2"), FatalError);

    EXPECT_FALSE(backend.Call(Protocol::ListMail{}));
    EXPECT_EQ(backend.Call(Protocol::ListMail{})->PostList.at(0).Items.size(), 2u);
    const std::string ruler = backend.Call(Protocol::ListRankTables{})->Rows.at(2).Uuid;
    EXPECT_EQ(backend.Call(Protocol::GetRankPage{ruler})->Rows.at(0)["RulerExtraData"], "Rival3,4,0");
}

} // namespace
} // namespace Velk::Online
