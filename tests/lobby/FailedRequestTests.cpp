#include "backend/Packets.h"
#include "backend/Requests.h"
#include "core/Message.h"
#include "data/Util.h"
#include "engine/scene/Node.h"
#include "support/GameDataTest.h"
#include "support/GameTest.h"

namespace Velk::Mobile {
namespace {

// A failed request is told in the player's language, whichever screen made it; the service's own words never show.
class FailedRequest : public GameTest, public testing::WithParamInterface<const char*> {
protected:
    FailedRequest() : GameTest(fmt::format("--lang {}", GetParam()))
    {
        Play("include steps/first-lobby.steps\nallow-error Failed:");
    }

    // Without a text the toast shows its title alone.
    void ExpectToldInTheirLanguage(std::string_view script, eAlertID alert, std::optional<eLocalzingCode> text)
    {
        const Inbox<ShowAlertMsg> alerts;
        Play(fmt::format("fail-percent 100\n{}\nuntil AlertPopup\nfail-percent 0", script));
        ASSERT_FALSE(alerts.Records.empty()) << script;
        EXPECT_EQ(alerts.Records.back().AlertID, alert) << script;
        EXPECT_EQ(alerts.Records.back().Info, text ? Util::GetLocalizingText(*text) : "") << script;
        EXPECT_FALSE(IsShown("LoadingPopup")) << script;
        Play("until-gone AlertPopup");
    }
};

TEST_P(FailedRequest, IsToldInThePlayersLanguageAndLiftsTheOverlay)
{
    ExpectToldInTheirLanguage("tap _rankingBtn", eAlertID::Failed, eLocalzingCode::alertlog_rankingservererror);
    ExpectToldInTheirLanguage("tap LobbyBottomUI/Store\ntap _goldTabTg\ntap shop_gold_1000/_labelBtn\n"
                              "tap PurchaseCheckPopup/_purchaseBtn",
                              eAlertID::PurchaseFailed, std::nullopt);
    ExpectToldInTheirLanguage("tap _itemTabTg\ntap _battlePass01Btn", eAlertID::PurchaseFailed, std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, FailedRequest, testing::Values("en", "ko"));

class Owner final : public Component {};
using RequestOwner = EngineTest;

// The overlay belongs to the global scene: a screen that unloads while it waits must not leave it covering the next.
TEST_F(RequestOwner, AnAnswerAfterItsOwnerIsGoneOnlyLiftsTheOverlay)
{
    const Inbox<SetActiveLoadingMsg> overlay;
    const Inbox<ShowAlertMsg> alerts;
    Node& node = Node::Create("Owner");
    bool isRun = false;
    const Completion<> answer = BehindOverlay(node.Add<Owner>(), [&](const BackendPacket&) { isRun = true; });
    node.Destroy();
    Step();
    answer(BackendPacket{.PacketState = ePacketState::Error, .StatusCode = "503 the connection failed"});
    EXPECT_FALSE(isRun);
    EXPECT_TRUE(alerts.Records.empty());
    ASSERT_EQ(overlay.Records.size(), 2);
    EXPECT_TRUE(overlay.Records[0].IsActive);
    EXPECT_FALSE(overlay.Records[1].IsActive);
}

} // namespace
} // namespace Velk::Mobile
