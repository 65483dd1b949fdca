/*
 * Plays a duel between each hero and a dummy with that hero's own health, at four ranks of
 * equipment, and checks how long it takes. The equipment's values are added to the hero first,
 * because attack, attack speed and health are then read from its totals.
 */
#include "support/ArenaTest.h"

namespace Velk::Mobile {
namespace {

using Balance = ArenaTest;

// Plain equipment of one rank and level, without options; the target stands still and nothing is critical.
TEST_F(Balance, AHeroBeatsItsEqualInFourToEightSeconds)
{
    using enum eCharacterStatusID;
    for (const eCharacterID id : EnumValues<eCharacterID>()) {
        for (const auto& [rank, level] : {std::pair(0, 0), {1, 3}, {2, 6}, {3, 10}}) {
            const CharacterInfoPtr hero = MakeHero(id);
            hero->OptionValues.clear();
            for (const EquipItemPtr& starter : hero->MainPieces()) {
                // Keeps the starter's category and kind, and takes rank and level from the case.
                const int code = ItemDataModel::MakeItemCode(starter->Categroy, starter->KindNum, rank);
                CharacterDataModel::AddItemValues(*hero, starter->TargetStatudID, MakeEquip(code, level)->TotalValue());
            }
            const auto total = [&](auto stat) { return CharacterDataModel::GetStatusValueFloatTotal(*hero, stat); };

            NetworkCharacter& player = SpawnPlayer({.Hero = id, .Atk = static_cast<int>(total(Attack))});
            NetworkCharacter& equal = SpawnDummy({0, 0, 3});
            Start();
            player.AtkSpd = total(AttackSpeed);
            equal.Hp = static_cast<int>(total(Hp));

            const double start = Engine::Time();
            HoldAttack(true);
            RunUntil([&] { return equal.Hp <= 0; }, 10);
            HoldAttack(false);
            // Allows 4 to 8 seconds. A target that outlives the 10 seconds of RunUntil is about 4
            // away from 6, so that fails here too.
            EXPECT_NEAR(Engine::Time() - start, 6, 2) << EnumName(id) << " of rank " << rank;

            player.Despawn();
            equal.Despawn();
            Step();
        }
    }
}

} // namespace
} // namespace Velk::Mobile
