/*
 * Checks what the battle screen shows in a match and that its pieces keep out of each other's way:
 * kill rows, banners, picked up boxes, markers, the displays over characters, the curtain and the
 * result. Most tests enter a real match through the fixture, then send the messages of the game
 * themselves and compare texts, pictures and screen rectangles. Where things move, a predicate
 * given to RunUntil looks at every frame and collects what it finds in a set, so a fault that
 * lasts for many frames is reported once. The banner and crowd tests repeat this at three screen
 * sizes.
 */
#include "combat/Messages.h"
#include "combat/NetworkCharacter.h"
#include "core/elements/APopup.h"
#include "core/registries/SceneManager.h"
#include "data/Constants.h"
#include "data/Models.h"
#include "driver/Fighter.h"
#include "driver/MatchSeries.h"
#include "engine/device/Preferences.h"
#include "engine/device/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "match/displays/CharacterHUD.h"
#include "match/displays/Indicator.h"
#include "match/screens/BattleAlerts.h"
#include "match/screens/KillLog.h"
#include "match/session/NimbraLauncher.h"
#include "support/GameDataTest.h"
#include "support/GameTest.h"

#include <map>
#include <optional>
#include <set>

namespace Velk::Mobile {
namespace {

using Drive::Fighter;

// A real battle whose bots stand still, so that only the test's own records reach the screen.
class BattleScreenTest : public GameTest {
protected:
    explicit BattleScreenTest(const std::string& options = {}) : GameTest(options) {}

    // For the first match of a test. A later one calls _series.Leave and then Enter, since the
    // lobby has been reached already.
    void Start(eGameMode mode)
    {
        Play("include steps/first-lobby.steps");
        Enter(mode);
    }

    // Returns with the curtain and the start banner gone, so a test that wants to watch either of
    // them must start the match through _series itself.
    void Enter(eGameMode mode)
    {
        _series.Start(mode);
        Play("until-gone _fadeMainImg\nuntil-gone _gameStartDirection");
        // Disabling every character but the player's keeps the bots from fighting. A test that
        // needs them enables them again.
        for (NetworkCharacter* character : NimbraLauncher::Runner()->FindAll<NetworkCharacter>())
            character->SetEnabled(character->IsMine());
    }

    template <class T>
    static T& Shown(std::string_view path)
    {
        return Drive::Driver::RequireShown(path).Get<T>();
    }

    static std::string_view PictureOf(std::string_view path) { return Shown<Image>(path).GetSprite()->Name(); }

