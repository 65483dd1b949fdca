/*
 * Checks drawing on two levels: some tests read the list of items a camera gathers, while the
 * picture tests render into a small texture and read its pixels back. The camera stands at z = -10
 * and faces the origin, so what is built there is in the middle of the view. Gathering is also
 * what brings attachments to their joints, so a test that looks at them has to gather first. Pixel
 * rows count from the top.
 */
#include "engine/device/DrawCounts.h"
#include "engine/device/Screen.h"
#include "engine/device/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/Model.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/WorldRenderer.h"
#include "support/EngineTest.h"

namespace Velk {
namespace {

constexpr std::string_view Hero = R"(
    <Model source="Models/Heroes/Rurur">
      <ModelPart name="Head" part="Head" layer="Player"/>
      <Attachment name="Hand" joint="rightHandProp"/>
    </Model>)";

std::string HeroFile() { return *ReadFile(Install::BakedFolder() / "Models/Heroes/Rurur.glb"); }

void Strike(Model& model, float seconds) { model.GetPose().Set({model.Data().FindClip("Rurur_Skill"), seconds}); }

// A camera ten metres before the origin, looking along +Z.
class RenderTest : public EngineTest {
protected:
    RenderTest() { Engine::Add<Screen>(); }

    const DrawList& Gather() { return Engine::Get<WorldRenderer>().Gather(_camera, _camera.GetView()); }
    // Each particle is a quad of four corners.
    std::size_t ParticleCount() { return Gather().Effects.Corners().size() / 4; }

