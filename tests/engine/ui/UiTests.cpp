/*
 * Builds small canvases from XML and checks where widgets land, how much of them is drawn and how
 * they answer touches, time and text entry. The expected places take the screen as 1080 x 1920
 * units, with y growing downwards. Drawing goes into a Sketch, a list of triangles whose total
 * area stands for what can be seen. An input event takes effect in a step, so the touch helper
 * runs one after each event; layout needs none and is up to date whenever a place is read.
 */
#include "engine/device/Input.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiAnimation.h"
#include "engine/ui/draw/Brush.h"
#include "support/EngineTest.h"

namespace Velk {
namespace {

using testing::ElementsAre;

class UiTest : public EngineTest {
protected:
    UiTest() { Engine::Get<Input>(); }

    void Show(std::string_view xml)
    {
        // The Ref is empty before the first call, and again once a canvas has been destroyed by
        // its own button.
        if (_canvas)
            _canvas->Destroy();
        _canvas = Build(fmt::format("<Canvas>{}</Canvas>", xml));
    }

    template <class T = Widget>
    T& Named(std::string_view name)
    {
        // The name must exist in the current canvas, as the result of the search is used
        // unchecked.
        return _canvas->FindNode(name)->Get<T>();
    }

    std::string Place(std::string_view name)
    {
        const Rect rect = Named(name).ScreenRect();
        return fmt::format("{:.0f},{:.0f} {:.0f}x{:.0f}", rect.Min.x, rect.Min.y, rect.Width(), rect.Height());
    }

    void Touch(eTouchPhase phase, Vec2 point, int finger = 0)
    {
        Input::Push(TouchEvent{phase, finger, point});
        Step();
    }

    void Tap(std::string_view name)
    {
        const Vec2 point = Named(name).ScreenCenter();
        Touch(eTouchPhase::Began, point);
        Touch(eTouchPhase::Ended, point);
    }

    // At one pixel to the unit.
    Sketch Sketched()
    {
        Sketch sketch;
        Widget& root = _canvas->Get<Widget>();
        Brush brush(sketch, _pictures, root.Size(), 1);
        root.Draw(brush);
        sketch.Finish();
        return sketch;
    }

    // The area of all triangles drawn.
    float DrawnArea()
    {
        const Sketch sketch = Sketched();
        float area = 0;
        for (std::size_t i = 0; i < sketch.Indices.size(); i += 3) {
            const auto corner = [&](std::size_t n) { return sketch.Vertices[sketch.Indices[i + n]].Position; };
            // Half the determinant of two edges is a triangle's area. Overlapping triangles count
            // twice, so a total without surplus also shows that hidden parts were cut away.
            area += std::abs(Affine{corner(1) - corner(0), corner(2) - corner(0)}.Determinant()) / 2;
        }
        return area;
    }

    PictureCache _pictures;
    Ref<Node> _canvas;
};

TEST_F(UiTest, PlacesWidgets)
{
    // Some of the sums: 10% is taken of the height left below the top offset, (1920 - 30) / 10 =
    // 189. In the first row the inactive widget takes neither room nor gap, so 100 + 20 + 60 = 180
    // is centred from 450 and a starts at 570. With the spacer, 900 units are shared 1 to 2, which
    // gives a 600. The grid's cells are (1080 - 80) / 2 = 500 wide, and the list shrinks to the
    // 1920 - 120 = 1800 left to it.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"(<Node><Widget name="a" margin="10 20"/></Node>)", "20,10 1040x1900"},
        {R"(<Widget name="a" anchor="bottom-right" size="100 50" x="-10" y="20"/>)", "970,1850 100x50"},
        {R"(<Widget name="a" top="30" height="10%"/>)", "0,30 1080x189"},
        {R"(<Widget name="a" size="100 40" angle="90" scale="2"/>)", "500,860 80x200"},
        {R"(<Row gap="20"><Widget size="100"/><Widget active="false" size="500"/><Widget name="a" size="60"/></Row>)",
         "570,930 60x60"},
        {R"(<Row><Widget width="180"/><Spacer/><Widget name="a" grow="2" aspect="2"/></Row>)", "480,810 600x300"},
        {R"(<Column name="a" anchor="top" padding="5" gap="10"><Widget size="90"/><Widget size="30"/><Badge/></Column>)",
         "490,0 100x140"},
        {R"(<Grid columns="2" gap="80"><Repeat count="2"><Widget height="70"/></Repeat><Widget name="a" aspect="1"/>
            </Grid>)",
         "0,150 500x500"},
        {R"(<Column anchor="center" width="100"><Widget height="120"/>
            <ScrollView name="a"><Widget height="9000"/></ScrollView></Column>)",
         "490,120 100x1800"},
    };
    for (const auto& [xml, place] : cases) {
        Show(xml);
        EXPECT_EQ(Place("a"), place) << xml;
    }
}

