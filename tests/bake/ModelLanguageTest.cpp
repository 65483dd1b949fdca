/*
 * Builds figures from short model scripts and checks the geometry, the scope of parameters and
 * parts, the wording of faults, and limbs that reach for a target. Each script is parsed, its
 * parts are expanded, and the first model becomes a Figure.
 */
#include "bake/SourceError.h"
#include "bake/models/ModelSource.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velk::Bake {
namespace {

Figure Build(const std::string& text)
{
    return ModelSource(ExpandParts(ParseScript(text, "test.model")).at(0)).GetFigure();
}

// Negative if the surface is inside out.
float VolumeOf(const Mesh& mesh)
{
    // Adds up the signed tetrahedra between the origin and each triangle, a determinant over six
    // apiece. The sum is independent of the origin only for a closed surface.
    float volume = 0;
    for (const glm::uvec3& triangle : mesh.Triangles) {
        volume += glm::determinant(glm::mat3(mesh.Vertices[triangle.x].Position, mesh.Vertices[triangle.y].Position,
                                             mesh.Vertices[triangle.z].Position));
    }
    return volume / 6;
}

TEST(ModelLanguage, SolidsAreClosedAndFaceOutwards)
{
    // Volumes worked out by hand: the mirrored box is 2 * 1 * 2 * 3 = 12, and the plate has an
    // area of 3 and a depth of 1/2 to both sides, so 3.
    const std::pair<std::string, float> solids[] = {
        {"ball size=1,2,.5", 4.189f},
        {"box size=1,2,3 mirror", 12},
        {"lathe 0,0 1,0 0,3 sharp", 3.142f},
        {"lathe 0,3 1,0 0,0 sharp scale=-1,1,1", 3.142f},
        {"tube 0,0,0,1 0,0,2 flat=.5", 3.142f},
        {"ring size=1,.5,.5", 4.935f},
        {"plate 0,0 0,2 1,2 1,1 2,1 2,0 sharp depth=1/2 both", 3},
        {"peak 0,1 1,0 0,-1 symmetric sharp depth=3 repeat=3", 6},
    };
    for (const auto& [solid, volume] : solids) {
        // Moving the solid off the origin makes a gap in its surface change the volume.
        const Figure figure = Build("model M tolerance=.002\n  " + solid + " at=3,4,5");
        EXPECT_NEAR(VolumeOf(figure.Meshes.begin()->second), volume, volume * 0.02f) << solid;
    }
}

TEST(ModelLanguage, PartsSeeTheParametersAndPartsOfTheirUser)
{
    const Figure figure = Build(R"(
part pair width=1
  piece mirror
model M
  part piece
    box size=$width*2,1,1
  pair width=(1+2)
)");
    // Width is 1 + 2 = 3, so each box is 6 by 1 by 1, and mirroring makes 12; the default width
    // would give 4.
    EXPECT_FLOAT_EQ(VolumeOf(figure.Meshes.begin()->second), 12);
}

TEST(ModelLanguage, FaultsNameTheirLine)
{
    const std::pair<std::string, std::string> faults[] = {
        {"  blob", "\"blob\" is neither a shape nor a part"}, {"  ball colour=#ffffff", "unknown setting \"colour\""},
        {"  ball color=mauve", "unknown colour \"mauve\""},   {"  ball size=1+", "\"1+\" is not a number"},
        {"  ball size=$big", "unknown parameter $big"},       {"  ball bone=Tail", "unknown bone \"Tail\""},
        {"  lathe 1,0 1", "\"1\" has too few numbers"},       {"     ball", "indent by two spaces a level"},
    };
    for (const auto& [line, reason] : faults) {
        EXPECT_THAT([&] { Build("model M\n" + line); }, testing::ThrowsMessage<SourceError>("test.model:2: " + reason));
    }
}

TEST(ModelLanguage, ALimbReachesItsTargetWhileTheBodyMoves)
{
    const Figure figure = Build(R"(
model M
  bone Root
    bone Hips at=0,1,0
      bone ThighR at=.2,1,0 mirror
        bone ShinR at=.2,.5,0
          bone FootR at=.2,0,0 pole=0,0,1
  ball bone=Hips
  pose step FootR.at=.3,.1,.2 Hips.move=0,-.3,0 Hips=0,30,0
  clip Step 1
    key 0
    key 1 ~step
)");
    const std::vector<glm::mat4> places = figure.PlaceBones(figure.Clips.at(0).Frames.back());
    // The indices below rely on the left foot being the last bone, right after its shin.
    ASSERT_EQ(figure.Bones.back().Name, "FootL");
    const glm::mat4& foot = places.back();
    const glm::mat4& knee = places[places.size() - 2];
    // The pose sets the right foot, and ~step mirrors it, so the left foot must arrive at negated
    // x although the hips sink and turn.
    EXPECT_LT(glm::distance(glm::vec3(foot[3]), {-0.3f, 0.1f, 0.2f}), 1e-4f);
    EXPECT_NEAR(foot[2].z, 1, 1e-4f);
    // The knee bends towards the pole, which points along z.
    EXPECT_GT(knee[3].z, 0.3f);
}

} // namespace
} // namespace Velk::Bake
