/*
 * Tests the services that the game's screens share: the message bus, scene changes, popups,
 * sounds, pooled effects, badges, small widgets, frame meters and the camera. Tests on Framework
 * start with the tutorial scene open and its start image gone, drive the game with short scripts
 * through Play, and read the outcome from the nodes shown or from the managers. Those managers are
 * reached through static calls, so the steps of a test build on the state that earlier steps left.
 * Many waits are chosen to fall just before or after a change.
 */
#include "base/Install.h"
#include "core/atlas/AtlasManager.h"
#include "core/badges/RedDot.h"
#include "core/badges/RedDotManager.h"
#include "core/effects/FxManager.h"
#include "core/elements/APopup.h"
#include "core/registries/ResourcesManager.h"
#include "core/registries/SceneManager.h"
#include "core/sound/SoundManager.h"
#include "data/DataModelManager.h"
#include "data/Util.h"
#include "data/items/ItemDataModel.h"
#include "data/player/GameDataModel.h"
#include "data/player/UserDataModel.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"
#include "support/GameTest.h"

// Declared outside the unnamed namespace, as inside it this would be a different class.
class ResultPopup;

namespace {

using testing::ElementsAre;

struct PingMsg : BaseMessage {};

struct Ear {
    void OnPing(const PingMsg&)
    {
        ++Count;
        // Runs after the count, so a listener that removes itself here has still counted the
        // message.
        CallIfSet(Then);
    }

    int Count = 0;
    Action Then;
};

using Bus = EngineTest;

TEST_F(Bus, ASecondSubscriptionIsRefusedWithAWarning)
{
    Ear ear;
    Message::AddListener(&ear, &Ear::OnPing);
    Message::AddListener(&ear, &Ear::OnPing);
    Message::Send(PingMsg{});
    // One removal is enough, because the refused subscription left no second entry.
    Message::RemoveListener(&ear, &Ear::OnPing);
    Message::Send(PingMsg{});
    EXPECT_EQ(ear.Count, 1);
    EXPECT_THAT(_log.Warnings, ElementsAre(testing::EndsWith("PingMsg : Overlap Message")));
}

TEST_F(Bus, ASendWalksTheLiveListByPosition)
{
    std::array<Ear, 4> ears;
    ears[0].Then = [&] {
        Message::RemoveListener(&ears[0], &Ear::OnPing);
        Message::AddListener(&ears[3], &Ear::OnPing);
    };
    for (int i = 0; i < 3; ++i)
        Message::AddListener(&ears[i], &Ear::OnPing);
    Message::Send(PingMsg{});
    // The list starts as 0, 1, 2. At position 0, ear 0 removes itself and adds ear 3, which leaves
    // 1, 2, 3. The send goes on at position 1, so it reaches ears 2 and 3 and passes over ear 1.
    EXPECT_THAT((std::array{ears[0].Count, ears[1].Count, ears[2].Count, ears[3].Count}), ElementsAre(1, 0, 1, 1));
}

class Framework : public GameTest {
protected:
    Framework() : GameTest("--scene TutorialGameScene") { Play("until TutorialGameScene\nuntil-gone _startImg"); }

