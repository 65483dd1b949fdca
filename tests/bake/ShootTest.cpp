#include "bake/Shoot.h"

#include "base/Install.h"

#include <gtest/gtest.h>

namespace Velk::Bake {
namespace {

TEST(ShootTest, EveryEffectShowsWithinAMomentOfItsStart)
{
    const Folders folders{.Assets = Install::AssetFolder(), .Out = Install::BakedFolder()};
    const std::vector<Path> effects = ListFiles(folders.Assets / "Prefabs/FX");
    const std::vector<Image> pictures =
        Shoot(folders, {.Subjects = {"Prefabs/FX"}, .Moments = {0.1f}, .Backdrop = "", .Pixels = 64});
    const Image nothing =
        Shoot(folders, {.Subjects = {"Prefabs/FX/FX_Run"}, .Moments = {2}, .Backdrop = "", .Pixels = 64})[0];

    ASSERT_EQ(pictures.size(), effects.size());
    for (std::size_t effect = 0; effect < effects.size(); ++effect)
        EXPECT_TRUE(pictures[effect].EncodePng() != nothing.EncodePng()) << effects[effect];
}

} // namespace
} // namespace Velk::Bake
