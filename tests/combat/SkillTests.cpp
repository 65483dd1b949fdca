/*
 * Uses each skill in an arena and compares the outcome with a table, then covers cases the table
 * cannot hold: repeated use, walls and edges, blows taken during a skill, and an unknown code. A
 * skill is started by sending the message of its gesture, as Use does, and the results are read
 * from the characters after the arena has run for a while. Changes to the hero's cooldown options
 * come before the player is spawned.
 */
#include "combat/shots/NetworkProjectile.h"
#include "support/ArenaTest.h"

namespace Velk::Mobile {
namespace {

using enum eCharacterID;
using State = eCharacterState;

// What one use comes to, for a caster with 100 attack and 300 of its 1000 HP, facing +Z.
struct SkillCase {
    // Becomes the name of the test, so it must be unique and made of letters and digits.
    const char* Name;
    int Code;
    eCharacterID Hero;
    float Cooldown;
    // To an enemy 4 ahead, and to one 5.5 behind.
    int DamageAhead = 0;
    int DamageBehind = 0;
    // Counts the different projectiles seen over the whole run, whether or not they hit.
    int Shots = 0;
    int Healed = 0;
    int AllyHealed = 0;
    // One second in.
    int Atk = 100;
    float AtkSpd = 1;
    float MoveSpd = 180;
    bool IsHidden = false;
    float Travel = 0;
};

// A row names only what its skill changes; the defaults stand for no effect. Dummy therefore
// checks that nothing but the cooldown shows.
const std::array SkillCases{
    SkillCase{.Name = "AttackSpeed", .Code = 1000, .Hero = Rurur, .Cooldown = 10, .AtkSpd = 1.2f},
    SkillCase{.Name = "MoveSpeed", .Code = 1001, .Hero = Ariel, .Cooldown = 10, .MoveSpd = 216},
    SkillCase{.Name = "Attack", .Code = 1002, .Hero = Hanjo, .Cooldown = 10, .Atk = 120},
    SkillCase{.Name = "Heal", .Code = 1003, .Hero = Ridav, .Cooldown = 10, .Healed = 150},
    SkillCase{.Name = "Rage", .Code = 1500, .Hero = Rurur, .Cooldown = 15, .DamageAhead = 200, .DamageBehind = 200},
    SkillCase{.Name = "MultiShot", .Code = 1501, .Hero = Ariel, .Cooldown = 15, .DamageAhead = 80, .Shots = 5},
    SkillCase{.Name = "CrossThrow",
              .Code = 1502,
              .Hero = Hanjo,
              .Cooldown = 15,
              .DamageAhead = 240,
              .DamageBehind = 160,
              .Shots = 16},
    SkillCase{.Name = "ChargingShot", .Code = 1503, .Hero = Ridav, .Cooldown = 15, .DamageAhead = 180, .Shots = 1},
    SkillCase{.Name = "HealBoard", .Code = 1504, .Hero = Freya, .Cooldown = 15, .Healed = 600, .AllyHealed = 600},
    SkillCase{.Name = "Meteor", .Code = 1505, .Hero = Freya, .Cooldown = 20, .DamageAhead = 160},
    SkillCase{.Name = "Dodge", .Code = 2000, .Hero = Rurur, .Cooldown = 2, .Travel = 2.35f},
    SkillCase{.Name = "Flash", .Code = 2001, .Hero = Ariel, .Cooldown = 15, .Travel = 5},
    SkillCase{.Name = "Dummy", .Code = 2002, .Hero = Freya, .Cooldown = 10},
    SkillCase{.Name = "Hide", .Code = 2003, .Hero = Hanjo, .Cooldown = 10, .IsHidden = true},
    SkillCase{.Name = "Barrier", .Code = 2004, .Hero = Ridav, .Cooldown = 15},
};

class SkillTest : public ArenaTest {
protected:
    // Codes below 2000 answer to the double tap, the others to the swipe.
    static void Use(int code) { code < 2000 ? Message::Send(ClickDoubleTabMsg{}) : Message::Send(ClickSwipeMsg{}); }
};

class EverySkill : public SkillTest, public testing::WithParamInterface<SkillCase> {};

TEST_P(EverySkill, DoesWhatItsTableSays)
{
    // Low enough for healing to show in full: the largest in the table, 600, brings 300 to 900 and
    // stays under the maximum.
    constexpr int HurtHp = 300;
    const SkillCase& skill = GetParam();
    NetworkCharacter& caster = SpawnPlayer({.Hero = skill.Hero, .Skill = skill.Code});
    NetworkCharacter& ahead = SpawnDummy({0, 0, 4});
    NetworkCharacter& behind = SpawnDummy({0, 0, -5.5f});
    NetworkCharacter& ally = SpawnDummy({3, 0, 0}, 0);
    Start();
    caster.Hp = ally.Hp = HurtHp;
    Inbox<SkillCooldownEnterMsg> cooldowns;

    Use(skill.Code);
    // Shots come and go during the run, so their ids are gathered at every frame; a set counts a
    // shot once however long it flies.
    std::set<Online::ObjectId> shots;
    const auto watch = [&](int frames) {
        for (; frames > 0; --frames, Step())
            for (const NetworkProjectile* shot : _runner->FindAll<NetworkProjectile>())
                shots.insert(shot->Object().Id());
    };
    watch(60);
    EXPECT_EQ(caster.Atk, skill.Atk);
    EXPECT_FLOAT_EQ(caster.AtkSpd, skill.AtkSpd);
    EXPECT_FLOAT_EQ(caster.MoveSpd, skill.MoveSpd);
    EXPECT_EQ(caster.IsHide, skill.IsHidden);
    // The shortest cooldown in the table is 2 seconds, so this second use, one second in, must be
    // refused for every skill. If it were accepted, a second cooldown message would arrive.
    Use(skill.Code);
    watch(7 * 60);

    // Asserted, because the next line reads the first record.
    ASSERT_EQ(cooldowns.Records.size(), 1u);
    EXPECT_EQ(cooldowns.Records[0].Cooldown, skill.Cooldown);
    EXPECT_EQ(FullHp - ahead.Hp, skill.DamageAhead);
    EXPECT_EQ(FullHp - behind.Hp, skill.DamageBehind);
    EXPECT_EQ(std::ssize(shots), skill.Shots);
    EXPECT_EQ(caster.Hp - HurtHp, skill.Healed);
    EXPECT_EQ(ally.Hp - HurtHp, skill.AllyHealed);
    EXPECT_NEAR(caster.Position().z, skill.Travel, 0.1f);

    // Eight seconds after the first use, any buff must have ended and left the starting values
    // behind.
    EXPECT_EQ(caster.CurrState(), State::Idle);
    EXPECT_EQ(std::tuple(caster.Atk.Get(), caster.AtkSpd.Get(), caster.MoveSpd.Get(), caster.IsHide.Get()),
              std::tuple(100, 1, 180, false));
    // The four characters are all that may remain.
    EXPECT_EQ(_runner->Objects().size(), 4u) << "a shot or meteor was left behind";
}

INSTANTIATE_TEST_SUITE_P(Skills, EverySkill, testing::ValuesIn(SkillCases),
                         [](const auto& info) { return info.param.Name; });

TEST_F(SkillTest, ABuffUsedAgainLastsLongerAndLeavesNothingBehind)
{
    // Without this the second use, 1.5 seconds after the first, would fall within the 10-second
    // cooldown and be refused.
    _hero->OptionValues[eOptionCategory::SkillCooldown][ToInt(eSkillCooldownOptionKind::Attack)] = 90;
    NetworkCharacter& caster = SpawnPlayer({.Skill = 1002});
    Start();

    Use(1002);
    Run(1.5);
    Use(1002);
    Run(1.5);
    // The second use prolongs the buff but does not add to it: stacked, 100 would have become more
    // than 120.
    EXPECT_EQ(caster.Atk, 120);
    Run(1);
    EXPECT_EQ(caster.Atk, 100);
}

TEST_F(SkillTest, ABlinkStopsShortOfWallsAndEdges)
{
    // The uses below are 0.1 seconds apart, so no cooldown may remain between them.
    _hero->OptionValues[eOptionCategory::SkillCooldown][ToInt(eSkillCooldownOptionKind::Defence)] = 100;
    AddWall({0, 0, 15}, {4, 3, 2});
    NetworkCharacter& caster = SpawnPlayer({.Position = {0, 0, 10}, .Skill = 2001});
    Start();

    // A blink covers 5. From 10 it would end at 15, inside the wall, and stops at 13. From 13 it
    // reaches 18, beyond the wall, in full. From 18 it would reach 23 and is held at the edge near
    // 20, hence the wider tolerance.
    for (const float expected : {13.0f, 18.0f, 20.0f}) {
        Use(2001);
        Run(0.1);
        EXPECT_NEAR(caster.Position().z, expected, expected == 20 ? 1.01f : 0.01f);
    }
    // A caster that had gone over the edge would be falling.
    EXPECT_NEAR(caster.Position().y, 0, 0.05f);
}

TEST_F(SkillTest, RollingAndHidingTurnBlowsAsideButNotDirectDamage)
{
    for (const int code : {2000, 2003}) {
        NetworkCharacter& caster = SpawnPlayer({.Skill = code});
        Start();
        Use(code);
        Run(0.2);
        // The hit for 100 must be turned aside while the direct loss of 30 counts, which leaves
        // FullHp - 30.
        caster.rpcAttackHit(20, Ariel, eWeaponKind::Bow, 100, false, Vec3(0));
        caster.DecreaseHp(20, 30, false);
        EXPECT_EQ(caster.Hp, FullHp - 30) << code;
        // Clears the arena for the next code, which spawns a player of its own.
        caster.Despawn();
        Step();
    }
}

TEST_F(SkillTest, ABarrierStopsShots)
{
    NetworkCharacter& caster = SpawnPlayer({.Skill = 2004});
    NetworkCharacter& enemy = SpawnDummy({0, 0, 4});
    Start();
    Use(2004);
    // Fired from 3 ahead and turned by 180 degrees, so that it flies back at the caster.
    enemy.AttackBySkill(Vec3(0, 0.8f, 3), Vec3(0, 180, 0), 100, false);
    Run(5);
    EXPECT_EQ(caster.Hp, FullHp);
    // The same shot again, now that the barrier has run out. Its 100 damage proves that the first
    // was well aimed and was stopped by the barrier.
    enemy.AttackBySkill(Vec3(0, 0.8f, 3), Vec3(0, 180, 0), 100, false);
    Run(1);
    EXPECT_EQ(caster.Hp, FullHp - 100);
}

TEST_F(SkillTest, AnUnknownCodeLeavesTheButtonEmpty)
{
    NetworkCharacter& caster = SpawnPlayer({.Skill = 1777});
    Start();
    Use(1777);
    EXPECT_EQ(caster.CurrState(), State::Idle);
    // Asks for the state directly, past the button, and must be turned down as well.
    caster.rpcSetCharacterStateIdx(State::DoubleTab);
    EXPECT_EQ(caster.CurrState(), State::Idle);
}

} // namespace
} // namespace Velk::Mobile
