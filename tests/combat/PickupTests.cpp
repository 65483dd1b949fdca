/*
 * Checks what characters get from boxes and pads in an arena, and how a gravestone lands. The
 * helpers spawn a pickup with its kind already set, the tests move the player by stick or by
 * setting its position, and _grants collects the messages sent when a box opens. Most checks sit
 * just before and just after a time limit, so the run lengths in a test depend on one another.
 */
#include "combat/pickups/NetworkBuff.h"
#include "combat/pickups/NetworkGraveStone.h"
#include "combat/pickups/NetworkWealthBox.h"
#include "support/ArenaTest.h"

namespace Velk::Mobile {
namespace {

using enum eTileSpawnType;

class PickupTest : public ArenaTest {
protected:
    NetworkWealthBox& PlaceBox(eTileSpawnType kind, Vec3 position = {1, 0, 0})
    {
        const std::string path = fmt::format("Prefabs/Network/Boxes/{}", kind);
        return *_runner->Spawn<NetworkWealthBox>(path, {.Position = position}, [kind](NetworkWealthBox& box) {
            box.TileSpawnTypeIndex = ToInt(kind);
            box.IsLife = true;
        });
    }

    NetworkBuff& PlacePad(eTileSpawnType kind, Vec3 position)
    {
        return *_runner->Spawn<NetworkBuff>("Prefabs/Network/NetworkBuff", {.Position = position},
                                            [kind](NetworkBuff& pad) {
                                                // The kind is set in the spawn callback, together
                                                // with the buff that ChooseBuff picks for it.
                                                pad.TileSpawnTypeIndex = ToInt(kind);
                                                pad.BuffIDIndex = ToInt(ChooseBuff(kind));
                                            });
    }

    void Walk(Vec3 direction, double seconds)
    {
        _stick = direction;
        Run(seconds);
        // Letting go of the stick keeps the player standing where the walk ended during later
        // runs.
        _stick = Vec3(0);
    }