TEST_F(UiTest, LayoutFollowsChanges)
{
    Show(R"(<Column><Node><Text name="words" wrap="true" fontSize="40" text="one"/></Node>
            <Widget name="a" height="10"/><Widget name="b" height="20"/></Column>)");
    // One line of this text is 50 high and a is 10. No step runs between a change and the next
    // check, so reading a place has to bring the layout up to date itself.
    EXPECT_EQ(Place("b"), "0,60 1080x20");
    Named<Text>("words").SetText("one<br>two");
    EXPECT_EQ(Place("b"), "0,110 1080x20");
    Named("a").GetNode().MoveToLastSibling();
    EXPECT_EQ(Place("b"), "0,100 1080x20");
    Named("words").GetNode().Parent()->Destroy();
    EXPECT_EQ(Place("b"), "0,0 1080x20");
    Named("b").GetNode().SetActive(false);
    EXPECT_EQ(Place("a"), "0,0 1080x10");
}

TEST_F(UiTest, TextWrapsShrinksAndKeepsPlayersTagsAsTheyAre)
{
    const float twoWords = TextLayout("가나 다라", {}, {}).Size().x;
    EXPECT_EQ(TextLayout("가나 다라 마바", {}, {.MaxWidth = twoWords + 0.1f}).LineCount(), 2);
    // Without spaces the text may break between syllables: this width holds four of them, so ten
    // take three lines.
    EXPECT_EQ(TextLayout("가나다라마바사아자차", {}, {.MaxWidth = twoWords}).LineCount(), 3);
    // A sign stays with its number: the line breaks before the bracket, not after the plus.
    const TextLayout bonus("380.00  (+ 103.00)", {}, {.MaxWidth = TextLayout("380.00  (+ 10", {}, {}).Size().x});
    ASSERT_EQ(bonus.LineCount(), 2);
    EXPECT_EQ(bonus.Glyphs()[8].Character.Code, U'(');
    EXPECT_EQ(bonus.Glyphs()[8].Pen.x, 0);

    Show(R"(<Text name="a" size="200 50" text="Far too long for this box"/>)");
    Text& text = Named<Text>("a");
    EXPECT_GT(text.NaturalWidth(), 300);
    // An index past the end counts as the end, so the difference is the width of the whole text,
    // shrunk to the box's 200.
    EXPECT_LE(text.CaretOffset(99) - text.CaretOffset(0), 201);

    // Only a tag that can be read is taken out; one with an unknown colour stays as text.
    text.SetText("<color=red>a</color><color=nonsense>");
    EXPECT_EQ(text.PlainText(), "a<color=nonsense>");
    text.SetMarkup(false);
    EXPECT_EQ(text.PlainText(), text.GetText());
}

