/*
 * Checks that the animator graphs reach the stance asked for, whichever stance came before.
 * ExpectStances drives one animator through the pairs of stances, and the test calls it for the
 * heroes of the enum and for the tutorial's graphs. Stance and state are matched by name, so
 * renaming either one breaks the match.
 */
#include "combat/CharacterState.h"
#include "data/Enums.h"
#include "engine/animation/Animator.h"
#include "support/EngineTest.h"

#include <filesystem>

namespace Velk::Mobile {
namespace {

class AnimatorContract : public EngineTest {
protected:
    // Every stance from every other, as the states of a match and of the tutorial ask for them.
    void ExpectStances(const std::string& graph, const std::string& hero)
    {
        const std::string xml =
            fmt::format(R"(<Animator graph="{}"><Model source="Models/Heroes/{}"/></Animator>)", graph, hero);
        Animator& animator = Build(xml).Get<Animator>();
        for (const AnimKey::eStance from : EnumValues<AnimKey::eStance>()) {
            for (const AnimKey::eStance to : EnumValues<AnimKey::eStance>()) {
                // Nothing is reset between pairs, so the animator enters this pair from the last
                // stance of the pair before.
                for (const AnimKey::eStance stance : {from, to}) {
                    animator.SetInteger(AnimKey::State, ToInt(stance));
                    animator.SetTrigger(AnimKey::OnAtk);
                    Step(0.05);
                }
                // A prefix is enough, so a stance may have several states whose names begin with
                // its own.
                EXPECT_TRUE(animator.StateName().starts_with(EnumName(to)))
                    << graph << " goes from " << EnumName(from) << " to " << animator.StateName() << " for "
                    << EnumName(to);
            }
        }
        animator.GetNode().Destroy();
    }
};

TEST_F(AnimatorContract, EveryGraphTakesTheStancesThatTheStatesSet)
{
    for (const eCharacterID hero : EnumValues<eCharacterID>())
        ExpectStances(fmt::format("Animators/{}", EnumName(hero)), std::string(EnumName(hero)));
    // The file's stem names both graph and model, so a graph added to this folder is tested
    // without a change here.
    for (const auto& file : std::filesystem::directory_iterator(Install::AssetFolder() / "Animators/Tutorial")) {
        const std::string hero = file.path().stem().string();
        if (hero != "Hero")
            ExpectStances("Animators/Tutorial/" + hero, hero);
    }
}

} // namespace
} // namespace Velk::Mobile