    Drive::MatchSeries _series{_driver};
};

TEST_F(BattleScreenTest, TheKillLogShowsTenRowsForThreeSecondsAndOnlyThoseThatClearTheBannerWhileItShows)
{
    Start(eGameMode::BattleRoyal);
    auto& log = Shown<KillLogList>("killLogFolder");
    // Counts rows by asking for index 0, 1, 2 and so on until one is not shown.
    const auto shownRows = [] {
        int shown = 0;
        while (IsShown(fmt::format("victimText[{}]", shown)))
            ++shown;
        return shown;
    };
    // The first row is two seconds older than the next, so the limit of ten and the limit of three
    // seconds can be told apart.
    log.Add({.AttackerName = "Oldest"});
    _driver.Wait(2);
    // A magnetic death has no attacker, and the row shows the victim's name in both places.
    log.Add({.IsMagnetic = true, .VictimName = "Strayed"});
    Play("expect attackerText[1] Strayed\nexpect victimText[1] Strayed");
    // With these nine there have been eleven rows, one more than fit. The oldest drops out,
    // Strayed moves up to index 0 and the kills 0 to 8 take the indices 1 to 9. The long
    // attacker's name is cut to fifteen letters and two dots.
    for (int kill = 0; kill < 9; ++kill)
        log.Add({.AttackerName = "AnAttackerWithALongName", .VictimName = std::to_string(kill)});
    Play("wait 0.1\nexpect victimText[0] Strayed\nexpect attackerText[9] AnAttackerWithA..\nexpect victimText[9] 8");
    EXPECT_EQ(shownRows(), 10);

    Message::Send(ShowEventKillLogMsg{.KillInfo = {.killID = "Streak", .killCnt = 2}});
    Play("wait 0.5");
    const int shown = shownRows();
    // How many rows fit depends on the layout, so the number is measured here and the lines below
    // are worked out from it.
    ASSERT_GE(shown, 1);
    ASSERT_LT(shown, 10);
    // The newest rows are the ones that stay. With four shown they are the kills 5 to 8, so the
    // first is 9 - 4 = 5 and the last, at index 3, is 8.
    Play(fmt::format("expect victimText[0] {}\nexpect victimText[{}] 8", 9 - shown, shown - 1));
    // Screen y grows downwards: the lower edge of the last shown row may touch the banner's upper
    // edge but not pass it.
    const Rect banner = Shown<Widget>("_multiKillLog").ScreenRect();
    EXPECT_LE(Shown<Widget>(fmt::format("killLogFolder/_killLogTemplate[{}]", shown - 1)).ScreenRect().Max.y,
              banner.Min.y);

    // The rows held back return once the banner has gone, the oldest of the ten included.
    Play("until-gone _multiKillLog 2\nwait 0.1\nexpect victimText[0] Strayed\nexpect victimText[9] 8");
    // The three seconds ran on while rows were held back, so about a second after the banner they
    // have run out for every row.
    Play("wait 1.2");
    EXPECT_FALSE(IsShown("victimText"));

    // Rows that come while the banner already shows give way to it too.
    Message::Send(ShowEventKillLogMsg{.KillInfo = {.killID = "Streak", .killCnt = 3}});
    Play("wait 0.5");
    for (int kill = 0; kill < 10; ++kill)
        log.Add({.AttackerName = "Late", .VictimName = std::to_string(kill)});
    Play("wait 0.1");
    // The banner's room is the same as the first time, so the same number of rows fits, again with
    // the newest kill last.
    EXPECT_EQ(shownRows(), shown);
    Play(fmt::format("expect victimText[{}] 9", shown - 1));
}

TEST_F(BattleScreenTest, TheBoxesPickedUpShowAllButTheLinesThatWouldLieUnderTheBannerWhileItShows)
{
    Start(eGameMode::BattleRoyal);
    using namespace Constants;
    // Eleven different codes, one line for each.
    const int boxes[] = {NORMALBOX_CODE,           HIGHCLASS_BOX_CODE, HIGHCLASS_ARMORBOX_CODE,
                         HIGHCLASS_WEAPONBOX_CODE, Lv1_DIABOX_CODE,    Lv1_GOLDBOX_CODE,
                         Lv2_DIABOX_CODE,          Lv2_GOLDBOX_CODE,   Lv3_DIABOX_CODE,
                         Lv3_GOLDBOX_CODE,         CRAFTING_BOX};
    for (const int box : boxes)
        Message::Send(SetBoxTextMsg{.ItemCode = box, .Cnt = 1});
    // A second message for a box already listed changes the count in its line and adds no line, so
    // the total stays at eleven.
    Message::Send(SetBoxTextMsg{.ItemCode = NORMALBOX_CODE, .Cnt = 2});
    // The same way of counting as for the kill rows: the first index that is not shown is the
    // number of lines.
    const auto shownBoxes = [] {
        int shown = 0;
        while (IsShown(fmt::format("_rewardPanel/_template[{}]", shown)))
            ++shown;
        return shown;
    };
    Play("wait 0.1\nexpect _rewardPanel/_countTxt[0] \"x 2\"");
    EXPECT_EQ(shownBoxes(), 11);

    Message::Send(ShowEventKillLogMsg{.KillInfo = {.killID = "Streak", .killCnt = 2}});
    Play("wait 0.5");
    const int shown = shownBoxes();
    EXPECT_GE(shown, 3);
    EXPECT_LT(shown, 11);
    const Rect banner = Shown<Widget>("_multiKillLog").ScreenRect();
    // The last line still in sight must end at or above the banner's upper edge.
    EXPECT_LE(Shown<Widget>(fmt::format("_rewardPanel/_template[{}]", shown - 1)).ScreenRect().Max.y, banner.Min.y);

    Play("until-gone _multiKillLog 2\nwait 0.1");
    // The lines are held back, not dropped: all eleven are there again after the banner.
    EXPECT_EQ(shownBoxes(), 11);
}

TEST_F(BattleScreenTest, AKillRowOfTwoLongNamesEndsShortOfTheBoxesPickedUp)
{
    Start(eGameMode::BattleRoyal);
    // Three lines of boxes make the panel reach down beside both kill rows that are compared
    // below.
    for (const int box : {Constants::NORMALBOX_CODE, Constants::HIGHCLASS_BOX_CODE, Constants::Lv1_DIABOX_CODE})
        Message::Send(SetBoxTextMsg{.ItemCode = box, .Cnt = 1});
    auto& log = Shown<KillLogList>("killLogFolder");
    log.Add({.AttackerName = "WanderingMoonBla", .VictimName = "WhisperingWillow"});
    log.Add({.AttackerName = "Ann", .VictimName = "WhisperingWillow"});
    // Beside the boxes the first row's names are cut; the second's long name fits whole beside a short one.
    bool isWhole = false;
    // isWhole is captured by reference, so setting it after the screen is turned makes the same
    // checks stricter: cut names are then refused.
    const auto expectApart = [this, &isWhole](std::string_view attacker, std::string_view victim) {
        Play("wait 0.1");
        const Rect boxes = Shown<Widget>("_rewardPanel/_template[2]").ScreenRect();
        for (int row = 0; row < 2; ++row) {
            const auto path = [row](std::string_view part) { return fmt::format("{}[{}]", part, row); };
            // Each row must begin to the right of where the boxes end.
            EXPECT_GT(Shown<Widget>(path("killLogFolder/_killLogTemplate")).ScreenRect().Min.x, boxes.Max.x) << row;
            for (const std::string_view name : {"attackerText", "victimText"}) {
                Text& text = Shown<Text>(path(name));
                const float scale = text.GetNode().FindInParents<Canvas>()->ScaleFactor();
                // The shown size is divided by the canvas scale to get back to layout units: at a
                // scale of 1.5, 48 on the screen is 32 units. Names may be cut to fit but not
                // shrunk below 32.
                EXPECT_GE(text.ShownFontSize() / scale, 32 - 0.01f) << row;
            }
        }
        for (const auto& [path, whole] : {std::pair{"attackerText[0]", attacker},
                                          {"victimText[0]", victim},
                                          {"attackerText[1]", std::string_view("Ann")},
                                          {"victimText[1]", std::string_view("WhisperingWillow")}}) {
            const std::string& shown = Shown<Text>(path).GetText();
            // A cut name has to be the beginning of the whole one. From WanderingMo.. the two dots
            // are taken off, and WanderingMo must start the full name.
            EXPECT_TRUE(shown == whole ||
                        (shown.ends_with("..") && whole.starts_with(shown.substr(0, shown.size() - 2)) && !isWhole))
                << path << " shows " << shown;
        }
    };
    expectApart("WanderingMoonBla", "WhisperingWillow");
    // Makes sure that the narrow screen really did cut a name; without this the comparison above
    // would also accept whole names.
    EXPECT_TRUE(Shown<Text>("attackerText[0]").GetText().ends_with(".."));
    // Turned, the screen leaves room for the whole names.
    Play("rotate");
    isWhole = true;
    expectApart("WanderingMoonBla", "WhisperingWillow");
}

TEST_F(BattleScreenTest, BannersPlayOneAfterTheOther)
{
    Start(eGameMode::BattleRoyal);
    // The two are sent at once, so the second has to wait for the first to finish.
    Message::Send(ShowEventKillLogMsg{.KillInfo = {.killID = "First", .killCnt = 2}});
    Message::Send(ShowEventKillLogMsg{.KillInfo = {.killID = "Second", .killCnt = 9}});
    // The first still shows after 1.7 seconds and the second has taken over by 2.0, so one banner
    // lasts a little under two seconds.
    Play("wait 1.7\nexpect _killNameTxt First");
    // A count of 2 has a picture of its own, while a count of 9, sent with the second banner,
    // shows none.
    EXPECT_EQ(PictureOf("_killTypeImg"), "Img_Txt_Kill_002");
    Play("wait 0.3\nexpect _killNameTxt Second");
    EXPECT_FALSE(IsShown("_killTypeImg"));
    Play("until-gone _multiKillLog 2");
}

TEST_F(BattleScreenTest, EachFightHasAPointerOfItsOwnAndTeamMatesShowTheirState)
{
    Start(eGameMode::BattleRoyal);
    // Hides a pointer that was not shown yet, which must do no harm. After the next three messages
    // only the fight 1_2 is active, so one pointer remains and it stands at that fight's place and
    // not at the other's.
    Message::Send(UpdateHitPlayerPosMsg{.Key = "1_2", .IsActive = false});
    Message::Send(UpdateHitPlayerPosMsg{.Key = "3_4", .IsActive = true, .ScreenPos = {500, 0}});
    Message::Send(UpdateHitPlayerPosMsg{.Key = "1_2", .IsActive = true, .ScreenPos = {-500, 0}});
    Message::Send(UpdateHitPlayerPosMsg{.Key = "3_4", .IsActive = false});
    EXPECT_EQ(Shown<Widget>("_battleAlert").Offset(), Vec2(-500, 0));
    EXPECT_FALSE(IsShown("_battleAlert[1]"));

    // Attacking and dying have pictures of their own; running shows the character's own icon.
    for (const auto& [state, picture] : {std::pair{eCharacterState::Attack, "Img_Button_BattleStart_icon"},
                                         {eCharacterState::Die, "Img_Icon_Kill_03"},
                                         {eCharacterState::Run, "character_icon_hanjo"}}) {
        Message::Send(UpdateTeamCharacterMsg{.CharacterID = eCharacterID::Hanjo, .State = state, .IsAlive = true});
        EXPECT_EQ(PictureOf("_stateIcon"), picture);
    }
}

TEST(MarkerPathTest, AMarkerGivesWayAlongTheEdgeToTheNearestPlaceThatNoPieceCovers)
{
    // Markers lie on the border of a box around the centre, here x = -500 to 500 and y = -700 to
    // 700, with y growing upwards. The pieces are given by their lowest and highest corners in the
    // same coordinates.
    const Vec2 reach{500, 700};
    // From {350, 700} the way out to the left is 50 long, to x = 300; to the right it is 150 to
    // the corner and 100 down. From {500, 680} it is 80 down to y = 600, against 20 up and 200
    // along the top. The shorter way is taken each time.
    const Rect count{{300, 600}, {520, 760}};
    // This piece and the count share the strip from y = 600 to 620, so a marker leaving one
    // upwards would land in the other. From {500, 450} the way down to y = 200 is therefore the
    // one to take.
    const Rect feed{{100, 200}, {520, 620}};
    // Covers the corner at {-500, 700}. From {-480, 700} it is 180 along the top to x = -300, but
    // 20 to the corner and 200 down the side, so the marker goes right.
    const Rect badge{{-520, 500}, {-300, 760}};
    const Rect all{{-600, -800}, {600, 800}};
    // Covers the whole border. With no free place to find, the marker stays at the point asked
    // for.
    const struct {
        Vec2 Point;
        std::vector<Rect> Covered;
        Vec2 Expected;
    } cases[] = {
        {{0, 700}, {count, badge}, {0, 700}},    // free
        {{350, 650}, {count}, {350, 650}},       // not on the edge
        {{350, 700}, {count}, {300, 700}},       // along the top
        {{500, 680}, {count}, {500, 600}},       // round the corner, which is nearer
        {{500, 450}, {count, feed}, {500, 200}}, // past pieces that touch, never into the next
        {{600, 900}, {count}, {500, 600}},       // clamped to the edge first
        {{-480, 700}, {badge}, {-300, 700}},     // the nearer way goes past where the line closes
        {{-500, 690}, {badge}, {-500, 500}},     //
        {{0, 700}, {all}, {0, 700}},             // nowhere to go
    };
    for (const auto& [point, covered, expected] : cases) {
        const Vec2 placed = ClearOfPieces(point, reach, covered);
        EXPECT_NEAR(placed.x, expected.x, 0.01f) << point.x << ", " << point.y;
        EXPECT_NEAR(placed.y, expected.y, 0.01f) << point.x << ", " << point.y;
    }
}

TEST_F(BattleScreenTest, TheMapCentresMarkerKeepsOffTheCountAndTheKillLog)
{
    Start(eGameMode::BattleRoyal);
    auto& log = Shown<KillLogList>("killLogFolder");
    // Half the size of the root, less 32 at the sides and 43 at the top and bottom: the farthest
    // offset at which a marker may stand.
    const Vec2 reach = Shown<Widget>("_battleAlertRoot").Size() / 2.0f - Vec2(32, 43);
    // The parent of the text is measured, so that the marker clears the whole piece and not just
    // its digits.
    const Rect count = Widget::Of(*Drive::Driver::RequireShown("_aliveCountText").Parent()).ScreenRect();
    const Rect screen = Drive::Driver::RequireShown("GameUI").Get<Widget>().ScreenRect();
    // No row, one row and a full feed cover different lengths of the edge, and so push the marker
    // to different places.
    for (int rows : {0, 1, 10}) {
        for (int kill = 0; kill < rows; ++kill)
            log.Add({.AttackerName = "Attacker", .VictimName = std::to_string(kill)});
        // The points are the corner, the middle of the right edge, a place along the top, and one
        // on the right edge 150 below the corner.
        for (const Vec2& position : {reach, Vec2(reach.x, 0), Vec2(200, reach.y), Vec2(reach.x, reach.y - 150)}) {
            Message::Send(UpdateMapCenterPosMsg{.IsActive = true, .ScreenPos = position});
            const Rect marker = Shown<Widget>("_centerAlert").ScreenRect();
            EXPECT_TRUE(marker.Intersection(count).IsEmpty()) << rows << " rows";
            for (int row = 0; IsShown(fmt::format("killLogFolder/_killLogTemplate[{}]", row)); ++row) {
                const Rect shownRow =
                    Shown<Widget>(fmt::format("killLogFolder/_killLogTemplate[{}]", row)).ScreenRect();
                EXPECT_TRUE(marker.Intersection(shownRow).IsEmpty()) << rows << " rows, row " << row;
            }
            // The part inside the screen equals the whole marker, so no bit of it sticks out.
            EXPECT_EQ(marker.Intersection(screen), marker);
        }
        // Clears the feed, so that the next number of rows starts from none.
        log.HideAll();
    }
    Message::Send(UpdateMapCenterPosMsg{.IsActive = true, .ScreenPos = {0, reach.y}});
    // With the feed empty and the count elsewhere, the marker stands exactly where it was asked,
    // not merely somewhere clear.
    EXPECT_EQ(Shown<Widget>("_centerAlert").Offset(), Vec2(0, reach.y));
}

// Each banner lies across the screen while it shows: markers asked for at its height, on either side, stand clear of
// it, and stand where they were asked once it has gone.
TEST_F(BattleScreenTest, MarkersStandClearOfTheBannersWhileTheyShow)
{
    Play("include steps/first-lobby.steps");
    // The match is started without the fixture's Enter, which would wait until the start banner
    // had gone, and that banner is the first one followed here.
    _series.Start(eGameMode::Team_3);
    Widget& markers = Shown<Widget>("_battleAlertRoot");
    const Vec2 reach = markers.Size() / 2.0f - Vec2(32, 43);
    // Follows one banner from frame to frame until it can no longer be found, and gives up after
    // ten seconds. The banner must already be showing, or the run ends at its first look.
    const auto followBanner = [&](std::string_view name) {
        std::set<std::string> faults;
        float height = 0;
        // Where the markers stood at the band's last height: as the banner slides across, they stay put.
        std::optional<float> lastHeight;
        std::map<std::string_view, Vec2> stood;
        const bool isGone = _driver.RunUntil(
            [&] {
                Node* banner = Drive::Driver::FindShown(name);
                if (!banner)
                    return true;
                const Rect band = banner->Get<Widget>().ScreenRect();
                // The middle of the band is turned into the coordinates of the markers' root,
                // since the offsets asked for are measured there.
                height = markers.ScreenToLocal(band.Center()).y;
                // One marker is asked for at the left edge and one at the right, both at the
                // banner's own height, where they would be covered if they did not give way.
                Message::Send(UpdateMapCenterPosMsg{.IsActive = true, .ScreenPos = {-reach.x, height}});
                Message::Send(UpdateTeamCharacterMsg{.PlayerID = 101,
                                                     .CharacterID = eCharacterID::Hanjo,
                                                     .ScreenPos = {reach.x, height},
                                                     .IsAlive = true});
                // Markers may move when the banner's height changes. They are held to their places
                // only between two frames whose heights differ by less than half a unit, so that a
                // sideways slide is what gets tested.
                const bool isLevel = lastHeight && std::abs(*lastHeight - height) < 0.5f;
                for (const std::string_view marker : {"_centerAlert", "_markerTemplate"}) {
                    Widget& shown = Shown<Widget>(marker);
                    if (shown.ScreenRect().Overlaps(band))
                        faults.insert(fmt::format("{} lies over {}", marker, name));
                    if (isLevel && glm::distance(stood[marker], shown.Offset()) > 0.5f)
                        faults.insert(fmt::format("{} moves along with {}", marker, name));
                    // Kept for the next frame, which compares its own offset with this one.
                    stood[marker] = shown.Offset();
                }
                lastHeight = height;
                return false;
            },
            10);
        EXPECT_TRUE(isGone) << name;
        EXPECT_THAT(faults, testing::IsEmpty());
        // Asked again at the last height of the banner, the marker must now stand exactly there,
        // so the space was given back.
        Message::Send(UpdateMapCenterPosMsg{.IsActive = true, .ScreenPos = {-reach.x, height}});
        EXPECT_EQ(Shown<Widget>("_centerAlert").Offset(), Vec2(-reach.x, height)) << name;
    };
    Play("until _gameStartDirection");
    followBanner("_gameStartDirection");
    Message::Send(ShowEventKillLogMsg{.KillInfo = {.killID = "First", .killCnt = 1}});
    followBanner("_multiKillLog");
}

TEST_F(BattleScreenTest, TeamMatesMarkedAtOnePlaceStandSideBySideAndStayPut)
{
    Start(eGameMode::Team_3);
    const Vec2 reach = Shown<Widget>("_battleAlertRoot").Size() / 2.0f - Vec2(32, 43);
    std::vector<Vec2> placed;
    // The same request is repeated over three frames, as markers that made way for each other anew
    // each time could swap or drift.
    for (int frame = 0; frame < 3; ++frame) {
        for (int playerID : {101, 102, 103})
            Message::Send(UpdateTeamCharacterMsg{
                .PlayerID = playerID, .CharacterID = eCharacterID::Hanjo, .ScreenPos = {-reach.x, 0}, .IsAlive = true});
        _driver.Step();
        std::vector<Vec2> now;
        now.reserve(3);
        for (int marker = 0; marker < 3; ++marker)
            now.push_back(Shown<Widget>(fmt::format("_markerTemplate[{}]", marker)).Offset());
        // There is nothing to compare in the first frame; the later ones must give the same three
        // offsets.
        if (!placed.empty())
            EXPECT_EQ(now, placed);
        placed = now;
    }
    // The first marker gets the very place asked for. The others stay on the same edge and move
    // along it, and the loop checks each pair once for overlap.
    EXPECT_EQ(placed[0], Vec2(-reach.x, 0));
    for (int marker = 0; marker < 3; ++marker) {
        const Rect rect = Shown<Widget>(fmt::format("_markerTemplate[{}]", marker)).ScreenRect();
        EXPECT_FLOAT_EQ(placed[marker].x, -reach.x);
        for (int other = marker + 1; other < 3; ++other)
            EXPECT_TRUE(
                rect.Intersection(Shown<Widget>(fmt::format("_markerTemplate[{}]", other)).ScreenRect()).IsEmpty())
                << marker << " and " << other;
    }
}

TEST_F(BattleScreenTest, ThePotionButtonRecoversOnlyWhilePotionsRemain)
{
    Start(eGameMode::BattleRoyal);
    // With one potion left the button comes back after its cooldown; with none left the cooldown
    // runs as usual but the button stays off.
    for (int left : {1, 0}) {
        Message::Send(PotionCooldownMsg{.Cooldown = 1, .PotionCnt = left});
        _driver.Wait(0.5);
        EXPECT_FALSE(Shown<Button>("_potionBtn").IsInteractable());
        // Half of the one second has passed, so the picture is half filled. The margin of 0.05
        // allows for the length of a frame.
        EXPECT_NEAR(Shown<Graphic>("_potionCooltimeImg").FillAmount(), 0.5, 0.05);
        // 0.5 + 0.6 = 1.1 seconds, just past the end of the cooldown.
        _driver.Wait(0.6);
        EXPECT_EQ(Shown<Button>("_potionBtn").IsInteractable(), left > 0);
    }
}

TEST_F(BattleScreenTest, TheSkillKeysAskOnceInEitherModeAndCooldownsCanBeShortened)
{
    for (int mode : {0, 1}) {
        if (mode == 0) {
            Start(eGameMode::BattleRoyal);
        } else {
            _series.Leave();
            // The mode is written between two matches, after the first has been left, so that the
            // next match starts with it.
            Preferences::SetInt(Constants::PREFS_SKILL_USE_MODE, mode);
            _series.Start(eGameMode::BattleRoyal);
            Play("until-gone _fadeMainImg\nuntil-gone _gameStartDirection");
        }
        EXPECT_EQ(IsShown("_swipeBtn"), mode == 1);
        // The inboxes are made anew for each mode, so the keys of the first mode are not counted
        // in the second.
        Inbox<ClickDoubleTabMsg> doubleTaps;
        Inbox<ClickSwipeMsg> swipes;
        // Each key must send its request exactly once in both modes, whether or not the swipe
        // button is on the screen.
        Play("key Q\nwait 0.1\nkey E\nwait 0.1");
        EXPECT_EQ(doubleTaps.Records.size(), 1);
        EXPECT_EQ(swipes.Records.size(), 1);
    }

    // After half a second 4.5 of the 5 seconds remain, and the text rounds up to 5.
    Message::Send(SkillCooldownEnterMsg{.ButtonID = eNetworkButtonID::Swipe, .Cooldown = 5});
    Play("wait 0.5\nexpect _swipeBtn/_cooldownTxt 5");
    // A recovery takes time off instead of starting a new cooldown: 4.5 - 2 = 2.5, and 0.1 later
    // 2.4 remain, shown as 3. The text must then be gone within 2.6 seconds.
    Message::Send(SkillCooldownEnterMsg{.ButtonID = eNetworkButtonID::Swipe, .Cooldown = 2, .IsRecovery = true});
    Play("wait 0.1\nexpect _swipeDisplay/_cooldownTxt 3\nuntil-gone _swipeBtn/_cooldownTxt 2.6");
}

TEST_F(BattleScreenTest, AnAttackerIsPointedOutAgainOnlyOnceItHasLeftTheQueue)
{
    Start(eGameMode::BattleRoyal);
    Indicator& indicator = *Fighter::Hero()->GetNode().FindInTree<Indicator>();
    // Show returns nothing that is used here, so a new pointer is recognised by the number of
    // components in the scene growing across the call.
    const auto isPointedOut = [&indicator](int attackerID) {
        const auto shownParts = [] { return Node::Root().FindAllInTree<Component>().size(); };
        const std::size_t before = shownParts();
        indicator.Show(attackerID, Vec3(0), Vec3(0));
        return shownParts() > before;
    };
    // The order matters: 3 is pointed out first and so is the first to leave the queue.
    EXPECT_TRUE(isPointedOut(3) && isPointedOut(7));
    EXPECT_FALSE(isPointedOut(3));
    // After 1.6 seconds 3 has left the queue and can be pointed out again, while 7, which came at
    // the same moment, is still held. They leave one after the other, not together.
    _driver.Wait(1.6);
    EXPECT_TRUE(isPointedOut(3));
    EXPECT_FALSE(isPointedOut(7));
}

TEST_F(BattleScreenTest, DamageNumbersAreMadeOnlyWhenAllAreRunning)
{
    Start(eGameMode::BattleRoyal);
    CharacterHUD& hud = *Fighter::Hero()->GetNode().FindInTree<CharacterHUD>();
    const auto count = [&hud](eSearch search) { return hud.GetNode().FindAllInTree<DamageText>(search).size(); };
    // The second volley comes when the numbers of the first are hidden again, so it has to use
    // those instead of making new ones.
    for (int volley = 0; volley < 2; ++volley) {
        for (int hit = 0; hit < 25; ++hit)
            hud.ShowDamageText(eDamageType::Default, hit, true);
        // The numbers all show at 0.4 seconds and have all gone at 0.6.
        _driver.Wait(0.4);
        EXPECT_EQ(count(eSearch::Shown), 25);
        _driver.Wait(0.2);
        EXPECT_EQ(count(eSearch::Shown), 0);
    }
    EXPECT_EQ(count(eSearch::IncludeHidden), 25 + 1); // and the pattern that they are copied from
}

// The crowd is one stranger's display, carried about beside the standing hero.
TEST_F(BattleScreenTest, DisplaysThatOverlapSinkToBareBarsSaveThePlayersOwnWhichIsDrawnOnTop)
{
    Start(eGameMode::Team_5);
    NetworkCharacter& hero = *Fighter::Hero();
    CharacterHUD& own = *hero.GetNode().FindInTree<CharacterHUD>();
    // The other displays are switched off, so that the stranger made below is the only one that
    // can overlap the player's.
    for (CharacterHUD* hud : Node::Root().FindAllInTree<CharacterHUD>())
        hud->GetNode().SetActive(hud == &own);
    Node& carrier = Node::Create("Carrier");
    // The display hangs under a bare node, so moving that node is enough to bring it near the hero
    // or take it away.
    CharacterHUD& stranger = Instantiate("Prefabs/Displays/CharacterHUD", {.Parent = &carrier}).Get<CharacterHUD>();
    stranger.Init("Stranger", 0, 100, false, false);
    // The higher canvas order is what draws the player's display on top where the two overlap.
    EXPECT_GT(own.GetNode().Get<Canvas>().Order(), stranger.GetNode().Get<Canvas>().Order());

    // The words of a whole display read at least at the screens' smallest size, 32 units, from the battle camera.
    const auto shownSize = [](CharacterHUD& hud, std::string_view name) {
        const Widget& text = hud.GetNode().FindNode(name)->Get<Widget>();
        return hud.GetNode().Get<Canvas>().ScaleFactor() * text.GetNode().Get<Text>().FontSize();
    };
    const Widget& name = stranger.GetNode().FindNode("_playerNameTxt")->Get<Widget>();
    const Widget& number = stranger.GetNode().FindNode("_hpTxt")->Get<Widget>();
    // The displays overlap, part and overlap again, so both the sinking and the way back are seen.
    for (const float apart : {0.3f, 8.0f, 0.3f}) {
        carrier.SetPosition(hero.GetNode().Position() + Axis::Right * apart);
        // While a sinking name fades it still takes its room, so that no other display moves in over it.
        for (int frame = 0; frame < 3; ++frame) {
            _driver.Step();
            // The two areas are the bar and the name. The name's area must stay in the list while
            // any of the name can still be seen.
            if (name.Opacity() > 0)
                EXPECT_EQ(stranger.ShownAreas().size(), 2) << apart << ", frame " << frame;
        }
        _driver.Wait(0.3);
        const bool isApart = apart > 1;
        // By now the fade is over: the stranger's name and number are either fully there or fully
        // gone, depending on the distance, while the player's own name stays in both cases.
        EXPECT_EQ(stranger.ShowsName(), isApart) << apart;
        EXPECT_EQ(name.Opacity(), isApart ? 1 : 0) << apart;
        EXPECT_EQ(number.Opacity(), isApart ? 1 : 0) << apart;
        EXPECT_TRUE(own.ShowsName());
        for (CharacterHUD* hud : {&own, &stranger})
            for (const std::string_view words : {"_playerNameTxt", "_hpTxt"})
                if (hud == &own || isApart)
                    EXPECT_GE(shownSize(*hud, words), 32 - 0.01f) << words << " " << apart;
        // The number also has an upper bound: under 99 in a whole display and under 24 in a sunken
        // one, so it shrinks along with the bar.
        EXPECT_LT(shownSize(stranger, "_hpTxt"), isApart ? 99 : 24) << apart;
    }
}

// The banners keep clear of the player's own figure, display and the numbers springing up over it, all the while they
// show, at the three shapes of screen: the start banner as the match begins, and the kill banner as the player stands
// and when the player stands high, as the camera catches up after a jump to a crowd, beside a kill row and boxes.
class BannerTest : public BattleScreenTest, public testing::WithParamInterface<std::string> {
protected:
    // The screen size comes from the test's parameter, and the seed is fixed so that each run
    // begins alike.
    BannerTest() : BattleScreenTest(fmt::format("--size {} --seed 7", GetParam())) {}