TEST_F(UiTest, FillsMasksAndOpaqueLayersCutWhatIsDrawn)
{
    // The turned panel still covers the whole clip, which leaves 50 x 50. The radius of 999 is
    // held to a circle of 50, 7854 in area and a little less when built from triangles. What lies
    // under the opaque 300 square is cut out of the translucent 400 one, so the two add up to 400
    // x 400 and not to 300 x 300 more.
    const std::pair<std::string_view, float> cases[] = {
        {R"(<Panel size="100" amount="0.3"/>)", 3000},
        {R"(<Panel size="100" amount="0.25" reveal="clockwise"/>)", 2500},
        {R"(<Panel size="100" amount="0.5" reveal="clockwise"/>)", 5000},
        {R"(<Panel size="100" amount="0.875" reveal="counterClockwise"/>)", 8750},
        {R"(<Widget size="50" clip="true"><Panel size="100" angle="30"/></Widget>)", 2500},
        {R"(<Mask size="100" radius="999"><Panel/></Mask>)", 7800},
        {R"(<Mask size="50" hole="true"><Panel size="100"/></Mask>)", 7500},
        {R"(<Panel size="100"/><Panel/>)", 1080 * 1920},
        {R"(<Panel size="250"/><Panel size="300"/>)", 300 * 300},
        {R"(<Panel size="400" fill="#ffffff/0.5"/><Panel size="300"/>)", 400 * 400},
    };
    for (const auto& [xml, area] : cases) {
        Show(xml);
        EXPECT_NEAR(DrawnArea(), area, 40) << xml;
    }
}

// A frame is told from the one before by the area that changed, so that a pulsing badge can be told from a cut-scene.
TEST_F(UiTest, ASketchKnowsTheAreaThatChangedSinceTheOneBefore)
{
    Show(R"(<Panel name="still" size="300"/><Panel name="moving" anchor="top-left" size="100 50"/>)");
    const Sketch before = Sketched();
    EXPECT_EQ(Sketched().ChangedArea(before), 0);
    Named("moving").SetOffset({40, 0});
    // Where it was and where it is now, 100 wide and moved by 40, make a strip of 140 x 50.
    EXPECT_NEAR(Sketched().ChangedArea(before), 140 * 50, 1);
    Named("still").SetOpacity(0.5f);
    EXPECT_NEAR(Sketched().ChangedArea(before), 140 * 50 + 300 * 300, 1);
    Named("moving").GetNode().SetActive(false);
    // A widget that is gone yields infinity instead of an area, so a caller must be ready for a
    // value beyond the screen's size.
    EXPECT_EQ(Sketched().ChangedArea(before), std::numeric_limits<float>::infinity());
}

TEST_F(UiTest, ARenderTextureIsDrawnWhereItCanBeSeen)
{
    Show(R"(<RawImage name="film" size="400"/><Panel anchor="left" size="540 1920"/>)");
    const auto film = std::make_shared<RenderTexture>(200, 200);
    Named<RawImage>("film").SetTexture(film);
    Sketched().MarkShown();
    // The image spans x from 340 to 740 and the panel covers it up to 540, which hides 100 of the
    // film's 200 pixels. The part reported starts two pixels early, at 98, and taking it empties
    // the record.
    EXPECT_THAT(film->TakeShown(), ElementsAre(Rect{{98, 0}, {200, 200}}));
    EXPECT_THAT(film->TakeShown(), ElementsAre());

    Named("film").GetNode().MoveToLastSibling();
    Sketched().MarkShown();
    EXPECT_THAT(film->TakeShown(), ElementsAre(Rect{{0, 0}, {200, 200}}));
}

TEST_F(UiTest, AClickNeedsTheFingerToLiftOverTheButtonWhichMayDestroyItself)
{
    Show(R"(<Button name="a" size="200"/>)");
    int clicks = 0;
    Named<Button>("a").Clicked.Add([&] {
        ++clicks;
        _canvas->Destroy();
    });
    Touch(eTouchPhase::Began, Named("a").ScreenCenter());
    Touch(eTouchPhase::Ended, Vec2(0));
    EXPECT_EQ(clicks, 0);

    // Kept from before the click, which destroys the canvas: nothing can be looked up by name when
    // the second finger lifts. With two fingers on the button, only one click may come.
    const Vec2 center = Named("a").ScreenCenter();
    Touch(eTouchPhase::Began, center, 1);
    Tap("a");
    Touch(eTouchPhase::Ended, center, 1);
    Run(0.5);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, AToggleGroupSwitchesTheOthersOffFirst)
{
    Show(R"(<Tabs><Tab name="a" on="true"/><Tab name="b"/></Tabs>)");
    std::vector<std::string> heard;
    for (const std::string name : {"a", "b"})
        Named<Toggle>(name).Changed.Add([&, name](bool isOn) { heard.push_back(name + (isOn ? "+" : "-")); });
    Tap("b");
    // A tap on the tab that is already on changes nothing. The silent switch after it still turns
    // b off, but raises no event for either.
    Tap("b");
    Named<Toggle>("a").SetOnSilently(true);
    EXPECT_THAT(heard, ElementsAre("a-", "b+"));
    EXPECT_FALSE(Named<Toggle>("b").IsOn());
}

// Tabs that trade widths: the one that glides is drawn where it was on the frame of the change, and eases to its new
// place; shown again, it starts where it is laid out.
TEST_F(UiTest, AGlidingWidgetEasesToItsNewPlaceInsteadOfJumping)
{
    Show(R"(<Row><Widget name="a" grow="1.5" height="100"/><Widget name="b" height="100" grow="1" component="Glide"/>
            <Widget grow="1" height="100"/></Row>)");
    Step();
    // The grows sum to 3.5, so a grow of 1 is worth about 308.6: the centre of b is at 462.9 +
    // 154.3 = 617 before the trade and at 308.6 + 231.4 = 540 after it.
    const float from = Named("b").ScreenCenter().x;
    Named("a").SetGrow(1);
    Named("b").SetGrow(1.5f);
    const float to = Named("b").ScreenCenter().x;
    ASSERT_LT(to, from - 50);
    Step();
    EXPECT_NEAR(Named("b").ScreenCenter().x, from, 0.5f);
    Run(0.06);
    EXPECT_LT(Named("b").ScreenCenter().x, from - 5);
    EXPECT_GT(Named("b").ScreenCenter().x, to + 5);
    Run(0.3);
    EXPECT_NEAR(Named("b").ScreenCenter().x, to, 0.5f);

    Named("b").GetNode().SetActive(false);
    Step();
    Named("a").SetGrow(1.5f);
    Named("b").SetGrow(1);
    Named("b").GetNode().SetActive(true);
    Step();
    EXPECT_NEAR(Named("b").ScreenCenter().x, from, 0.5f);
}

TEST_F(UiTest, AListCoastsAndComesToRestWithinItsRange)
{
    Show(R"(<ScrollView name="a" height="500"><Widget name="content" height="1500"/></ScrollView>)");
    ScrollView& view = Named<ScrollView>("a");
    // The range is 1500 - 500 = 1000. The drag covers 350, so the rest of the way is the work of
    // the coasting, which must stop exactly at the end.
    Touch(eTouchPhase::Began, {500, 1100});
    for (int step = 1; step <= 5; ++step)
        Touch(eTouchPhase::Moved, {500, 1100 - step * 70});
    Touch(eTouchPhase::Ended, {500, 750});
    EXPECT_LT(view.Position(), 500);
    Run(3);
    EXPECT_EQ(view.Position(), 1000);

    Input::Push(WheelEvent{2, {500, 900}});
    Step();
    EXPECT_EQ(view.Position(), 680);
    // A shorter content pulls the position back into the new range, 600 - 500 = 100.
    Named("content").SetHeight(600);
    Step();
    EXPECT_EQ(view.Position(), 100);
}

// Centring a card of a short list would cut both of its neighbours; it rests at the edge it lay beyond instead.
TEST_F(UiTest, AListBringsAnEntryJustIntoViewAtTheEdgeItLayBeyond)
{
    Show(R"(<ScrollView name="a" height="500"><Column padding="20" gap="10">
              <Widget name="first" height="300"/><Widget name="second" height="300"/>
              <Widget name="third" height="300"/></Column></ScrollView>)");
    ScrollView& view = Named<ScrollView>("a");
    // The second entry lies from 330 to 630, and 630 + 20 - 500 = 150. The whole column is 960
    // long, so the list ends at 460.
    view.ScrollIntoView(Named("second"));
    EXPECT_EQ(view.Position(), 150); // its end and the padding after it meet the list's end
    view.ScrollIntoView(Named("second"));
    EXPECT_EQ(view.Position(), 150);
    view.ScrollIntoView(Named("third"));
    EXPECT_EQ(view.Position(), 460); // as far as the list goes
    view.ScrollIntoView(Named("first"));
    EXPECT_EQ(view.Position(), 0);
}

// Just into view would leave the last line of the entry before as a sliver at the start; it shows from past it.
TEST_F(UiTest, AListBroughtToAnEntryLeavesNoSliverOfTheOneBefore)
{
    Show(R"(<ScrollView name="a" height="500"><Column padding="20" gap="10">
              <Widget name="first" height="300"/><Widget name="second" height="400"/>
              <Widget name="third" height="300"/></Column></ScrollView>)");
    ScrollView& view = Named<ScrollView>("a");
    // The second entry lies from 330 to 730. Just into view would be 730 + 20 - 500 = 250, with
    // the first still showing from 250 to 320, so the list goes on to 330.
    view.ScrollIntoView(Named("second"));
    EXPECT_EQ(view.Position(), 330); // not 250, which would show the first's last 70
    view.ScrollIntoView(Named("third"));
    EXPECT_EQ(view.Position(), 560); // the end: nothing lies past it to show instead
}

// The thumb runs along the far edge of a list that is longer than its view; the entries give way for it, as far as
// their own padding does not already, and take the whole width again when they all fit.
TEST_F(UiTest, AListLongerThanItsViewKeepsItsEntriesClearOfTheScrollBar)
{
    // The bar claims 22 units at the far edge, 500 - 22 = 478. Padding of 14 there is widened to
    // 22, leaving 500 - 14 - 22 = 464, while 30 is already enough.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"(<Column name="list"><Widget name="entry" height="900"/></Column>)", "0,0 478x900"},
        {R"(<Column name="list" padding="0 14"><Widget name="entry" height="900"/></Column>)", "14,0 464x900"},
        {R"(<Column name="list" padding="0 30"><Widget name="entry" height="900"/></Column>)", "30,0 440x900"},
        {R"(<Column name="list"><Widget name="entry" height="400"/></Column>)", "0,0 500x400"},
    };
    for (const auto& [list, place] : cases) {
        Show(fmt::format(R"(<ScrollView name="view" anchor="top-left" size="500">{}</ScrollView>)", list));
        Step();
        EXPECT_EQ(Place("entry"), place) << list;
        const Node* bar = Named("view").GetNode().FindNode("ScrollBar");
        // In these cases a place ending in 900 is a list longer than its view; when the entries
        // fit, the bar may be missing or inactive.
        EXPECT_EQ(bar && bar->IsActive(), place.ends_with("900")) << list;
        if (bar && bar->IsActive())
            EXPECT_GE(bar->Get<Widget>().ScreenRect().Min.x, Named("entry").ScreenRect().Max.x + 6) << list;
    }

    Show(R"(<ScrollView name="view" horizontal="true" anchor="top-left" size="500">
              <Row name="list" align="stretch"><Widget name="entry" width="900"/></Row></ScrollView>)");
    Step();
    EXPECT_EQ(Place("entry"), "0,0 900x478");
}

