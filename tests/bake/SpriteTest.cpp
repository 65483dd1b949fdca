#include "bake/SourceError.h"
#include "bake/sprites/Painter.h"

#include <gtest/gtest.h>

namespace Velk::Bake {

namespace {

const Image::Pixel Red(255, 0, 0, 255);
const Image::Pixel Blue(0, 0, 255, 255);

// One pixel to the unit, with the origin at pixel 50, 50.
Image PaintLines(const std::string& lines)
{
    return PaintSprite(ExpandParts(ParseScript("sprite Test size=100\n" + lines, "test.sprites")).at(0));
}

TEST(Sprite, ASolidShapeIsOutlinedAndShadedAwayFromTheLight)
{
    const Image ball = PaintLines("  oval 30 #ff0000");
    EXPECT_EQ(ball.At(50, 50), Red);
    EXPECT_LT(ball.At(69, 69).r, 220);
    EXPECT_GT(ball.At(29, 29).g, 60);
    EXPECT_EQ(ball.At(82, 50).a, 255);
    EXPECT_LT(ball.At(82, 50).r, 60);
    EXPECT_EQ(ball.At(85, 50).a, 0);
}

TEST(Sprite, ChildrenStayInsideTheirShapeAndHolesCutThrough)
{
    const Image tiles = PaintLines("  box 30 #ff0000 flat at=25,0 mirror\n"
                                   "    box 8,90 #0000ff at=10,0\n"
                                   "    oval 4 hole");
    for (const int side : {-1, 1}) {
        EXPECT_EQ(tiles.At(50 + side * 15, 50), Red);
        EXPECT_EQ(tiles.At(50 + side * 25, 50).a, 0);
        EXPECT_EQ(tiles.At(50 + side * 35, 50), Blue);
        EXPECT_EQ(tiles.At(50 + side * 35, 70).a, 0);
    }
}

TEST(Sprite, LettersKeepTheirCounters)
{
    const Image letter = PaintLines("  text 100 say=O #ff0000 flat");
    EXPECT_EQ(letter.At(50, 50).a, 0);
    EXPECT_EQ(letter.At(22, 50), Red);
}

TEST(Sprite, SlipsInASourceAreReported)
{
    for (const char* line : {"  ovel 3", "  oval 3 mauve", "  oval 3 trun=4", "  line 1,2"})
        EXPECT_THROW(PaintLines(line), SourceError) << line;
}

} // namespace

} // namespace Velk::Bake