    // With room on neither side of the player, only of the stick and the buttons. The pieces named stay in sight.
    void ExpectClearWhile(std::string_view banner, std::string_view when, std::string_view screenName = "GameUI",
                          bool hasRoom = true, std::initializer_list<std::string_view> pieces = {})
    {
        // The display is looked up once, before the frames run; the predicate below then asks it
        // for its areas anew in each frame.
        CharacterHUD& own = *Fighter::Hero()->GetNode().FindInTree<CharacterHUD>();
        std::set<std::string> faults;
        int frame = 0;
        const bool isGone = _driver.RunUntil(
            [&] {
                // A new number springs up every sixth frame, so some are in the air all the while.
                // The counter has already gone up when the kind is chosen: it reads 1, 7, 13, 19,
                // of which 1 and 13 leave 1 when divided by 12 and are critical, so the kinds
                // alternate.
                if (frame++ % 6 == 0)
                    own.ShowDamageText(frame % 12 == 1 ? eDamageType::Critical : eDamageType::Default, 100 + frame,
                                       true);
                Node* shown = Drive::Driver::FindShown(banner);
                // In the first frame the banner may not be up yet, so its absence ends the run
                // only from the second frame on.
                if (!shown)
                    return frame > 1;
                const Rect drawn = shown->Get<Widget>().ScreenRect();
                const Rect screen = Drive::Driver::RequireShown(screenName).Get<Widget>().ScreenRect();
                for (Widget* piece : HudPiece::AllOf(*Drive::Driver::FindShown(screenName))) {
                    // Left out are the banner itself, pieces that are hidden and pieces whose
                    // centre is in the upper half of the screen. What remains are the controls at
                    // the bottom.
                    if (&piece->GetNode() == shown || !piece->GetNode().IsShown() ||
                        piece->ScreenRect().Center().y < screen.Center().y)
                        continue;
                    // Against the controls the banner's shown parts are compared one by one, so
                    // the empty room between them does not count as covering.
                    for (Widget* part : shown->Get<Widget>().ShownChildren())
                        if (part->ScreenRect().Overlaps(piece->ScreenRect()))
                            faults.insert(fmt::format("it lies over {}", piece->GetNode().Name()));
                }
                // The pieces named by the caller have to be in sight as well as uncovered, so
                // hiding a kill row to make room for the banner counts as a fault.
                for (const std::string_view piece : pieces) {
                    Node* kept = Drive::Driver::FindShown(piece);
                    if (!kept)
                        faults.insert(fmt::format("{} is held out of sight", piece));
                    else if (kept->Get<Widget>().ScreenRect().Overlaps(drawn))
                        faults.insert(fmt::format("it lies over {}", piece));
                }
                // Without room beside the player, the checks on the figure, display and numbers
                // are left out; those on the controls and the named pieces above have been made
                // already.
                if (!hasRoom)
                    return false;
                if (own.FigureArea().Overlaps(drawn))
                    faults.insert("it lies over the player's figure");
                for (const Rect& part : own.ShownAreas())
                    if (part.Overlaps(drawn))
                        faults.insert("it lies over the player's display");
                for (DamageText* number : own.GetNode().FindAllInTree<DamageText>(eSearch::Shown))
                    if (number->GetWidget().ScreenRect().Overlaps(drawn))
                        faults.insert("it lies over the player's numbers");
                return false;
            },
            10);
        EXPECT_TRUE(isGone) << banner << " " << when;
        EXPECT_THAT(faults, testing::IsEmpty()) << banner << " " << when << ", " << frame << " frames";
    }
};

TEST_P(BannerTest, BannersLeaveThePlayersOwnFigureDisplayAndNumbersInSight)
{
    Play("include steps/first-lobby.steps");
    _series.Start(eGameMode::BattleRoyal);
    // The fixture's Start is not used, because it would wait out the very banner that is watched
    // first.
    Play("until _gameStartDirection\nuntil-gone _fadeMainImg");
    ExpectClearWhile("_gameStartDirection", "as the match begins");
    // The bots are stopped only now, after the start banner, so that the kill banner is seen with
    // the player standing alone.
    for (NetworkCharacter* character : NimbraLauncher::Runner()->FindAll<NetworkCharacter>())
        character->SetEnabled(character->IsMine());

    Message::Send(ShowEventKillLogMsg{.KillInfo = {.killID = "First", .killCnt = 1}});
    ExpectClearWhile("_multiKillLog", "standing");

    // The boxes and one kill row take up room at the top, and the banner in the crowd must leave
    // the first of each in sight.
    for (const int box : {Constants::NORMALBOX_CODE, Constants::HIGHCLASS_BOX_CODE, Constants::Lv1_DIABOX_CODE})
        Message::Send(SetBoxTextMsg{.ItemCode = box, .Cnt = 1});
    Shown<KillLogList>("killLogFolder").Add({.AttackerName = "Attacker", .VictimName = "Victim"});
    // The bots are needed again for the crowd.
    for (NetworkCharacter* character : NimbraLauncher::Runner()->FindAll<NetworkCharacter>())
        character->SetEnabled(true);
    Play("toughen\ncrowd 8");
    Message::Send(ShowEventKillLogMsg{.KillInfo = {.killID = "First", .killCnt = 1}});
    ExpectClearWhile("_multiKillLog", "in a crowd it has jumped to", "GameUI", true,
                     {"killLogFolder/_killLogTemplate[0]", "_rewardPanel/_template[0]"});

    // Turned, there may be room on neither side of the player: the banner never covers the stick or the buttons.
    Play("rotate\nwait 1");
    Message::Send(ShowEventKillLogMsg{.KillInfo = {.killID = "First", .killCnt = 1}});
    // On the turned screen only the controls are checked, for the reason given at
    // ExpectClearWhile's last flag: there may be no free room around the player.
    ExpectClearWhile("_multiKillLog", "turned", "GameUI", false);
}

// Kills at the boxes, with a full kill feed above and the boxes beside it, leave the kill banner no room over the
// player at 3:4: it stays over the stick and the buttons.
TEST_P(BannerTest, AKillBannerWithNoRoomOverThePlayerStaysOverTheControls)
{
    Play("include steps/first-lobby.steps\nchoose-mode BattleRoyal\ninclude steps/battle.steps");
    // Here the rows and lines come from real boxes and kills instead of messages, and the banner
    // is the one those kills bring up.
    Play("toughen\ntake-box\ntake-box\ntake-box\ntake-box\nslay 4");
    ExpectClearWhile("_multiKillLog", "after kills at the boxes", "GameUI", false);
}

TEST_P(BannerTest, TheWaveBannerLeavesThePlayerInSight)
{
    Start(eGameMode::Survival);
    // The match's own first wave brings a banner too. It has to be gone, so that the one followed
    // below belongs to wave 5.
    Play("until-gone _fxWaveDefault 5");
    Message::Send(SetWaveTxtMsg{.CurWave = 5});
    // The wave banner is measured against SurvivalUI instead of the default screen, and the wave
    // count must stay readable beside it.
    ExpectClearWhile("_fxWaveDefault", "as a wave comes", "SurvivalUI", true, {"_currWaveTxt"});
    // Far up the screen, as the camera catches up after a jump, it may not rise over the wave count.
    Play("until-gone _fxWaveDefault 5");
    NetworkCharacter& hero = *Fighter::Hero();
    // The jump is made just before the message, so the banner appears while the camera is still
    // catching up and the player stands high on the screen.
    hero.CharacterTeleport(hero.GetNode().Position() + Axis::Forward * 6.0f);
    Message::Send(SetWaveTxtMsg{.CurWave = 6});
    ExpectClearWhile("_fxWaveDefault", "after a jump", "SurvivalUI", true, {"_currWaveTxt"});
}

INSTANTIATE_TEST_SUITE_P(Screens, BannerTest, testing::Values("768x1024", "540x960", "1080x2400"),
                         [](const auto& info) { return info.param; });

// Where the bars, names and numbers of the displays on the screen lie, at one frame.
struct Crowd {
    // What one character has on the screen: the bar and perhaps the name in Display, with the bar
    // always first, its damage numbers, and the body's rectangle.
    struct Member {
        CharacterHUD* Hud;
        std::vector<Rect> Display;
        std::vector<Rect> Numbers;
        Rect Figure;
    };
    std::vector<Member> Members;

