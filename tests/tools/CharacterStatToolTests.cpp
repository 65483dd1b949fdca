/*
 * Opens the stat tool's scene and lets heroes shoot at a dummy, reading the damage of a hit from
 * the HP that is left.
 */
#include "support/GameTest.h"
#include "tools/stats/TestCharacter.h"

namespace Velk::CharacterStatTool {
namespace {

class StatTool : public GameTest {
protected:
    StatTool() : GameTest("--scene CharacterStatTool") {}
};

TEST_F(StatTool, AHitDealsTheAttackAFifthForTheRifleAndHalfAgainWhenCritical)
{
    Play("wait 0.1");
    TestCharacter& dummy = _driver.RequireShown("_enemy").Get<TestCharacter>();
    const auto heroes = _driver.RequireShown("Heroes").FindAllInTree<TestCharacter>(eSearch::IncludeHidden);

    using enum Mobile::eCharacterID;
    const struct {
        Mobile::eCharacterID Hero;
        int Atk;
        float CriticalPercent;
        // The expected values show the rounding: 14 / 5 = 2.8 is cut to 2 before the critical
        // factor makes it 3, while 7.5 becomes 8 and 4.5 becomes 4, halves going to the even
        // number.
        int Damage;
    } cases[] = {{Rurur, 5, 0, 5}, {Rurur, 5, 100, 8}, {Rurur, 3, 100, 4}, {Ridav, 14, 0, 2}, {Ridav, 14, 100, 3}};

    // Enough hits for a critical chance of one in a hundred to show.
    constexpr int HitCount = 400;
    for (const auto& [id, atk, criticalPercent, damage] : cases) {
        std::ranges::for_each(heroes, &TestCharacter::Release);
        // The id serves as index, so the scene must hold the heroes in the order of the enum.
        TestCharacter& hero = *heroes[ToInt(id)];
        hero.Init();
        hero.UpdateCharacterStat({.Atk = atk, .SightRange = 12, .CriticalPercent = criticalPercent});
        hero.UpdateCharacter(Vec3(0));
        // One HP more than all hits together, for example 2 * 400 + 1 = 801, so a single hit that
        // deals a different amount changes the final 1.
        dummy.HP = damage * HitCount + 1;
        for (int i = 0; i < HitCount; ++i)
            hero.OnShoot();
        EXPECT_EQ(dummy.HP, 1) << EnumName(id) << " with " << atk << " at " << criticalPercent << "%";

        // A hit at zero HP must not take it below zero.
        dummy.HP = 0;
        hero.OnShoot();
        EXPECT_EQ(dummy.HP, 0);
    }
}

} // namespace
} // namespace Velk::CharacterStatTool