    static GameSettingData& Switches() { return DataModelManager::Require<GameDataModel>().GameSettingData(); }
};

TEST_F(Framework, WithoutANetworkStartUpOffersOnlyToQuit)
{
    // The restart sets Korean because the script below looks for a Korean word in the popup.
    _driver.Restart("--lang ko");
    Engine::Get<Device>().OverrideReachability(false);
    Play("wait 3\nexpect _popup 인터넷\ntap _popup/_exitBtn");
    EXPECT_TRUE(Device::IsQuitting());
    // The player is stopped before the game data is set up.
    EXPECT_FALSE(DataModelManager::IsInit());
}

TEST_F(Framework, AChangeOfSceneHappensBehindTheCurtain)
{
    EXPECT_EQ(Engine::TargetFrameRate(), 30);
    // The reference turns false once the node is destroyed, which tells the old scene from the new
    // one of the same name.
    const Ref<Node> before = _driver.RequireShown("TutorialGameScene");
    SceneManager::ChangeScene(eSceneName::TutorialGameScene);
    Play("wait 0.4");
    EXPECT_TRUE(before && IsShown("_fadeMainImg") && SceneManager::IsChanging());

    Play("until-gone _fadeMainImg 1");
    EXPECT_TRUE(!before && IsShown("TutorialGameScene") && !SceneManager::IsChanging());
    // The scene replaces itself, so a count of 2 would mean that the old one's hold on the
    // resource was not given up.
    EXPECT_EQ(ResourcesManager::ReferenceCount("Scenes/TutorialGameScene"), 1);
}

// The team's card drops once: a second fall leaves it standing, and the rise waits for both.
TEST_F(Framework, ASecondFallOverTheTeamsCardLeavesItStanding)
{
    Message::Send(FadeInOutMsg{.IsFadeIn = true, .IsDefault = false});
    Message::Send(FadeInOutMsg{.IsFadeIn = true, .IsDefault = false});
    Message::Send(FadeInOutMsg{.IsFadeIn = false});
    Play("wait 0.25");
    ASSERT_TRUE(IsShown("_teamPanel"));
    const Widget& sheet = _driver.RequireShown("_fadeMainImg").Get<Widget>();
    double standing = 0;
    _driver.RunUntil([&] {
        // Adds up the time during which the sheet stays at offset zero, that is, covers the
        // screen. Had the second fall dropped the card again, the offset would have changed and
        // ended the count early.
        standing += Engine::DeltaTime();
        return sheet.Offset() != Vec2(0);
    });
    EXPECT_GT(standing, 2 * SceneManager::FadeSeconds) << "through the second fall and into the rise";
    EXPECT_LT(standing, 3 * SceneManager::FadeSeconds);
    Play("until-gone _fadeMainImg 0.2");
}

TEST_F(Framework, ASpriteOfNoLoadedAtlasIsNone)
{
    EXPECT_NE(AtlasManager::GetSprite(eAtlasID::UIs, "icon_gold"), nullptr);
    EXPECT_EQ(AtlasManager::GetSprite(eAtlasID::UIs, "no_such_sprite"), nullptr);
    // The sprite's name is good but Max has no atlas loaded, so the result is null here too.
    EXPECT_EQ(AtlasManager::GetSprite(eAtlasID::Max, "icon_gold"), nullptr);
}

TEST_F(Framework, PopupsLieInTheirFixedOrderWhateverCameFirst)
{
    PopupManager::UnloadPopup("CheckPopup");
    EXPECT_EQ(ResourcesManager::ReferenceCount("2D/Popups/CheckPopup"), 0);
    int loads = 0;
    // Both requests are made before the first has finished. Each gets its callback, yet the
    // template is held once.
    PopupManager::LoadAsyncPopup("CheckPopup", [&] { ++loads; });
    PopupManager::LoadAsyncPopup("CheckPopup", [&] { ++loads; });
    Play("wait 0.2");
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(ResourcesManager::ReferenceCount("2D/Popups/CheckPopup"), 1);

    const auto place = [](const char* name) { return Node::Root().FindNode(name)->SiblingIndex(); };
    // CheckPopup was loaded last but must return to its own place between the other two.
    EXPECT_EQ(place("CheckPopup"), place("PushAlertPopup") + 1);
    EXPECT_EQ(place("AlertPopup"), place("CheckPopup") + 1);

    PopupManager::EnterPopup<ResultPopup>();
    // The failure surfaces at the next step and not in the call above.
    EXPECT_THROW(_driver.Step(), FatalError) << "entering what is not loaded logs an error";
}

TEST_F(Framework, AMissingTemplateEndsTheRun)
{
    // Allows the logged error, so that the test can go on to the fatal error that ends the run.
    _driver.AllowError("First Load. Resource is Null: 2D/Popups/NoSuchPopup");
    PopupManager::LoadAsyncPopup("NoSuchPopup", nullptr);
    EXPECT_THROW(_driver.Wait(0.1), FatalError);
}

TEST_F(Framework, TheDialogAnswersThenCloses)
{
    int oks = 0;
    // The OK handler asks for the same dialog again while it is being answered; the dialog must
    // close all the same.
    const auto askAgain = [&] { Message::Send(ShowCheckPopupMsg{.Info = std::to_string(++oks)}); };
    Message::Send(ShowCheckPopupMsg{.Title = "Title", .Info = "Sure?", .OkEvent = askAgain});
    // The request names no button type, and without one there is no cancel button.
    EXPECT_FALSE(IsShown("_cancelBtn"));
    Play("expect CheckPopup Sure?\ntap CheckPopup/_okBtn\nuntil-gone CheckPopup 0.1");
    EXPECT_EQ(oks, 1);
    EXPECT_EQ(SoundManager::PlayingCount(eSoundName::Btn_Ok), 1);
}

// The dim comes up while the dialog springs open, and again from nothing each time the dialog opens.
TEST_F(Framework, ADialogsDimFadesIn)
{
    const auto dim = [] { return Drive::Driver::FindShown("CheckPopup")->Get<Panel>().Alpha(); };
    // The second round would fail if the dim kept its full alpha from the first.
    for (int round = 0; round < 2; ++round) {
        Message::Send(ShowCheckPopupMsg{.Title = "Title", .Info = "Sure?"});
        _driver.Step();
        EXPECT_LT(dim(), 0.5f);
        Play("wait 0.3");
        EXPECT_EQ(dim(), 1);
        Play("tap CheckPopup/_okBtn\nuntil-gone CheckPopup 0.1");
    }
}

TEST_F(Framework, AToastSaysItsTitleOnce)
{
    ShowAlert(eAlertID::Error, "Error");
    // The details equal the title here, so their line is hidden; "Error 42" differs and is shown.
    Play("expect AlertPopup/_alertIDTxt Error\nuntil-gone AlertPopup/_alertInfoTxt 0");
    ShowAlert(eAlertID::Error, "Error 42");
    Play("until AlertPopup/_alertInfoTxt 0");
}

TEST_F(Framework, ASecondAlertDoesNotProlongTheToastAndTheOverlayIsNotCounted)
{
    ShowAlert(eAlertID::Failed);
    Play("wait 1");
    ShowAlert(eAlertID::Error, "details");
    // The new text replaces the old, but the time still runs from the first alert: the toast must
    // be gone about 1.6 seconds after it.
    Play("expect AlertPopup Error\nexpect AlertPopup details\nuntil-gone AlertPopup 0.6");

    SetActiveLoading(true);
    SetActiveLoading(true);
    EXPECT_TRUE(IsShown("LoadingPopup"));
    // One call hides the overlay after two that showed it, so the calls need not be paired.
    SetActiveLoading(false);
    EXPECT_FALSE(IsShown("LoadingPopup"));
}

// A toast that would lie over an open dialog stands clear of it, and goes back to its usual place when it has closed.
TEST_F(Framework, AToastKeepsClearOfAnOpenDialog)
{
    const auto rectOf = [](std::string_view path) {
        return Drive::Driver::FindShown(path)->Get<Widget>().ScreenRect();
    };
    ShowAlert(eAlertID::Error, "details");
    Play("wait 0.3");
    // Measured with no dialog open, to have something to compare with below.
    const Rect usual = rectOf("AlertPopup/_view");
    Play("until-gone AlertPopup");

    Message::Send(ShowCheckPopupMsg{.Title = "Title", .Info = "Sure?", .ButtonType = eCheckPopupBtnType::OkCancel});
    ShowAlert(eAlertID::Error, "details");
    Play("wait 0.3");
    const Rect dialog = rectOf("CheckPopup/_view"), toast = rectOf("AlertPopup/_view");
    // A precondition: if the two places did not overlap, the next check would pass without the
    // toast having moved.
    ASSERT_FALSE(dialog.Intersection(usual).IsEmpty()) << "the usual place lies over the dialog";
    EXPECT_TRUE(dialog.Intersection(toast).IsEmpty());
    // The part of the toast on the screen equals the whole toast only if none of it sticks out.
    EXPECT_EQ(toast.Intersection({Vec2(0), Screen::Size()}), toast) << "on the screen";

    Play("tap CheckPopup/_cancelBtn\nuntil-gone CheckPopup");
    // Read while the same toast is still up, so it must move back without being shown anew.
    EXPECT_EQ(rectOf("AlertPopup/_view"), usual);
}

TEST_F(Framework, ATapClicksOnceThoughItsHandlerAsksForTheSameClick)
{
    for (int asked = 0; asked < 2; ++asked) {
        SoundManager::PlaySound2D(eSoundName::Effect_Box);
        SoundManager::PlaySound3D(eSoundName::Bow_Hit, Vec3(0));
    }
    EXPECT_EQ(SoundManager::PlayingCount(eSoundName::Effect_Box), 1);
    EXPECT_EQ(SoundManager::PlayingCount(eSoundName::Bow_Hit), 2) << "hits that land together are each heard";

    Play("wait 0.25");
    SoundManager::PlaySound2D(eSoundName::Effect_Box);
    // The first sound is still playing, so a count of 2 shows that the repeat was not dropped this
    // time.
    EXPECT_EQ(SoundManager::PlayingCount(eSoundName::Effect_Box), 2) << "the next tap clicks again";
}

TEST_F(Framework, SwitchesSilenceSoundAndVibration)
{
    Message::Send(EnterVibrationMsg{.VibrationType = eVibrationType::Kill});
    Switches().IsViberation = Switches().IsBGM = false;
    Message::Send(EnterVibrationMsg{.VibrationType = eVibrationType::Die});
    // The 500 is left from the Kill vibration; the Die one, sent with the switch off, must not
    // replace it.
    EXPECT_EQ(Engine::Get<Device>().LastVibration().count(), 500);

    SoundManager::SetMute(true);
    SoundManager::PlaySoundBGM(eSoundName::BGM_Main);
    SoundManager::PlaySound3D(eSoundName::Bow_Hit, Vec3(0));
    SoundManager::PlaySound2D(eSoundName::Bow_Hit);
    SoundManager::PlaySound2D(eSoundName::skill_barrier_loop);
    EXPECT_EQ(SoundManager::PlayingCount(eSoundName::BGM_Main), 0);
    EXPECT_EQ(SoundManager::PlayingCount(eSoundName::Bow_Hit), 1);

    // Long enough for a single sound to end, while the looping one plays on.
    Play("wait 10");
    EXPECT_EQ(SoundManager::PlayingCount(eSoundName::Bow_Hit), 0);
    EXPECT_EQ(SoundManager::PlayingCount(eSoundName::skill_barrier_loop), 1);
}

TEST_F(Framework, AnEffectThatIsReturnedEarlyIsPooledOnce)
{
    FxBase* first = FxManager::GetFx3DToEnter(eFxID::FX_Spawn, Vec3(1), NoRotation, 1);
    ASSERT_TRUE(first);
    FxManager::ExitFx3D(eFxID::FX_Spawn, first);
    // Returned twice on purpose. If the pool then held it twice, the two requests below would get
    // the same object and the hero would have one child instead of two.
    FxManager::ExitFx3D(eFxID::FX_Spawn, first);

    Node& hero = Node::Create("Hero");
    EXPECT_EQ(FxManager::EnterFx3DLoop(eFxID::FX_Spawn, hero), first);
    FxManager::EnterFx3D(eFxID::FX_Spawn, hero, 1);
    EXPECT_EQ(hero.ChildCount(), 2);
    Play("wait 1.1");
    // The timed effect has left after its second, and the looping one stays.
    EXPECT_THAT(hero.Children(), ElementsAre(&first->GetNode()));
}

TEST_F(Framework, ADecoyHasItsFigureOnlyWhileItRuns)
{
    const auto models = [](const FxBase& effect) {
        // Hidden nodes are searched too, so a count of 0 means that the figure is gone and not
        // merely switched off.
        return effect.GetNode().FindAllInTree<Model>(eSearch::IncludeHidden).size();
    };
    FxBase* decoy = FxManager::GetFx3DToEnter(eFxID::FX_RururDummy, Vec3(0));
    ASSERT_TRUE(decoy);
    EXPECT_EQ(models(*decoy), 2);
    Play("wait 5.1");
    EXPECT_EQ(models(*decoy), 0);
    // The pool gives back the same object, which must get its figure anew.
    EXPECT_EQ(FxManager::GetFx3DToEnter(eFxID::FX_RururDummy, Vec3(0)), decoy);
    EXPECT_EQ(models(*decoy), 2);
}

TEST_F(Framework, BadgesFollowTheirStoredAndComputedStates)
{
    RedDotManager::SetRedDotInfo(eRedDotType::MailBtn, true);
    // Restarts to show that this badge's state is stored and read back.
    Play("restart\nuntil TutorialGameScene");
    EXPECT_TRUE(RedDotManager::RedDots().at(eRedDotType::MailBtn));

    const RedDot& ring = Template::Parse(R"(<RedDot type="BlacksmithRing"/>)")->Instantiate().Get<RedDot>();
    UserDataModel& user = DataModelManager::Require<UserDataModel>();
    for (const auto& [code, count] :
         {std::pair{Constants::RING_BLUEPRINT, 1}, {Constants::ACCESSORIES_INGREDIENT, 1}, {Constants::ABRASIVE, 500}})
        user.AddGeneralItem(DataModelManager::Require<ItemDataModel>().CreateGeneralItem(code, count));
    // With the items in place, gold alone decides: one short at 3499 leaves the badge off, and
    // exactly 3500 lights it. It is read without a step in between, so the badge must follow at
    // once.
    user.SetWealth(eWealthID::Gold, 3499, false);
    EXPECT_FALSE(ring.GetActive());
    user.SetWealth(eWealthID::Gold, 3500, false);
    EXPECT_TRUE(ring.GetActive());
    EXPECT_FALSE(RedDotManager::RedDots().at(eRedDotType::BlacksmithEarring));
}

TEST_F(Framework, SmallWidgetsLabelSpinAndHideThemselves)
{
    Node& root = Node::Create("Widgets");
    const auto make = [&](std::string_view xml) -> Node& {
        return Template::Parse(xml)->Instantiate({.Parent = &root});
    };
    Text& caption = make(R"(<Text component="LocalizingText" code="yes" text="-"/>)").Get<Text>();
    Text& version = make(R"(<Text component="VersionText" text="-"/>)").Get<Text>();
    Node& spinner = make(R"(<Node component="AutoRotate"/>)");
    Node& burst = make(R"(<Node component="AutoDisable"><Particles picture="halo" life="0.5"/></Node>)");
    Play("wait 0.3");

    EXPECT_EQ(caption.GetText(), Util::GetLocalizingText("yes"));
    EXPECT_EQ(version.GetText(), fmt::format("Release_{}", Install::Version()));
    // At 0.3 seconds the particles, which live for 0.5, are still playing; at 0.6 they are done.
    EXPECT_TRUE(burst.IsActive());
    Play("wait 0.3");
    EXPECT_FALSE(burst.IsActive()) << "hidden once its particles have played";
    EXPECT_NE(spinner.LocalRotation(), NoRotation);
}

std::string LabelOver(const Rect& area, float fontSize)
{
    // Area and font size must match exactly, so callers work out the same rounded height as the
    // meter. The text returned for no match makes a failure readable.
    for (const CanvasSystem::Label& label : CanvasSystem::Labels())
        if (label.Area == area && label.FontSize == fontSize)
            return label.Text;
    return "(none)";
}

TEST_F(Framework, TheFrameMeterHoldsTheRateWhenAskedAndForgetsTheWorstEveryQuarterMinute)
{
    Template::Parse(R"(<Node component="FPSManager" targetFrameRate="45"/>)")->Instantiate();
    // The 45 has no effect, because this one does not ask for a fixed frame rate.
    EXPECT_EQ(Engine::TargetFrameRate(), 30);
    Template::Parse(R"(<Node component="FPSManager" isFixedFrame="true" isShowFrame="true" fontSize="5"/>)")
        ->Instantiate();
    EXPECT_EQ(Engine::TargetFrameRate(), 60);

    const float height = std::floor(Screen::Height() * 5 / 100);
    const auto meter = [&] { return LabelOver({{0, Screen::Height() - height}, Screen::Size()}, height); };
    Play("wait 3");
    EXPECT_EQ(meter(), "16.7ms (60.0) //worst : 60.0");

    // One frame at 5 per second lasts 200 ms. A tenth of the way from 16.7 to 200 is 35.0 ms,
    // which is 28.6 frames per second.
    Engine::SetTargetFrameRate(5);
    _driver.Step();
    Engine::SetTargetFrameRate(60);
    EXPECT_EQ(meter(), "35.0ms (28.6) //worst : 28.6") << "a tenth of the way to the slow frame";
    Play("wait 5");
    EXPECT_EQ(meter(), "16.7ms (60.0) //worst : 28.6");
    // About 16 seconds have passed since the meter appeared, so the worst rate has been forgotten,
    // whereas after about 8 it was still kept.
    Play("wait 8");
    EXPECT_EQ(meter(), "16.7ms (60.0) //worst : 60.0");
}

TEST_F(Framework, TheFrameCounterShowsTheSmoothedRateAlongTheTop)
{
    Template::Parse("<Node><FrameChecker/></Node>")->Instantiate();
    Play("wait 0.1");
    const float height = std::floor(Screen::Height() / 50);
    // Each frame closes a tenth of the gap to 33.3 ms. After three frames, 1 - 0.9 * 0.9 * 0.9 =
    // 0.271 of it is reached, which gives 9.0 ms or 111 frames per second.
    EXPECT_EQ(LabelOver({{0, 0}, {Screen::Width(), height}}, height), "9.0ms (111fps)") << "still rising from 0";
    Play("wait 3");
    EXPECT_EQ(LabelOver({{0, 0}, {Screen::Width(), height}}, height), "33.3ms (30fps)");
}

TEST_F(Framework, TheCameraSnapsToItsTargetAndThenEasesAfterIt)
{
    Node& hero = Node::Create("Hero");
    const Node& camera = Camera::Main()->GetNode();
    Message::Send(SetCameraTargetMsg{.Target = hero});
    // Checked without a step in between: a new target is taken up at once.
    EXPECT_EQ(camera.Position(), Vec3(0, 25, -22.5f));

    Message::Send(SetCameraOffsetMsg{.Offset = Axis::Right});
    Play("wait 1");
    // After one second the camera has covered 0.785 of the way to 2.1, about 1.65.
    EXPECT_NEAR(camera.Position().x, 2.1 * 0.785, 0.01);
    Message::Send(UpdateScreenOrientationMsg{.CurrentOrientation = eScreenOrientation::Landscape});
    // Turning the screen moves the camera at once, and the sideways offset is gone as well.
    EXPECT_EQ(camera.Position(), Vec3(0, 15, -12.5f));
}

} // namespace