// A preview held at its most leaves the rest of a tall column to a list whose grid stretches its rows into it; on a
// short column the preview gives way and the grid keeps its cells.
TEST_F(UiTest, AGrowingGridInAListTakesWhatACappedNeighbourLeaves)
{
    // The grid is 100 + 10 + 100 = 210 wide and centred, from 145 in 500 or from 134 in the 478
    // beside the bar. At 1200 the last cell starts at 200 + 10 + 490 + 10 = 710. At 300 the list
    // gets 190 for a grid of 210, so the cells keep their 100 and it scrolls.
    const std::pair<int, std::string_view> cases[] = {
        {1200, "145,710 100x490"}, // the list has 990 of it: two rows of 490 and their gap
        {2000, "145,715 100x495"}, // the grid at its most, 1000
        {300, "134,220 100x100"},  // the preview at its least; the list scrolls, beside its bar
    };
    for (const auto& [height, place] : cases) {
        Show(fmt::format(R"(<Column anchor="top-left" size="500 {}" gap="10">
                  <Widget name="preview" grow="1" minHeight="100" maxHeight="200"/>
                  <ScrollView><Column grow="1">
                    <Grid columns="2" cell="100 100" gap="10" grow="1" maxHeight="1000">
                      <Widget/><Widget/><Widget name="last"/></Grid></Column></ScrollView></Column>)",
                         height));
        Step();
        EXPECT_EQ(Place("last"), place) << height;
    }
}