    static Crowd Now()
    {
        Crowd crowd;
        const Rect screen{Vec2(0), Screen::Size()};
        for (CharacterHUD* hud : Node::Root().FindAllInTree<CharacterHUD>(eSearch::Shown)) {
            std::vector<Rect> display = hud->ShownAreas();
            // The first area is the bar. A display with no areas, or whose bar is off the screen,
            // is left out, as nothing it does can be seen there.
            if (display.empty() || !display.front().Overlaps(screen))
                continue;
            // The bar, and the name for as long as any of it can be seen.
            display.resize(1);
            Text& name = hud->GetNode().FindNode("_playerNameTxt")->Get<Text>();
            // The name is measured by its visible words, not by the whole text box, which could be
            // wider, and it counts until it has faded out fully.
            if (name.GetWidget().Opacity() > 0)
                display.push_back(name.ShownWordsRect());
            Member& member = crowd.Members.emplace_back(hud, display, std::vector<Rect>{}, hud->FigureArea());
            for (DamageText* number : hud->GetNode().FindAllInTree<DamageText>(eSearch::Shown))
                member.Numbers.push_back(number->GetWidget().ScreenRect());
        }
        return crowd;
    }

    // What lies over what, in words; nothing when every display and number stands clear.
    std::vector<std::string> Faults(const CharacterHUD& own) const
    {
        std::vector<std::string> faults;
        // True when any rectangle of one list overlaps any of the other; with an empty list on
        // either side it is false.
        const auto meets = [](std::span<const Rect> some, std::span<const Rect> others) {
            return std::ranges::any_of(some, [others](const Rect& one) {
                return std::ranges::any_of(others, [&one](const Rect& other) { return one.Overlaps(other); });
            });
        };
        for (std::size_t i = 0; i < Members.size(); ++i) {
            const Member& one = Members[i];
            const Rect bar = one.Display.front();
            // The bar must share some width with the figure, and its lower edge may not lie below
            // the figure's. Screen y grows downwards, so a larger Max.y means lower.
            if (bar.Max.x < one.Figure.Min.x || bar.Min.x > one.Figure.Max.x || bar.Max.y > one.Figure.Max.y)
                faults.push_back(fmt::format("the bar {} is not over its figure", i));
            // Both orders of a pair are visited because a number of one over the display of the
            // other is not the same as the reverse. Two displays overlap both ways at once, so j >
            // i reports that once.
            for (std::size_t j = 0; j < Members.size(); ++j) {
                const Member& other = Members[j];
                if (j == i)
                    continue;
                if (j > i && meets(one.Display, other.Display))
                    faults.push_back(fmt::format("displays {} and {} overlap", i, j));
                if (meets(one.Numbers, other.Display))
                    faults.push_back(fmt::format("a number of {} lies over display {}", i, j));
                // Numbers may cross the figures of other characters; only the player's own figure
                // must stay clear of them.
                if (other.Hud == &own && meets(one.Numbers, std::span(&other.Figure, 1)))
                    faults.push_back(fmt::format("a number of {} lies over the player's figure", i));
            }
        }
        // Each number is compared with those already gathered and then joins them, so every pair
        // is looked at once, including two numbers of the same character.
        std::vector<Rect> numbers;
        for (std::size_t i = 0; i < Members.size(); ++i)
            for (const Rect& number : Members[i].Numbers) {
                if (meets(numbers, std::span(&number, 1)))
                    faults.push_back(fmt::format("a number of {} lies over another number", i));
                numbers.push_back(number);
            }
        return faults;
    }
};

// Fighters round a box at the three shapes of screen: at the Total War spawn and in a crowd of eight hitting each
// other, every bar stands clear of every other over its own figure, and no number lies over another number, another
// character's display or the player's own figure.
class CrowdTest : public BattleScreenTest, public testing::WithParamInterface<std::string> {
protected:
    CrowdTest() : BattleScreenTest(fmt::format("--size {}", GetParam())) {}

