/*
 * Plays short scenes with characters and bots in a test arena and checks their state, health and
 * effects. A scene typically spawns its characters, calls Start, gives input through _stick,
 * messages or direct calls, and lets game time pass before it compares. Several waits end just
 * before or just after a change is due, so a different duration or rate shows up here.
 * CharacterTest and BotTest are the same fixture under two names.
 */
#include "combat/models/AfterImage.h"
#include "combat/models/CharacterModel.h"
#include "combat/models/WeaponModel.h"
#include "core/effects/FxBase.h"
#include "support/ArenaTest.h"

namespace Velk::Mobile {
namespace {

using enum eCharacterID;
using State = eCharacterState;
using CharacterTest = ArenaTest;
using BotTest = ArenaTest;

// The stick is already pulled before Start, and half a second of that must not move the player.
TEST_F(CharacterTest, TheStickWalksRunsAndStopsButOnlyOnceTheGameHasStarted)
{
    NetworkCharacter& player = SpawnPlayer({.Hero = Hanjo});
    _stick = {1, 0, 0};
    Run(0.5);
    EXPECT_EQ(player.Position(), Vec3(0));
    Start();

    // The first two pulls lie on either side of the limit between walking and running. Each case
    // measures from where the one before ended.
    for (const auto& [pull, state, metres] :
         {std::tuple(0.8f, State::Run, 3.0f), std::tuple(0.79f, State::Walk, 80 / 60.0f),
          std::tuple(0.0f, State::Idle, 0.0f)}) {
        const float from = player.Position().x;
        _stick.x = pull;
        Run(1);
        EXPECT_EQ(player.CurrState(), state);
        EXPECT_NEAR(player.Position().x - from, metres, 0.02f);
    }
    // Letting go of the stick keeps the direction of the last pull.
    EXPECT_NEAR(player.GetNode().Forward().x, 1, 0.01f);
}

TEST_F(CharacterTest, OneAttackAimsItselfPassesAlliesAndDealsTheHerosDamage)
{
    // The expected numbers drop fractions: 99 * 1.5 = 148.5 gives 148. For Ridav five hits share
    // the attack, 99 / 5 = 19.8 gives 19 each, and 19 * 1.5 = 28.5 gives 28.
    for (const auto& [hero, critical, damage] : {std::tuple(Rurur, 0.0f, 99), std::tuple(Ariel, 100.0f, 148),
                                                 std::tuple(Ridav, 0.0f, 5 * 19), std::tuple(Ridav, 100.0f, 5 * 28)}) {
        NetworkCharacter& player = SpawnPlayer({.Hero = hero, .Atk = 99, .Critical = critical});
        NetworkCharacter& enemy = SpawnDummy({1.5f, 0, 4});
        Start();
        HoldAttack(true);
        Run(0.1);
        HoldAttack(false);
        // The ally appears halfway between player and enemy after the button is released, so it
        // stands in the line of fire without having been there when the attack began.
        NetworkCharacter& ally = SpawnDummy({0.75f, 0, 2}, 0);
        Run(2);

        EXPECT_EQ(FullHp - enemy.Hp, damage) << EnumName(hero);
        EXPECT_EQ(ally.Hp, FullHp);
        EXPECT_EQ(player.CurrState(), State::Idle);
        for (NetworkCharacter* character : {&player, &enemy, &ally})
            character->Despawn();
        Step();
    }
}

TEST_F(CharacterTest, ShotsEndAtWallsAndAtHalfTheSightRange)
{
    NetworkCharacter& player = SpawnPlayer({});
    NetworkCharacter& far = SpawnDummy({0, 0, 6.2f});
    NetworkCharacter& covered = SpawnDummy({0, 0, -4});
    AddWall({0, 0, -2});
    Start();
    // One shot goes ahead towards the far dummy at 6.2, the other turns by 180 degrees towards the
    // one behind the wall.
    player.AttackBySkill(Vec3(0), 100, false);
    player.AttackBySkill(Vec3(0, 180, 0), 100, false);
    Run(1);
    EXPECT_EQ(far.Hp + covered.Hp, 2 * FullHp);
    // The three characters are the only objects left, so both shots are gone as well.
    EXPECT_EQ(_runner->Objects().size(), 3u);
}

TEST_F(CharacterTest, DeathIsFinalAndIsAnnouncedOnceEvenWithoutTheAttacker)
{
    NetworkCharacter& player = SpawnPlayer({.Skill = 1003});
    Start();
    Inbox<ShowKillLogMsg> kills;

    // 77 is the ID of no character spawned here, and the kill still has to be announced. What
    // follows, from a second hit to an order to go idle, must change nothing.
    player.DecreaseHp(77, FullHp, false);
    player.DecreaseHp(77, 1, false);
    Message::Send(ClickPotionMsg{});
    Message::Send(ClickDoubleTabMsg{});
    player.rpcIncreaseHP(100);
    Step();
    player.rpcSetCharacterStateIdx(State::Idle);

    EXPECT_EQ(player.Hp, 0);
    EXPECT_EQ(player.CurrPotionCnt, 2);
    EXPECT_EQ(player.CurrState(), State::Die);
    ASSERT_EQ(kills.Records.size(), 1u);
    EXPECT_TRUE(kills.Records[0].IsMagnetic);
    EXPECT_EQ(kills.Records[0].VictimPlayerID, player.PlayerID);
    EXPECT_TRUE(RunUntil([&] { return !player.GetNode().IsActive(); }, 2));
}

TEST_F(CharacterTest, TheZoneTakesATenthEverySecond)
{
    NetworkCharacter& outside = SpawnBot({.Position = {60, 0, 0}});
    NetworkCharacter& inside = SpawnPlayer({});
    Start();
    Run(2.5);
    // 2.5 seconds hold two ticks of 100 each, 1000 - 200 = 800, and end well before the third.
    EXPECT_EQ(outside.Hp, 800);
    EXPECT_EQ(inside.Hp, FullHp);
}

TEST_F(CharacterTest, AHitInterruptsOpeningABox)
{
    NetworkCharacter& player = SpawnPlayer({});
    Start();
    player.SetExistsBox(true);
    Step();
    EXPECT_EQ(player.CurrState(), State::GetBox);
    // The box is still there, so the hit costs one step in Idle and the step after it starts the
    // opening again.
    player.DecreaseHp(20, 1, false);
    Step();
    EXPECT_EQ(player.CurrState(), State::Idle);
    Step();
    EXPECT_EQ(player.CurrState(), State::GetBox);
}

TEST_F(CharacterTest, PadsReplaceEachOtherAndNeverStack)
{
    NetworkCharacter& player = SpawnPlayer({});
    Start();
    player.EnterBuff(eBuffID::Atk);
    Run(4);
    player.EnterBuff(eBuffID::Atk);
    Run(4);
    // Eight seconds after the first pad and four after the second, the attack is 100 plus one
    // fifth. Stacked pads would give more, and the end of the first must not take the second away.
    EXPECT_EQ(player.Atk, 120);
    player.EnterBuff(eBuffID::MoveSpd);
    EXPECT_EQ(player.Atk, 100);
    // 180 * 1.2 = 216. The other pad's bonus went the moment this one was entered.
    EXPECT_FLOAT_EQ(player.MoveSpd, 216);
    Run(5.1);
    EXPECT_FLOAT_EQ(player.MoveSpd, 180);
}

TEST_F(CharacterTest, OptionsRewardKillsAndRunning)
{
    using enum eKillOptionKind;
    _hero->OptionValues[eOptionCategory::Kill] = {{ToInt(AttackSkillCooldown), 30},
                                                  {ToInt(RecoveryHP_Once), 5},
                                                  {ToInt(IncreaseAttack), 10},
                                                  {ToInt(IncreaseCirtical), 15}};
    _hero->OptionValues[eOptionCategory::Movement] = {{0, 1}};
    NetworkCharacter& player = SpawnPlayer({});
    NetworkCharacter& victim = SpawnDummy({0, 0, 4});
    Start();
    player.Hp = 500;
    const float critical = player.CriticalPercent;
    // Sent before the kill, so that a cooldown is already running for the kill to shorten.
    Message::Send(ClickDoubleTabMsg{});

    victim.DecreaseHp(player.PlayerID, FullHp, false);
    // Five per cent of 1000 is 50, on top of 500; the attack gains ten per cent of 100.
    EXPECT_EQ(player.Hp, 550);
    EXPECT_EQ(player.Atk, 110);
    EXPECT_FLOAT_EQ(player.CriticalPercent, critical + 15) << "points, not a share of the base";
    _stick = {1, 0, 0};
    Run(2.5);
    _stick = Vec3(0);
    // Two full seconds of running give 10 each, one per cent of 1000: 550 + 20 = 570.
    EXPECT_EQ(player.Hp, 570);
    Run(4.4);
    EXPECT_EQ(player.Atk, 100);
    EXPECT_FLOAT_EQ(player.CriticalPercent, critical);
    // 2.5 + 4.4 = 6.9 seconds have passed since the tap; the cooldown has to end within the next
    // 0.2.
    EXPECT_TRUE(player.IsCooling(eNetworkButtonID::DoubleTab));
    Run(0.2);
    EXPECT_FALSE(player.IsCooling(eNetworkButtonID::DoubleTab));
}

TEST_F(CharacterTest, InFogOnlyEnemiesAheadWithAClearLineAreDrawn)
{
    Model<GameDataModel>().SetGameMode(eGameMode::Team_2);
    SpawnPlayer({});
    AddWall({0, 0, 5}, {2, 3, 0.5f});
    // The limit lies between 59 and 61 degrees to the side. The dummy at 8 is straight ahead but
    // behind the wall at 5, and the ally is drawn although it stands behind the player.
    const std::array cases{std::pair(&SpawnDummy(FromYaw(59) * Vec3(0, 0, 18)), true),
                           std::pair(&SpawnDummy(FromYaw(-61) * Vec3(0, 0, 2)), false),
                           std::pair(&SpawnDummy({0, 0, 8}), false), std::pair(&SpawnDummy({0, 0, -3}, 0), true)};
    for (const auto& [other, isSeen] : cases)
        other->SetEnabled(true);
    Start();
    for (const auto& [other, isSeen] : cases) {
        EXPECT_EQ(other->IsVisible(), isSeen) << other->PlayerID.Get();
        EXPECT_EQ(other->GetNode().FindNode("_baseMR")->Get<Visual>().IsWorking(), isSeen);
        // The buff is given to seen and unseen alike, but only a character that is drawn may show
        // its glow, which would otherwise betray its place.
        other->EnterBuff(eBuffID::Atk);
        EXPECT_EQ(other->GetNode().FindInTree<FxBase>() != nullptr, isSeen) << "the buff's glow";
    }
}

TEST_F(CharacterTest, AnotherDeviceFollowsButCannotGiveOrders)
{
    NetworkCharacter& player = SpawnPlayer({.Skill = 2003});
    // A second runner in the same process plays the other device, and shown is its own copy of the
    // player. The short runs between the steps give the two sessions time to exchange their state.
    auto& guest = Node::Create("Guest").Add<Online::SessionRunner>();
    guest.JoinSession("Arena", nullptr);
    Run(0.2);
    Start();
    NetworkCharacter& shown = *guest.FindFirst<NetworkCharacter>();

    // Both calls are made on the copy. The order to die must not take hold, while the hit of 250
    // counts and reaches both sides: 1000 - 250 = 750.
    shown.rpcSetCharacterStateIdx(State::Die);
    shown.rpcAttackHit(2, Ariel, eWeaponKind::Bow, 250, true, Vec3(0));
    Run(0.2);
    EXPECT_EQ(player.CurrState(), State::Idle);
    EXPECT_EQ(player.Hp, 750);
    EXPECT_EQ(shown.Hp, 750);

    Message::Send(ClickSwipeMsg{});
    Run(0.2);
    // The player's own device keeps showing the model while the other one hides it for a time.
    EXPECT_TRUE(player.ModelRoot().IsShown());
    EXPECT_FALSE(shown.ModelRoot().IsShown());
    Run(3);
    EXPECT_TRUE(shown.ModelRoot().IsShown());
}

TEST_F(CharacterTest, TheRollsTrailReusesItsImagesAndGoesWithTheCharacter)
{
    NetworkCharacter& player = SpawnPlayer({});
    Start();
    const auto images = [](eSearch search) { return Node::Root().FindAllInTree<AfterImageFaderBase>(search).size(); };
    Message::Send(ClickSwipeMsg{});
    Run(0.4);
    EXPECT_GE(images(eSearch::Shown), 3u);
    Run(2);
    EXPECT_EQ(images(eSearch::Shown), 0u);

    // The second roll is watched for 0.3 seconds, less than the 0.4 of the first, so the images
    // already made must be enough for it.
    const std::size_t made = images(eSearch::IncludeHidden);
    Message::Send(ClickSwipeMsg{});
    Run(0.3);
    EXPECT_EQ(images(eSearch::IncludeHidden), made);
    player.Despawn();
    Step();
    EXPECT_EQ(images(eSearch::IncludeHidden), 0u);
}

TEST_F(CharacterTest, AWeaponGlowsByItsReinforcement)
{
    Node& weapon = Instantiate(WeaponModel::PathOf(eWeaponKind::Bow, "oakbow"));
    // One weapon goes through all the counts, so each call also has to switch off what the last
    // one lit: from four steps at 10 to none at 11.
    for (const auto& [count, steps] : {std::pair(0, 0), {3, 1}, {4, 2}, {9, 3}, {10, 4}, {11, 0}}) {
        weapon.Get<WeaponModel>().InitFromLobby(count);
        EXPECT_EQ(std::ranges::count_if(weapon.FindNode("GlowPoint")->Children(), &Node::IsActive), steps) << count;
    }
}

TEST_F(BotTest, ChasesRoundAWallAndGoesEasyOnAHuman)
{
    AddWall({0, 0, 6});
    // Baked after the wall is added, so that the path leads round it.
    _surface->Bake().Require();
    NetworkCharacter& player = SpawnPlayer({});
    NetworkCharacter& bot = SpawnBot({.Team = 1, .Position = {0, 0, 12}});
    Start();
    EXPECT_EQ(bot.CurrState(), State::Chase);
    ASSERT_TRUE(RunUntil([&] { return player.Hp < FullHp; }));
    // RunUntil stops at the first loss of health, so this is a single hit: 30, against the 100
    // that a bot takes from a dummy in the next test.
    EXPECT_EQ(player.Hp, FullHp - 30);
}

TEST_F(BotTest, AvengesAHumanTeamMateFromAfar)
{
    _surface->Bake().Require();
    NetworkCharacter& player = SpawnPlayer({});
    NetworkCharacter& enemy = SpawnDummy({-15, 0, 15});
    SpawnBot({.Position = {15, 0, 15}});
    Start();
    // The hit names the enemy as the attacker, which gives the bot its target 30 units away on the
    // other side of the arena.
    player.DecreaseHp(enemy.PlayerID, 1, false);
    ASSERT_TRUE(RunUntil([&] { return enemy.Hp < FullHp; }, 15));
    EXPECT_EQ(enemy.Hp, FullHp - 100);
}

TEST_F(BotTest, APooledSurvivalEnemyStartsAfresh)
{
    constexpr int MoreThanThePoolHolds = 12;
    Model<GameDataModel>().SetGameMode(eGameMode::Survival);
    _surface->Bake().Require();
    SpawnPlayer({});
    // With more rounds than the pool holds, later bots have to be used ones. Each must walk at
    // least 1.5 units in its first second, stand alone and carry one weapon, so nothing of its
    // former life may remain.
    for (int i = 0; i < MoreThanThePoolHolds; ++i) {
        NetworkCharacter& bot = SpawnBot({.Hero = Ridav, .Team = 1, .Position = {0, 0, 18}});
        Run(1);
        EXPECT_LT(bot.Position().z, 16.5f) << i;
        EXPECT_EQ(NetworkCharacter::Within(bot.Position(), 1).size(), 1u);
        EXPECT_EQ(bot.GetNode().FindAllInTree<WeaponModel>().size(), 1u);
        bot.DecreaseHp(1, FullHp, false);
        Run(1.5);
        bot.Despawn();
    }
}

} // namespace
} // namespace Velk::Mobile