    Inbox<GetBoxMsg> _grants;
};

TEST_F(PickupTest, EachKindOfBoxOpensAfterItsOwnTime)
{
    const std::pair<eTileSpawnType, double> cases[] = {
        {Lv1GoldBox, 1.5},      {Lv2GoldBox, 1.5},     {Lv3GoldBox, 1.5},  {Lv1DiaBox, 2.5},
        {Lv2DiaBox, 2.5},       {Lv3DiaBox, 2.5},      {NormalEquip, 1.5}, {HighclassEquip, 2.5},
        {HighclassWeapon, 2.5}, {HighclassArmor, 2.5}, {CraftingBox, 2.5},
    };
    NetworkCharacter& player = SpawnPlayer({});
    Start();
    for (const auto& [kind, seconds] : cases) {
        SCOPED_TRACE(EnumName(kind));
        // Emptied for each box, so that the single record expected below belongs to this kind.
        _grants.Records.clear();
        NetworkWealthBox& box = PlaceBox(kind);
        // Brackets the opening: a 1.5-second box must still be shut at 1.4 and open by 1.7.
        Run(seconds - 0.1);
        EXPECT_TRUE(_grants.Records.empty());
        Run(0.3);
        ASSERT_EQ(_grants.Records.size(), 1);
        EXPECT_EQ(_grants.Records[0].BoxType, kind);
        EXPECT_FALSE(box.GetNode().IsActive());
        EXPECT_EQ(player.CurrState(), eCharacterState::Idle);
    }
}

TEST_F(PickupTest, WalkingOffABoxLosesTheProgressAndComingBackStartsAnew)
{
    NetworkCharacter& player = SpawnPlayer({});
    NetworkWealthBox& box = PlaceBox(Lv1GoldBox, {0.5f, 0, 0});
    Start();
    // Stops 0.3 seconds short of the 1.5 that this box takes.
    Run(1.2);
    EXPECT_GT(box.Timer, 1);

    Walk(-Axis::Right, 1);
    Run(2);
    EXPECT_EQ(box.Timer, 0);
    EXPECT_EQ(player.CurrState(), eCharacterState::Idle);

    Walk(Axis::Right, 1);
    // With the old 1.2 seconds kept, the box would open 0.3 seconds into this run. Starting anew,
    // it is still shut here and opens during the 0.6 that follow.
    Run(1.2);
    EXPECT_TRUE(_grants.Records.empty());
    Run(0.6);
    EXPECT_EQ(_grants.Records.size(), 1);
}

TEST_F(PickupTest, OneCraftingBoxIsAllThatAMatchAllows)
{
    NetworkCharacter& player = SpawnPlayer({});
    PlaceBox(CraftingBox);
    NetworkWealthBox& second = PlaceBox(CraftingBox, {6, 0, 0});
    Start();
    Run(3);
    EXPECT_FALSE(second.GetNode().FindNode("_fx")->IsActive());

    // Puts the player right beside the second box for longer than the 2.5 seconds it would take;
    // the count of grants must stay at 1.
    player.GetNode().SetPosition({6, 0, 0});
    Run(3);
    EXPECT_EQ(_grants.Records.size(), 1);

    // This device still serves everybody else.
    NetworkCharacter& other = SpawnDummy({6, 0, 1});
    Step();
    other.SetCharacterStateIdx(eCharacterState::GetBox);
    Run(3);
    EXPECT_TRUE(other.IsGetCraftingBox);
}

TEST_F(PickupTest, APadGivesItsEffectOnceAndReturnsAfterTwentySeconds)
{
    NetworkCharacter& player = SpawnPlayer({});
    const Node& look = *PlacePad(Buff_Atk, {2, 0, 0}).GetNode().FindNode("_atkModel");
    Start();
    const auto stepOn = [&] {
        // Stepping off first makes each call a fresh arrival, and the player is left standing on
        // the pad.
        for (float x : {0.0f, 2.0f}) {
            player.GetNode().SetPosition({x, 0, 0});
            Run(0.1);
        }
    };
    stepOn();
    EXPECT_EQ(player.Atk, 120);

    // The pad was taken about 0.1 seconds before this run. 0.1 + 19 + 0.2 for the next visit is
    // 19.3, so the pad is still away while the buff has already worn off; the 0.7 below brings it
    // to 20.
    Run(19);
    stepOn();
    EXPECT_FALSE(look.IsActive());
    EXPECT_EQ(player.Atk, 100);

    Run(0.7);
    EXPECT_TRUE(look.IsActive());
    stepOn();
    EXPECT_EQ(player.Atk, 120);
}

TEST_F(PickupTest, SurvivalEnemiesLeavePadsAlone)
{
    Model<GameDataModel>().SetGameMode(eGameMode::Survival);
    NetworkCharacter& enemy = SpawnDummy({5, 0, 0});
    NetworkCharacter& player = SpawnPlayer({});
    PlacePad(Buff_Atk, {5, 0, 0.8f});
    Start();
    Run(0.2);
    // The player ends up 0.6 from the pad and the enemy stands 0.8 from it. That the player still
    // gets the buff shows the enemy did not use the pad up.
    player.GetNode().SetPosition({5, 0, 1.4f});
    Run(0.2);
    EXPECT_EQ(enemy.Atk, 100);
    EXPECT_EQ(player.Atk, 120);
}

TEST_F(PickupTest, AGraveStoneComesToRestOnTheGround)
{
    const Node& stone =
        _runner->Spawn<NetworkGraveStone>("Prefabs/Network/GraveStone", {.Position = Vec3(3, 10, 4)})->GetNode();
    Run(0.3);
    EXPECT_GT(stone.Position().y, 5);
    Run(1);
    // The full position is compared, so the stone must also not drift sideways as it falls.
    EXPECT_LT(glm::distance(stone.Position(), Vec3(3, 0.2f, 4)), 0.01f);
}

} // namespace
} // namespace Velk::Mobile
