/*
 * Checks the trail of copies that MeshAfterImage leaves behind a moving model. Glide moves the
 * crate and records the poses of its meshes in _drawnAt, and the test looks the copies up in that
 * record. It then follows the images as they fade, are used again and go with the crate.
 */
#include "combat/models/AfterImage.h"
#include "support/EngineTest.h"

namespace Velk::Mobile {
namespace {

// A scaled crate with a lid, gliding along x, that leaves a trail of rigid copies.
class MeshAfterImageTest : public EngineTest {
protected:
    MeshAfterImage& BuildCrate(bool containsChildren)
    {
        Node& crate = Build(fmt::format(R"(
            <Shape name="Crate" form="Box" scale="2" component="MeshAfterImage"
                   afterImageMaterial="Materials/AfterImage" containChildrenMeshes="{}">
              <Shape form="Sphere" position="0 1 0" scale="0.5"/>
            </Shape>)",
                                        containsChildren));
        return crate.Get<MeshAfterImage>();
    }

    // Moves the crate on every frame and remembers where each of its meshes was drawn.
    void Glide(MeshAfterImage& trail, double seconds)
    {
        // Rounded, since a product such as 0.35 * 60 may land just below 21 and would lose a frame
        // if cut.
        for (long frames = std::lround(seconds * 60); frames > 0; --frames) {
            Node& crate = trail.GetNode();
            crate.SetPosition(crate.Position() + Vec3(0.05f, 0, 0));
            // Recorded between the move and Step, so the list holds the pose for the frame about
            // to run.
            for (MeshVisual* mesh : crate.FindAllInTree<MeshVisual>())
                for (const MeshVisual::Piece& piece : mesh->Pieces())
                    _drawnAt.push_back(piece.Matrix);
            Step();
        }
    }

    bool WasDrawnAt(const Mat4& matrix) const
    {
        return std::ranges::any_of(_drawnAt, [&](const Mat4& drawn) {
            // The tolerance is far below the 0.05 moved per frame, so a copy placed between two
            // frames does not match. Comparing whole columns covers turn and scale besides
            // position.
            for (int column = 0; column < 4; ++column)
                if (glm::distance(drawn[column], matrix[column]) > 1e-4f)
                    return false;
            return true;
        });
    }

    static std::vector<AfterImageFaderBase*> Images(eSearch search = eSearch::Shown)
    {
        return Node::Root().FindAllInTree<AfterImageFaderBase>(search);
    }

    std::vector<Mat4> _drawnAt;
};

TEST_F(MeshAfterImageTest, ImagesCopyTheModelWhereItWasFadeAndAreUsedAgain)
{
    for (const auto& [containsChildren, copies] : {std::pair(true, 2u), {false, 1u}}) {
        SCOPED_TRACE(containsChildren);
        MeshAfterImage& trail = BuildCrate(containsChildren);
        Glide(trail, 0.35);
        ASSERT_EQ(Images().size(), 3u);
        for (const AfterImageFaderBase* image : Images()) {
            const std::vector<Snapshot*> parts = image->GetNode().FindAllInTree<Snapshot>();
            ASSERT_EQ(parts.size(), copies);
            for (Snapshot* part : parts)
                for (const MeshVisual::Piece& piece : part->Pieces())
                    EXPECT_TRUE(WasDrawnAt(piece.Matrix));
        }

        // Images already fading fade on after the trail is switched off, for about a second each.
        trail.SetEnabled(false);
        // The oldest image is then at most 0.35 + 0.6 = 0.95 s old; after the next 0.5 s the
        // youngest is at least 1.1 s old.
        Glide(trail, 0.6);
        EXPECT_EQ(Images().size(), 3u);
        Glide(trail, 0.5);
        EXPECT_EQ(Images().size(), 0u);

        // Faded images stay in the tree, hidden; an unchanged total afterwards shows that the
        // second trail made no new ones.
        const std::size_t made = Images(eSearch::IncludeHidden).size();
        trail.SetEnabled(true);
        Glide(trail, 0.25);
        EXPECT_EQ(Images().size(), 3u);
        EXPECT_EQ(Images(eSearch::IncludeHidden).size(), made);

        trail.GetNode().Destroy();
        Step();
        EXPECT_EQ(Images(eSearch::IncludeHidden).size(), 0u);
        // Otherwise copies of the next crate could match poses of this one.
        _drawnAt.clear();
    }
}

} // namespace
} // namespace Velk::Mobile