    // Members are set up before the constructor's body runs, so this camera is built before the
    // Screen is added.
    Camera& _camera = Build(R"(<Camera main="true" position="0 0 -10" background="#000000"/>)").Get<Camera>();
};

TEST(ModelFileTest, DamageGivesAnErrorOrASoundModel)
{
    const std::string whole = HeroFile();
    // A glb file opens with a 12 byte header and an 8 byte chunk header, so 11 cuts the first
    // short and 20 leaves a chunk without its content.
    for (const std::size_t length : std::vector<std::size_t>{0, 11, 20, whole.size() / 2, whole.size() - 1})
        EXPECT_FALSE(ModelData::Decode(whole.substr(0, length))) << length;

    // Changing digits keeps the description readable, so the indices and sizes in it are what goes wrong.
    Random random(7);
    // The binary chunk follows the JSON one, so its type marks where the readable part ends.
    // Starting each search in the first half leaves digits to be found before that point.
    const int descriptionEnd = static_cast<int>(whole.find("BIN"));
    int refused = 0;
    for (int round = 0; round < 12; ++round) {
        std::string bytes = whole;
        for (int change = 0; change < 3; ++change)
            bytes[bytes.find_first_of("0123456789", random.Range(20, descriptionEnd / 2))] = '9';
        refused += !ModelData::Decode(bytes);
    }
    EXPECT_GT(refused, 0);
}

TEST(BitmapTest, SurvivesAPngFileAndRefusesOtherBytes)
{
    Bitmap picture(3, 2, {10, 20, 30, 40});
    // Of the 2 x 2 patch only the lower left pixel lands inside, at (2, 0); the rest is clipped.
    picture.Paste(Bitmap(2, 2, {1, 2, 3, 255}), 2, -1);
    const Bitmap read = *Bitmap::Decode(picture.EncodePng());
    EXPECT_EQ(read.At(2, 0), (Pixel{1, 2, 3, 255}));
    EXPECT_EQ(read.At(2, 1), (Pixel{10, 20, 30, 40}));
    EXPECT_FALSE(Bitmap::Decode(""));
    EXPECT_FALSE(Bitmap::Decode("no picture"));
    EXPECT_FALSE(Bitmap::Decode(picture.EncodePng().substr(0, 40)));
}

TEST_F(RenderTest, ProjectsPointsBehindTheCameraToTheirOwnSide)
{
    EXPECT_EQ(_camera.WorldToViewport({0, 0, 0}), Vec3(0.5f, 0.5f, 10));
    const Vec2 upperRight = _camera.WorldToScreen({1, 1, 0}).value();
    EXPECT_GT(upperRight.x, Screen::Width() / 2);
    EXPECT_LT(upperRight.y, Screen::Height() / 2);

    // Five metres behind the camera. A plain division by the negative depth would mirror the point
    // to the left; it must stay past the right edge, with z below 0 telling that it is behind.
    const Vec3 behind = _camera.WorldToViewport({1, 0, -15});
    EXPECT_GT(behind.x, 1);
    EXPECT_LT(behind.z, 0);
    EXPECT_LT(_camera.WorldToViewport({0, 0, -15}).y, 0);
    EXPECT_FALSE(_camera.WorldToScreen({0, 0, -15}));
}

TEST_F(RenderTest, LeavesOutWhatIsOffScreenHiddenOrOnAnotherLayer)
{
    Node& hero = Build(Hero);
    const std::size_t whole = Gather().Solids.size();
    _camera.SetLayers(eLayer::Player);
    // Only the Head part is on the Player layer, so this count and the one with the part disabled
    // must add up to the whole.
    const std::size_t head = Gather().Solids.size();
    EXPECT_GT(head, 0u);
    EXPECT_LT(head, whole);

    _camera.SetLayers(LayerMask::All());
    hero.FindInTree<ModelPart>()->SetEnabled(false);
    EXPECT_EQ(Gather().Solids.size(), whole - head);
    hero.SetPosition({20, 0, 0});
    EXPECT_TRUE(Gather().Solids.empty());
}

TEST_F(RenderTest, AttachmentsFollowWhenDrawnAndSnapshotsKeepTheirPose)
{
    Model& model = Build(Hero).Get<Model>();
    const Node& hand = *model.GetNode().FindNode("Hand");
    const Vec3 atRest = hand.Position();
    EXPECT_GT(atRest.x, 0);

    Strike(model, 0.3f);
    EXPECT_EQ(hand.Position(), atRest);
    Gather();
    EXPECT_GT(glm::distance(hand.Position(), atRest), 0.05f);

    const auto center = [](MeshVisual& visual) { return visual.Pieces().front().Triangles->GetBounds().Center(); };
    Snapshot& snapshot = Node::Create("Image").Add<Snapshot>();
    snapshot.Capture(model);
    const Vec3 captured = center(model);
    Strike(model, 0.6f);
    EXPECT_NE(center(model), captured);
    EXPECT_EQ(center(snapshot), captured);
}

TEST_F(RenderTest, AnOwnMaterialChangesOneFigureAlone)
{
    ModelPart& hit = *Build(Hero).FindInTree<ModelPart>();
    ModelPart& spared = *Build(Hero).FindInTree<ModelPart>();
    // Asking for OwnMaterial gives this part a material of its own, which SharedMaterial then
    // returns, while the second hero keeps the common one.
    TweenFloat(hit, hit.OwnMaterial(), "_Use_Hit", 1, 0.1f);
    hit.OwnMaterial()->SetColor("_SkinColor_2", Colors::Red);
    Run(0.2);
    EXPECT_EQ(hit.SharedMaterial()->GetFloat("_Use_Hit"), 1);
    EXPECT_EQ(hit.SharedMaterial()->SkinColors[2], Colors::Red);
    EXPECT_EQ(spared.SharedMaterial()->GetFloat("_Use_Hit"), 0);
    EXPECT_THROW(hit.OwnMaterial()->SetColor("_SkinColor_8", Colors::Red), FatalError);
}

TEST_F(RenderTest, AStaticBatchMergesStillMeshesBySquare)
{
    // The five small boxes share a square and merge into 5 x 12 = 60 triangles; the sphere under
    // Motion stays separate with 16. The box at x = 90 falls into another square, out of view:
    // merged with the others it would make 72.
    Build(R"(
        <StaticBatch square="20" position="-10 0 -10">
          <Repeat count="5"><Shape form="Box" position="10 $index 10" scale="0.2"/></Repeat>
          <Shape form="Box" position="90 0 10"/>
          <Motion><Shape form="Sphere" position="10 0 10" segments="4"/></Motion>
        </StaticBatch>)");
    std::multiset<std::size_t> triangles;
    for (const DrawItem& item : Gather().Solids)
        triangles.insert(item.Triangles->Indices().size() / 3);
    EXPECT_THAT(triangles, testing::ElementsAre(16, 5 * 12));
}

TEST_F(RenderTest, ParticlesAreTheSameWhetherOrNotEarlierFramesWereDrawn)
{
    // Three particles at once and ten a second from time 0 make 4 at the start. After 45 frames,
    // 0.75 seconds, those younger than 0.43 remain, born at 0.4, 0.5, 0.6 and 0.7: 4 again. After
    // 1.75 seconds even one born at the very end, at 1, is gone.
    constexpr std::string_view Stream = R"(<Particles picture="glow" count="3" rate="10" duration="1" life="0.43"/>)";
    for (const bool isDrawn : {true, false}) {
        Node& stream = Build(Stream);
        EXPECT_EQ(ParticleCount(), 4u);
        for (int frame = 0; frame < 45; ++frame) {
            Step();
            if (isDrawn)
                Gather();
        }
        EXPECT_EQ(ParticleCount(), 4u);
        Run(1);
        EXPECT_EQ(ParticleCount(), 0u);

        stream.SetActive(false);
        stream.SetActive(true);
        EXPECT_EQ(ParticleCount(), 4u);
        stream.Destroy();
    }
}

// The window is a base so that it outlives the engine.
struct WithWindow {
    std::unique_ptr<Window> Surface = *Window::OpenOffscreen({64, 64});
};

class PictureTest : protected WithWindow, public RenderTest {
protected:
    PictureTest() { _camera.SetTarget(_film); }