TEST_F(UiTest, ASyllableStillBeingComposedIsKeptWhenTheFieldIsLeft)
{
    Show(R"(<TextInput name="a" limit="2"/>)");
    Tap("a");
    // The flag marks text still being composed, which the next event replaces. All four are
    // handled in the step of the touch that follows.
    for (const TextEvent& event : {TextEvent{"ㅎ", true}, {"한", true}, {"한", false}, {"글자", true}})
        Input::Push(event);
    Touch(eTouchPhase::Began, Vec2(0));
    // The unfinished 글자 is taken over on leaving, but the limit of 2 has room for its first
    // syllable only.
    EXPECT_EQ(Named<TextInput>("a").GetText(), "한글");
    EXPECT_FALSE(Input::TextEntry());
}

TEST_F(UiTest, AnAnimationRaisesEachEventOnceALapHoweverLongTheFrame)
{
    Show(R"(<UiAnimation name="a" loop="true"><track property="x" keys="0:0 0.1:100"/>
            <event time="0.1" name="End"/><event time="0" name="Start"/></UiAnimation>)");
    std::string heard;
    Named<UiAnimation>("a").Moment("Start").Add([&] { heard += '('; });
    Named<UiAnimation>("a").Moment("End").Add([&] { heard += ')'; });
    // A quarter second spans two and a half laps of 0.1: starts at 0, 0.1 and 0.2, ends at 0.1 and
    // 0.2, each end before the start that shares its time. Half way through the third lap x is at
    // 50.
    Step(0.25);
    EXPECT_EQ(heard, "()()(");
    EXPECT_NEAR(Named("a").Offset().x, 50, 0.1);
}

