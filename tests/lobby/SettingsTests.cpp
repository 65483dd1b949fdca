/*
 * Checks the popups of the lobby in a running game: settings and sound, the mail link, the
 * notices, the guide with its hints, and how dialogs and toasts share the screen. Scripted steps
 * tap through the popups, and the tests then read the outcome from models, preferences, recorded
 * sound or the rectangles of what is drawn. LobbyPopups starts in the lobby, while the two
 * parameterized fixtures only start the game at a given screen size and leave the way into the
 * lobby to their tests. Loudest serves the sound test alone, turning a recording into one figure
 * in decibels.
 */
#include "core/Message.h"
#include "core/elements/APopup.h"
#include "core/registries/ControllerManager.h"
#include "core/registries/PopupManager.h"
#include "core/registries/SceneManager.h"
#include "core/sound/SoundManager.h"
#include "data/Models.h"
#include "engine/audio/SoundReader.h"
#include "engine/device/Device.h"
#include "engine/device/Preferences.h"
#include "engine/device/Screen.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "engine/video/VideoPlayer.h"
#include "lobby/guide/Messages.h"
#include "lobby/notices/Messages.h"
#include "support/GameTest.h"

class AttendancePopup;
class EventExpPopup;
class TierDirectionPopup;

namespace Velk::Mobile {
namespace {

class LobbyPopups : public GameTest {
protected:
    LobbyPopups() : GameTest("--lang en") { Play("include steps/first-lobby.steps"); }
};

TEST_F(LobbyPopups, SettingsTakeEffectAtOnceAndOutlastARestart)
{
    // Run right after the taps and again after the restart, so that the stored settings face the
    // same checks as the live ones.
    const auto expectChanged = [] {
        const GameSettingData& settings = Models::Game().GameSettingData();
        EXPECT_FALSE(settings.IsBGM || settings.IsViberation || settings.IsPush || settings.IsPersonalAD);
        EXPECT_TRUE(settings.IsEffectSound);
        EXPECT_EQ(SoundManager::PlayingCount(eSoundName::BGM_Intro), 0);
        EXPECT_EQ(Engine::TargetFrameRate(), 45);
        EXPECT_EQ(Preferences::GetInt(Constants::PREFS_SKILL_USE_MODE), 1);
    };
    // SoundEffect is tapped twice and so ends up on again, which shows that a switch works in both
    // directions; the others are tapped once and end up off.
    Play("tap _gameSettingBtn\ntap BGM\ntap Haptic\ntap Push\ntap SoundEffect\ntap SoundEffect");
    Play("tap _midiumTgl\ntap _btnModeTgl\ntap Advert\ntap AdvertSettingPopup/_deniedBtn");
    expectChanged();

    // The limit of 0 leaves no time to wait: both toggles must already show the stored choice when
    // the popup is open.
    Play("restart\ninclude steps/lobby.steps\ntap _gameSettingBtn\nuntil _midiumTgl/_on 0\nuntil _btnModeTgl/_on 0");
    expectChanged();
    Play("tap BGM");
    EXPECT_EQ(SoundManager::PlayingCount(eSoundName::BGM_Intro), 1);
}

// In decibels: the loudest tenth of a second of what was recorded.
float Loudest(const Path& wav)
{
    SoundReader reader = *SoundReader::Open(wav);
    // The samples of the channels are interleaved, so a window holds a tenth of a second of all of
    // them: at 48000 Hz in stereo, 4800 * 2 = 9600 samples.
    const std::size_t window = reader.SampleRate() / 10 * reader.Channels();
    const std::vector<std::int16_t> samples = reader.Read(reader.Seconds());
    double loudest = 0;
    // The windows do not overlap, and a rest shorter than a window is left out; a recording
    // shorter than one window therefore counts as silence.
    for (std::size_t start = 0; start + window <= samples.size(); start += window) {
        double power = 0;
        // Dividing by 32768 brings a 16-bit sample into the range from -1 to 1.
        for (std::size_t index = start; index < start + window; ++index)
            power += std::pow(samples[index] / 32768.0, 2);
        loudest = std::max(loudest, power / static_cast<double>(window));
    }
    // The mean of squares is a power, hence the factor 10 rather than 20: a steady level of 0.1
    // has the power 0.01 and gives -20 dB. Pure silence gives minus infinity, which passes a check
    // for "below -90".
    return loudest > 0 ? static_cast<float>(10 * std::log10(loudest)) : -std::numeric_limits<float>::infinity();
}

TEST_F(LobbyPopups, MusicAndClicksAreHeardUntilTheirSwitchesTurnThemOff)
{
    const TemporaryFolder folder;
    // Each `record` begins a new file, so each file holds one stage. The music is off for 1.5 s
    // before none.wav begins, and stays off, so what click.wav holds can only come from the taps.
    // start.wav covers the way into the lobby and is not measured.
    Play(fmt::format("record {0}/start.wav\nrestart\ninclude steps/lobby.steps\nrecord {0}/music.wav\nwait 1\n"
                     "tap _gameSettingBtn\ntap BGM\nwait 1.5\nrecord {0}/none.wav\nwait 0.5\n"
                     "record {0}/click.wav\ntap Haptic\nwait 0.5\ntap SoundEffect\nwait 1\n"
                     "record {0}/silenced.wav\ntap Haptic\nwait 0.5\nstop-recording",
                     folder.Get().string()));
    // The limits lie far apart: -35 dB is an average level of about 580 steps of a 16-bit sample,
    // -90 dB of about one.
    EXPECT_GT(Loudest(folder / "music.wav"), -35);
    EXPECT_LT(Loudest(folder / "none.wav"), -90);
    EXPECT_GT(Loudest(folder / "click.wav"), -35);
    EXPECT_LT(Loudest(folder / "silenced.wav"), -90);
}

TEST_F(LobbyPopups, AnAddressOpensOnlyWhenItIsSet)
{
    Play("tap _gameSettingBtn\ntap Enquiry\nexpect AlertPopup \"not available\"\nuntil-gone AlertPopup");
    EXPECT_EQ(Engine::Get<Device>().LastAddress(), "");

    // Set while the popup is open: the next tap must use the new value without a restart.
    const_cast<Settings&>(Engine::GetSettings()).Set("links.support_mail", "help@example.com");
    Play("tap Enquiry");
    // The text is percent-encoded, %20 being a space and %0A a line break. Only the beginning is
    // compared, up to the heading of the UUID.
    EXPECT_THAT(
        Engine::Get<Device>().LastAddress(),
        testing::StartsWith("mailto:help@example.com?subject=Report%20/%20Enquiry&body=%0A%0A%0A%0A________UUID%20"));
}

// The lobby's notices come one at a time, each whole, whatever the order in which they are opened, and none while the
// curtain between scenes is still there.
TEST_F(LobbyPopups, NoticesShowOneAtATimeAndATierIsCelebratedBeforeItCanBeClosed)
{
    // Open brings the notice up directly, without the lobby's own conditions, and Close holds the
    // steps that dismiss it.
    struct Notice {
        const char* Name;
        std::function<void()> Open;
        const char* Close;
    };
    // The orders further down refer to these entries by index. The tier notice has to wait for its
    // button before the tap, as the button appears only after the celebration.
    const std::array<Notice, 3> notices{{
        {"TierDirectionPopup",
         [] {
             Message::Send(InitTierDirectionPopupMsg{.CurrLevel = 4});
             PopupManager::EnterPopup<TierDirectionPopup>();
         },
         "until TierDirectionPopup/_okBtn\ntap TierDirectionPopup/_okBtn"},
        {"EventExpPopup", [] { PopupManager::EnterPopup<EventExpPopup>(); }, "tap EventExpPopup/_closeBtn"},
        {"AttendancePopup", [] { PopupManager::EnterPopup<AttendancePopup>(); }, "tap AttendancePopup/_closeBtn"},
    }};
    // Lists whatever notices are up, so comparing it with a single name also proves that the other
    // two are not.
    const auto shown = [&notices] {
        std::vector<std::string> names;
        for (const Notice& notice : notices)
            if (IsShown(notice.Name))
                names.emplace_back(notice.Name);
        return names;
    };
    using Names = std::vector<std::string>;

    // The way in after a match that raised the level.
    Models::User().UserInfo().Level = 4;
    Models::Game().IsTierUp = true;
    SceneManager::ChangeScene(eSceneName::TitleScene);
    Play("until TitleUI");
    // The stored row gets the same level as the model, so that both agree when the lobby is
    // entered again.
    Play("set UserDB Level 4\nuntil TierDirectionPopup");
    EXPECT_FALSE(IsShown("_fadeMainImg")) << "the celebration begins only once the curtain has gone";
    // With a limit of 0 the button must be missing at this very moment, while the celebration
    // still runs.
    Play("until-gone TierDirectionPopup/_okBtn 0");
    EXPECT_EQ(shown(), Names{"TierDirectionPopup"});
    Play(notices[0].Close);
    EXPECT_FALSE(Models::Game().IsTierUp);
    EXPECT_EQ(shown(), Names{});
    Play("until EventExpPopup");
    EXPECT_EQ(shown(), Names{"EventExpPopup"});
    // The ticked toggle keeps this popup away after the restart at the end of the test. Opening it
    // directly, as the loop below does, still shows it.
    Play("tap EventExpPopup/_isToggle\ntap EventExpPopup/_closeBtn\nuntil AttendancePopup");
    EXPECT_EQ(shown(), Names{"AttendancePopup"});
    Play(notices[2].Close);
    EXPECT_FALSE(PopupManager::HasNotices());

    // The three are opened with no step in between, then must appear one by one in the order of
    // opening. {1, 2, 0} gives EventExpPopup, AttendancePopup, TierDirectionPopup, and a failure
    // prints it as 120.
    for (const std::array<int, 3> order : {std::array{1, 2, 0}, std::array{2, 0, 1}, std::array{0, 2, 1}}) {
        for (const int i : order)
            notices.at(i).Open();
        for (const int i : order) {
            Play(fmt::format("until {}", notices.at(i).Name));
            EXPECT_EQ(shown(), Names{notices.at(i).Name}) << order[0] << order[1] << order[2];
            Play(notices.at(i).Close);
        }
        EXPECT_FALSE(PopupManager::HasNotices());
    }

    Play("restart\nuntil LobbyMainUI");
    EXPECT_FALSE(IsShown("EventExpPopup"));
}

TEST_F(LobbyPopups, EveryTopicOfTheGuidePlaysItsClip)
{
    Play("tap _guideBtn\nwait 1");
    // The same player is watched to the end, even after the popup has been closed and opened
    // again.
    const VideoPlayer& player = Drive::Driver::RequireShown("GuidePopup/_videoTarget").Get<VideoPlayer>();
    for (const char* topic :
         {"Move", "Attack", "Skill", "ItemEquip", "ItemReinforce", "CharacterStat", "Awakening", "Sell", "Crafting"}) {
        const std::string tap = fmt::format("tap GuidePopup/{}", topic);
        Play(tap);
        EXPECT_TRUE(_driver.RunUntil([&] { return player.IsPlaying(); })) << topic;
        Play(tap);
        EXPECT_TRUE(player.IsPlaying()) << "a second tap does not start it again";
    }
    // A guide opened again starts without a topic, so the clip of the last one must have stopped.
    Play("tap GuidePopup/_closeBtn\ntap _guideBtn\nexpect GuidePopup \"Pick a topic\"");
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(LobbyPopups, EachHintShowsOnceAndUpgradingOnlyAfterSkills)
{
    using enum eLobbyGuideType;
    ControllerManager::LoadAsyncController("LobbyGuideController", Node::Root(),
                                           &ControllerManager::EnterController<class LobbyGuideController>);
    // The controller is loaded asynchronously; it needs this time to enter before the message for
    // it is sent.
    Play("wait 0.5");
    // ReinforceInfo comes first in the queue but is held back until EditSkill has been shown.
    // EditSkill is in two batches, yet once closed it does not return, and ReinforceInfo takes its
    // place.
    Message::Send(SetLobbyGuideTypeMsg{
        .ShowTypeList = std::queue<LobbyGuideBatch>({{ReinforceInfo}, {EditSkill}, {EditSkill, ReinforceInfo}})});
    EXPECT_FALSE(IsShown("ReinforceInfo"));
    Play("tap EditSkill/_closeBtn");
    EXPECT_FALSE(IsShown("LobbyGuideUI/EditSkill"));
    EXPECT_TRUE(IsShown("ReinforceInfo"));
    EXPECT_EQ(Preferences::GetInt("LobbyGuideValue"), 12);
}

// A phone's screen has room for every setting, link and the account's delete button at once; only a 3:4 one scrolls.
struct SettingsScreen {
    const char* Size;
    bool Scrolls;
};

class SettingsPopup : public GameTest, public testing::WithParamInterface<SettingsScreen> {
protected:
    SettingsPopup() : GameTest(fmt::format("--lang ko --size {}", GetParam().Size)) {}
};

TEST_P(SettingsPopup, ScrollsOnlyWhereTheScreenIsTooShortForIt)
{
    Play("include steps/first-lobby.steps\ntap _gameSettingBtn\nwait 0.5");
    // A range above 0 means that the content is taller than its view, so one comparison serves
    // both kinds of screen.
    EXPECT_EQ(_driver.RequireShown("GameSettingPopup/ScrollView").Get<ScrollView>().Range() > 0, GetParam().Scrolls);
}

INSTANTIATE_TEST_SUITE_P(Screens, SettingsPopup,
                         testing::Values(SettingsScreen{"540x960", false}, SettingsScreen{"768x1024", true}));

// A toast over a dialog that fills the screen, the settings or the profile under the name dialog, covers none of its
// panel, title or close button at any shape of screen, keeps its words whole, and the dialog stands where it did once
// the toast has gone.
class ToastOverDialog : public GameTest, public testing::WithParamInterface<const char*> {
protected:
    ToastOverDialog() : GameTest(fmt::format("--lang ko --size {}", GetParam())) {}

    static Rect Drawn(std::string_view popup)
    {
        return Drive::Driver::DrawnRect(Drive::Driver::RequireShown(fmt::format("{}/_view", popup)));
    }

    void ExpectClear(std::initializer_list<std::string_view> dialogs)
    {
        // The caller has just caused the toast; the extra 0.3 s lets the toast and the dialog come
        // to rest before they are measured.
        Play("until AlertPopup 1\nwait 0.3");
        const Rect toast = Drive::Driver::RequireShown("AlertPopup/_view").Get<Widget>().ScreenRect();
        // Clipping to the screen changes the rectangle of a toast that sticks out, so equality
        // means that it lies wholly inside.
        EXPECT_EQ(toast.Intersection({Vec2(0), Screen::Size()}), toast) << "on the screen";
        for (const std::string_view dialog : dialogs)
            EXPECT_FALSE(toast.Overlaps(Drawn(dialog))) << dialog;
        for (const char* words : {"AlertPopup/_alertIDTxt", "AlertPopup/_alertInfoTxt"}) {
            Text& text = Drive::Driver::RequireShown(words).Get<Text>();
            // Text can fit by shrinking as well as by being cut, so both are checked.
            EXPECT_GE(text.ShownFontSize(), 32) << words;
            EXPECT_FALSE(text.IsCut()) << words;
        }
    }
};

TEST_P(ToastOverDialog, StandsClearOfItsPanelTitleAndCloseButton)
{
    Play("include steps/first-lobby.steps\ntap _gameSettingBtn\nwait 0.5");
    const Rect settings = Drawn("GameSettingPopup");
    Play("tap Enquiry");
    ExpectClear({"GameSettingPopup"});
    Play("until-gone AlertPopup\nwait 0.3");
    EXPECT_EQ(Drawn("GameSettingPopup"), settings) << "back where it stood";

    // The space in the name makes the dialog refuse it with a toast, this time over two open
    // dialogs.
    Play("tap GameSettingPopup/_closeBtn\ntap _profileBtn\ntap _editBtn\ntap _inputField\ntype \"no spaces\"");
    Play("tap ChangePlayerNamePopup/_okBtn");
    ExpectClear({"UserProfilePopup", "ChangePlayerNamePopup"});
}

// While a dialog makes room for a toast, it tells the toast where it stands with its own margin, not with the room it
// makes.
TEST_P(ToastOverDialog, TellsWhereItStandsWhileItMakesRoom)
{
    Play("include steps/first-lobby.steps\ntap _gameSettingBtn\nwait 0.5");
    Widget& view = Drive::Driver::RequireShown("GameSettingPopup/_view").Get<Widget>();
    const APopup& settings = Drive::Driver::RequireShown("GameSettingPopup").Get<APopup>();
    // The distance from the top of the area the dialog reports to the top of its drawn view. If
    // the view moves from 100 to 160 and the margin was 20, the reported top must move from 80 to
    // 140; one that stayed at 80 would give 80.
    const auto marginAbove = [&] { return view.ScreenRect().Min.y - settings.DialogArea()->Min.y; };
    const float usual = marginAbove(), top = view.ScreenRect().Min.y;
    Play("tap Enquiry\nuntil AlertPopup 1\nwait 0.3");
    // A view that moved down by less than 10 has made no room, so there is nothing to compare on
    // this screen.
    if (view.ScreenRect().Min.y < top + 10)
        return; // the toast found room beside it
    EXPECT_NEAR(marginAbove(), usual, 1);
}

// The first two are both 3:4 but differ in size; the others are 9:16 and a much taller 3:7.
INSTANTIATE_TEST_SUITE_P(Screens, ToastOverDialog, testing::Values("768x1024", "540x720", "540x960", "1080x2520"));

} // namespace
} // namespace Velk::Mobile