    Bitmap Shoot()
    {
        // Needed before each draw: a film that nobody marks as shown is not drawn at all.
        _film->MarkAllShown();
        Surface->Draw();
        return _film->ReadPixels();
    }

    Pixel Middle() { return Shoot().At(16, 16); }

    std::shared_ptr<RenderTexture> _film = std::make_shared<RenderTexture>(32, 32);
};

TEST_F(PictureTest, ARenderTextureIsDrawnUprightAndOnlyWhileShown)
{
    Build(R"(<Shape form="Box" position="1.5 1.5 0" _Color="#ff0000"/>)");
    Surface->Draw();
    EXPECT_EQ(Engine::Get<DrawCounts>().DrawCalls, 0);

    const Bitmap picture = Shoot();
    // The box is up and to the right, so it is looked for at column 25, row 6; upside down it
    // would be at row 25.
    EXPECT_EQ(picture.At(25, 6), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(picture.At(25, 25), (Pixel{0, 0, 0, 255}));
    EXPECT_EQ(picture.At(6, 6), (Pixel{0, 0, 0, 255}));
}

TEST_F(PictureTest, AnOverlayDrawsOverNearerThingsAndGrayscaleCoversBoth)
{
    Build(R"(<Shape form="Box" _Color="#ff0000"/>)");
    // Farther away than the red box, so green in the middle means that the overlay is not held
    // back by the first camera's depth.
    Build(R"(<Shape form="Box" layer="UI" position="0 0 5" _Color="#00ff00"/>)");
    _camera.SetLayers(eLayer::Default);
    _camera.AddOverlay(Build(R"(<Camera position="0 0 -10" layers="UI"/>)").Get<Camera>());
    EXPECT_EQ(Middle(), (Pixel{0, 255, 0, 255}));

    _camera.SetGrayscale(true);
    // 255 x 0.587, the usual weight of green in luminance, gives 150.
    EXPECT_EQ(Middle(), (Pixel{150, 150, 150, 255}));
}

TEST_F(PictureTest, FogAndTheFogOfWarTintWhatIsFarOrUnseen)
{
    Build(R"(<Shape form="Box"/>)");
    Lighting::FogSettings& fog = Engine::Get<Lighting>().Fog;
    // White tinted half way to blue keeps its blue at 255 while red falls to 128, as a face 9 of
    // the fog's 18 units away should.
    fog = {.IsOn = true, .Tint = Colors::Blue, .Start = 0, .End = 18};
    EXPECT_NEAR(Middle().R, 128, 2);
    EXPECT_EQ(Middle().B, 255);

    fog.IsOn = false;
    // An alpha of c0, 192 of 255, leaves a quarter of the white: 63.
    Build(R"(<FogOfWar shade="#000000c0"/>)");
    EXPECT_NEAR(Middle().R, 63, 2);
    Build("<FogUnit/>");
    Step();
    EXPECT_EQ(Middle().R, 255);
}

TEST_F(PictureTest, SkinColoursRepaintAFigureAndTheSkyStaysBehindIt)
{
    Model& model = Build(R"(<Model source="Models/Heroes/Rurur" position="0 -2 0" scale="2.5"/>)").Get<Model>();
    const auto greenPixels = [&] {
        const Bitmap picture = Shoot();
        return std::ranges::count_if(picture.Pixels(), [](Pixel pixel) { return pixel.G > 2 * pixel.R + 20; });
    };
    EXPECT_EQ(greenPixels(), 0);
    model.OwnMaterial()->SetColor("_SkinColor_0", Colors::Green.WithAlpha(0.8f));
    EXPECT_GT(greenPixels(), 20);

    Engine::Get<Lighting>().Sky = Resources::Require<Material>("Materials/Sky");
    // The film passes to a second camera, the one that draws the sky; the figure must still show
    // in front of it.
    _camera.SetTarget(nullptr);
    Build(R"(<Camera position="0 0 -10" sky="true"/>)").Get<Camera>().SetTarget(_film);
    EXPECT_GT(greenPixels(), 20);
    EXPECT_GT(Shoot().At(0, 0).B, 200);
}

TEST_F(PictureTest, EveryShadingDrawsSomething)
{
    // Runs over the enum itself, so a new shading is tested without a change here.
    for (const eShading shading : EnumValues<eShading>()) {
        Node& shape = Build(fmt::format(
            R"(<Shape form="Ring" rotation="-90 0 0" scale="2" shading="{}" blend="Alpha" twoSided="true" _Radius="0"
                      _Width="1" _Angle="90"/>)",
            shading));
        const Bitmap picture = Shoot();
        EXPECT_TRUE(std::ranges::any_of(picture.Pixels(), [](Pixel pixel) { return pixel.R > 50; }))
            << EnumName(shading);
        shape.Destroy();
    }
}

} // namespace
} // namespace Velk