    void ExpectClearFor(double seconds)
    {
        CharacterHUD& own = *Fighter::Hero()->GetNode().FindInTree<CharacterHUD>();
        std::set<std::string> faults;
        int frames = 0;
        // One step lets the numbers that were just made take their places before the first look.
        _driver.Step();
        _driver.RunUntil(
            [&] {
                for (std::string& fault : Crowd::Now().Faults(own))
                    faults.insert(std::move(fault));
                ++frames;
                // The predicate never ends the run, so the whole time is sampled and the result of
                // RunUntil has no meaning here.
                return false;
            },
            seconds);
        EXPECT_THAT(faults, testing::IsEmpty()) << frames << " frames";
    }

    // Three hits for each display in sight, the third critical. In round 2 the amounts are 200,
    // 201 and 202.
    static void HitEveryone(int round)
    {
        for (CharacterHUD* hud : Node::Root().FindAllInTree<CharacterHUD>(eSearch::Shown))
            for (int hit = 0; hit < 3; ++hit)
                hud->ShowDamageText(hit == 2 ? eDamageType::Critical : eDamageType::Default, 100 * round + hit, false);
    }
};

TEST_P(CrowdTest, BarsStandApartOverTheirFiguresAndNumbersKeepOffOthersDisplays)
{
    // The team mode puts the fighters close together at the start, so they are checked where they
    // stand, without moving anyone.
    Start(eGameMode::Team_5);
    HitEveryone(0);
    ExpectClearFor(0.5);

    // The first match has to be left before another is entered. The lobby steps are not played
    // again, so Enter is called and not Start.
    _series.Leave();
    Enter(eGameMode::BattleRoyal);
    Play("toughen\ncrowd 8\nwait 0.3");
    // A round lasts about a quarter of a second, less than a number stays in sight, so the numbers
    // of one round are still up when the next ones come.
    for (int round = 1; round < 5; ++round) {
        HitEveryone(round);
        _driver.Wait(0.05);
        ExpectClearFor(0.2);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, CrowdTest, testing::Values("768x1024", "540x960", "1080x2400"),
                         [](const auto& info) { return info.param; });

// A frame rate, and how long the frame lasts in which the battle scene has been entered and the curtain is to rise:
// on a busy device that frame is a long one.
struct CurtainPace {
    // The rate at which the frames run apart from the single long one.
    int FrameRate;
    // Zero stands for no long frame at all.
    double EnteringSeconds;
};

// Going into a team match the curtain is the team's card: drawn over the popups still open, never seen through, and
// standing whole and still for most of its time, at the game's slowest frame rate and its fastest, and after a long
// frame of loading.
class TeamCurtainTest : public BattleScreenTest, public testing::WithParamInterface<CurtainPace> {};

TEST_P(TeamCurtainTest, TheTeamsCardStandsWholeAndUncoveredForMostOfTheCurtainsTime)
{
    Play("include steps/first-lobby.steps\nchoose-mode Team_5\ntap _gameStartBtn\nuntil MatchingPopup");
    const auto [frameRate, enteringSeconds] = GetParam();
    // Set before the first frame is watched, so that the curtain falls at the rate under test.
    Engine::SetTargetFrameRate(frameRate);
    const auto orderOf = [](const Node& node) { return node.FindInParents<Canvas>()->Order(); };

    // Seconds from the curtain's first frame to its last, when the card was first and last whole, and in how many
    // stretches it was.
    double shownSeconds = 0;
    // Left empty until the card has been whole once, so that a card which was never whole is told
    // apart from one that was whole at time zero.
    std::optional<double> firstWhole, lastWhole;
    double wholeSeconds = 0;
    int shownFrames = 0;
    int wholeFrames = 0;
    int stretches = 0;
    bool wasWhole = false;
    bool hasEntered = false;
    const bool isLifted = _driver.RunUntil(
        [&] {
            Node* curtain = Drive::Driver::FindShown("_fadeMainImg");
            if (!curtain)
                return shownSeconds > 0;
            shownSeconds += Engine::DeltaTime();
            ++shownFrames;
            // True in one frame only, the first in which the battle screen shows under the
            // curtain; hasEntered keeps it from coming true again.
            const bool isEntering = enteringSeconds > 0 && IsShown("GameUI") && !hasEntered;
            hasEntered = hasEntered || isEntering;
            // A rate of 1 / 0.25 = 4 makes the next frame a quarter of a second long. The frame
            // after that goes back to the normal rate.
            Engine::SetTargetFrameRate(isEntering ? static_cast<int>(1 / enteringSeconds) : frameRate);
            const Widget& sheet = curtain->Get<Widget>();
            // Whole means that the team's panel is shown and the sheet has full opacity and stands
            // at its own place, neither fading nor sliding.
            bool isWhole = IsShown("_teamPanel") && sheet.Opacity() == 1 && sheet.Offset() == Vec2(0);
            for (const APopup* popup : Node::Root().FindAllInTree<APopup>())
                if (orderOf(popup->GetNode()) >= orderOf(*curtain)) {
                    ADD_FAILURE() << popup->GetNode().Name() << " lies over the curtain";
                    isWhole = false;
                }
            // Adds one when the card turns whole after not being so. A flicker in the middle would
            // give two stretches instead of one.
            stretches += isWhole && !wasWhole;
            wasWhole = isWhole;
            if (!isWhole)
                return false;
            // The first time is kept once it has a value, while the last time is overwritten in
            // each whole frame.
            firstWhole = firstWhole.value_or(shownSeconds);
            lastWhole = shownSeconds;
            wholeSeconds += Engine::DeltaTime();
            ++wholeFrames;
            return false;
        },
        60);
    // firstWhole and lastWhole are read below without another check, so the test must stop here if
    // the card was never whole.
    ASSERT_TRUE(isLifted && firstWhole);
    // The measured times and frame counts go into the test report, so they can be read even when
    // the test passes.
    RecordProperty("curtain_ms", static_cast<int>(shownSeconds * 1000));
    RecordProperty("card_whole_ms", static_cast<int>(wholeSeconds * 1000));
    RecordProperty("curtain_frames", shownFrames);
    RecordProperty("card_whole_frames", wholeFrames);

    EXPECT_GE(shownSeconds, 2 * SceneManager::FadeSeconds - Engine::TimeTolerance) << "a fall and a rise";
    EXPECT_EQ(stretches, 1);
    // The frames are weighed by their length, so the long frame counts with its full quarter of a
    // second.
    EXPECT_GT(wholeSeconds, 0.6 * shownSeconds);
    EXPECT_LE(*firstWhole, 0.25) << "settled early in the fall";
    EXPECT_LE(shownSeconds - *lastWhole, 0.25) << "left late in the rise";
    EXPECT_TRUE(IsShown("GameUI"));
}

INSTANTIATE_TEST_SUITE_P(Paces, TeamCurtainTest,
                         testing::Values(CurtainPace{30, 0}, CurtainPace{60, 0}, CurtainPace{30, 0.25}));

TEST_F(BattleScreenTest, EveryEnemyOffTheScreenHasAMarkerAtItsEdge)
{
    Start(eGameMode::Survival);
    _driver.Wait(1);
    // Removes the markers of the match's own enemies, so that the indices below count only the
    // targets registered here.
    Message::Send(ClearMarkerMsg{});
    Node& left = Node::Create("Left");
    Node& right = Node::Create("Right");
    Node& alsoLeft = Node::Create("AlsoLeft");
    // Thirty units to either side is beyond the edge of the screen, while the hero stands on it.
    left.SetPosition(Fighter::Hero()->Position() - Axis::Right * 30.0f);
    right.SetPosition(Fighter::Hero()->Position() + Axis::Right * 30.0f);
    alsoLeft.SetPosition(left.Position());
    for (Node* target : {&left, &right, &Fighter::Hero()->GetNode(), &alsoLeft})
        Message::Send(RegisterMarkerMsg{.Target = target});
    _driver.Step();
    // The layout is 1080 units wide, so an edge is 540 from the centre, and markers stay 32 inside
    // it: -508 and 508.
    EXPECT_EQ(Shown<Widget>("_markerTemplate[0]").Offset().x, -540 + 32);
    EXPECT_EQ(Shown<Widget>("_markerTemplate[1]").Offset().x, 540 - 32);
    // A crowd's arrows pile up where it is.
    EXPECT_EQ(Shown<Widget>("_markerTemplate[2]").Offset(), Shown<Widget>("_markerTemplate[0]").Offset());
    // Four targets are registered but three markers show, as the hero is in sight and needs none.
    EXPECT_FALSE(IsShown("_markerTemplate[3]"));

    Message::Send(RemoveMarkerMsg{.Transform = &left});
    Play("rotate\nwait 0.2");
    // With the first target removed, the marker on the right is the first one shown. The turned
    // layout is 1920 wide, so it stands at 960 - 32 = 928.
    EXPECT_EQ(Shown<Widget>("_markerTemplate").Offset().x, 960 - 32);
}

TEST_F(BattleScreenTest, EveryFifthWaveIsOrangeEveryTenthRedAndTheWaveWaitsForTheBanner)
{
    Start(eGameMode::Survival);
    // The first wave's own banner comes first.
    Play("until _fxWaveDefault 10\nuntil-gone _fxWaveDefault 3");

    const struct {
        int Wave;
        Color Colour;
        bool IsFifth;
        // Wave 10 is also a multiple of five, but it gets the red look alone, so IsFifth is false
        // for it.
        bool IsTenth;
    } cases[] = {{5, {1, 0.5f, 0}, true, false}, {10, Colors::Red, false, true}, {7, Colors::White, false, false}};
    for (const auto& [wave, colour, isFifth, isTenth] : cases) {
        // Made before the message is sent and anew for each wave, so it holds the completions of
        // that wave's banner only.
        Inbox<WaitDirectionCompleteMsg> done;
        Message::Send(SetWaveTxtMsg{.CurWave = wave});
        _driver.Step();
        const std::string text = fmt::format("WAVE {}", wave);
        EXPECT_EQ(Shown<Text>("_currWaveTxt").GetText(), text);
        EXPECT_EQ(Shown<Text>("_directionWaveTxt").GetText(), text);
        EXPECT_TRUE(Shown<Text>("_directionWaveTxt").GetColor() == colour) << wave;
        EXPECT_EQ(IsShown("_fxWave5"), isFifth) << wave;
        EXPECT_EQ(IsShown("_fxWave10"), isTenth) << wave;

        // The completion comes about two seconds after the message: none has arrived at 1.9 and
        // exactly one at 2.1, by which time the banner has gone as well.
        _driver.Wait(1.9);
        EXPECT_TRUE(done.Records.empty()) << wave;
        _driver.Wait(0.2);
        EXPECT_EQ(done.Records.size(), 1);
        EXPECT_FALSE(IsShown("_fxWaveDefault"));
    }
}

TEST_F(BattleScreenTest, TheResultNamesTheKillerAndRanksOnlyTheFallen)
{
    Start(eGameMode::BattleRoyal);
    // Two fighters fall before the hero does, which settles the ranks expected further down.
    Play("slay 2");
    Message::Send(SetBoxTextMsg{.ItemCode = 1, .Cnt = 1});
    // The second message carries the new total for the same item, so the line reads 2 and not 3.
    Message::Send(SetBoxTextMsg{.ItemCode = 1, .Cnt = 2});
    Play("expect _rewardPanel/_countTxt \"x 2\"");

    const NetworkCharacter& killer = *Fighter::EnemiesOf(*Fighter::Hero()).front();
    // The name is copied before the blow, so the comparison does not depend on the killer's state
    // once the match has ended.
    const std::string name = killer.PlayerName;
    // The damage is far more than the hero's health, so one hit from this chosen attacker ends the
    // match for the player.
    Fighter::Hero()->rpcAttackHit(killer.PlayerID, killer.Hero(), killer.Weapon(), 999'999, false, Vec3(0));
    // Ranks are given from the bottom: the first two to fall hold 12 and 11, and the hero, falling
    // third, gets 10.
    Play("until ResultPopup\nexpect _rankingTxt 10\nuntil _loseGo");
    EXPECT_EQ(PictureOf("_rankingImg"), "img_ranking_4");
    EXPECT_EQ(Shown<Text>("_attackerNameTxt").GetText(), name);
    EXPECT_TRUE(IsShown("_rewardMiddle/_itemImg[4]"));

    // The rewards go on arriving behind the other page.
    Play("tap _showResultBtn\nwait 2.5\nexpect _rankingTxt[2] 12");
    // The list ends after its third row, which is rank 12, because fighters who are still standing
    // have no rank yet.
    EXPECT_FALSE(IsShown("_rankingTxt[3]"));
    Play("tap _showResultBtn\nwait 0.1");
    EXPECT_TRUE(IsShown("_rewardGo/_mainImg[1]"));
}

} // namespace
} // namespace Velk::Mobile