TEST_F(UiTest, AWorldCanvasIsCentredOnItsNodeAndTakesNoTouches)
{
    Build(R"(<Camera main="true" fov="90"/>)");
    // With a fov of 90 half the screen's height, 960, spans 9.6 units at this distance, so 100
    // pixels go to the unit and, at a scale of 0.01, one to each canvas unit. The centre is then
    // at (540 + 100, 960 - 200), and the canvas's top at 760 - 50 = 710.
    _canvas = Build(R"(<Canvas space="world" size="200 100" scale="0.01" position="1 2 9.6">
                       <Button name="a" anchor="top" size="100 50"/></Canvas>)");
    EXPECT_EQ(Place("a"), "590,710 100x50");
    EXPECT_FALSE(CanvasSystem::HitTest({640, 735}));
    // Behind the camera there is no place on the screen, which reads as an empty rectangle.
    _canvas->SetPosition({0, 0, -5});
    EXPECT_EQ(Place("a"), "0,0 0x0");
}

TEST_F(UiTest, AnAtlasKeepsNoSpriteThatNothingShowsAndAMissingOneIsNothing)
{
    const auto atlas = Resources::Require<SpriteAtlas>("Atlas/UIs");
    // With only a weak pointer kept, nothing in the test holds the sprite; it stays until unused
    // assets are released.
    const std::weak_ptr<const Sprite> close = atlas->Find("close");
    EXPECT_EQ(close.lock()->NativeSize(), Vec2(64));
    Resources::ReleaseUnused();
    Step();
    EXPECT_TRUE(close.expired());
    EXPECT_TRUE(atlas->Find("close"));
    EXPECT_FALSE(atlas->Find("../UIs/close"));
    Show(R"(<Image sprite="UIs/absent"/>)");
    EXPECT_EQ(DrawnArea(), 0);
    EXPECT_THAT(_log.Warnings, ElementsAre(testing::HasSubstr("UIs/absent")));
}

// Glyphs, sprites and panels of every size, and a piece that grows a little at a time, share the pages without
// overlapping, and a page is well filled before the next one is opened.
TEST(PictureCacheTest, PacksPicturesOfEverySizeApartAndClose)
{
    PictureCache pictures;
    std::map<const Texture*, std::vector<Rect>> placed;
    std::map<const Texture*, float> filled;
    const Texture* first = nullptr;
    std::uint64_t key = 0;
    // Turns the place on the page, taken as square, back into pixels and widens it by a gutter of
    // one pixel on each side. Those wider rectangles must neither overlap nor leave the page. Keys
    // keep rising, so each picture counts as a new one.
    const auto add = [&](int width, int height) {
        const Picture& picture = pictures.Add(++key, Bitmap(width, height));
        const float side = static_cast<float>(picture.Source->Width());
        const Rect withGutter{picture.Uv.Min * side - 1.0f, picture.Uv.Max * side + 1.0f};
        EXPECT_EQ(withGutter.Size(), Vec2(width + 2, height + 2));
        EXPECT_TRUE(Rect(Vec2(0), Vec2(side)).Intersection(withGutter) == withGutter) << width << "x" << height;
        for (const Rect& other : placed[picture.Source])
            ASSERT_FALSE(other.Overlaps(withGutter)) << width << "x" << height << " picture " << key;
        placed[picture.Source].push_back(withGutter);
        filled[picture.Source] += withGutter.Area() / (side * side);
        first = first ? first : picture.Source;
    };
    for (int round = 0; round < 40; ++round) {
        for (int glyph = 0; glyph < 60; ++glyph)
            add(8 + (glyph * 7 + round) % 40, 20 + (glyph + round) % 5 * 9);
        for (int sprite = 0; sprite < 8; ++sprite)
            add(60 + (sprite * 53 + round * 31) % 260, 60 + (sprite * 97 + round * 17) % 260);
        add(120 + round * 9, 120 + round * 9);
        add(500 - round % 3, 450 + round);
    }
    // How full the first page is only tells something once a second one has been opened.
    EXPECT_GE(placed.size(), 2U);
    EXPECT_GT(filled[first], 0.7f);
}

} // namespace
} // namespace Velk
