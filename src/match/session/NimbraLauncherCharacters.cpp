/*
 * Spawns the characters of a match, players and bots, in versus and in survival. Four entry points
 * choose the place, team and values, then hand over to SpawnPlayer or SpawnBot, which spawn the
 * prefab named after the hero and fill it in through Initialise. A player's values come from the
 * hero and its options, a versus bot's from given values after scaling, and a survival enemy's
 * from its own hero data. All need a running session, and all but the survival player need the
 * spawner object with its points.
 */
#include "match/session/NimbraLauncher.h"

#include "base/Rounding.h"
#include "combat/NetworkCharacter.h"
#include "data/DataModelManager.h"
#include "data/Util.h"
#include "data/characters/AIDataModel.h"
#include "data/characters/CharacterDataModel.h"
#include "data/items/ItemDataModel.h"
#include "data/player/UserDataModel.h"
#include "engine/scene/Engine.h"
#include "match/session/NetworkSpawnerAdmin.h"

namespace Velk::Mobile {
namespace {

using Online::SpawnOptions;

// Both codes go to every bot, whatever its hero; a player's come from the hero.
constexpr int BotDoubletabSkill = 1000;
constexpr int BotSwipeSkill = 2000;
// The survival player is spawned with team 0, so these enemies are on another team.
constexpr int SurvivalEnemyTeam = 1;
constexpr std::array VersusBots{eCharacterID::Rurur, eCharacterID::Ariel, eCharacterID::Hanjo};

// Who a character is in a match, apart from the hero that it plays.
struct Place {
    int PlayerID;
    std::string PlayerName;
    int TeamIdx;
};

BattleStats ReadStats(const std::function<float(eCharacterStatusID)>& valueOf)
{
    using enum eCharacterStatusID;
    // The lookup is passed in, so players and survival enemies share one mapping from status to
    // field. Only Hp and Atk are whole numbers, and they are rounded.
    return {.Hp = RoundToInt(valueOf(Hp)),
            .Atk = RoundToInt(valueOf(Attack)),
            .AtkSpd = valueOf(AttackSpeed),
            .MoveSpd = valueOf(MoveSpeed),
            .CriticalPercent = valueOf(CriticalPercent),
            .AtkRange = valueOf(AttackRange),
            .SightRange = valueOf(SightRange)};
}

BattleStats PlayerStats(const CharacterInfoData& hero)
{
    // The hero's own options are added to those of its set items, and only the Stat part of the
    // sum is used.
    OptionTotals totals = Util::DictionaryPlus(hero.OptionValues, CharacterDataModel::GetSetItemOptionDatas(hero));
    return ReadStats([&](eCharacterStatusID id) {
        return Util::GetStatusOptionValue(hero, totals[eOptionCategory::Stat], id, true);
    });
}

BattleStats Scaled(const BattleStats& stats, float scale)
{
    // The attack speed has a floor: 1.6 at a scale of 0.5 would be 0.8 and becomes 1. The move
    // speed is left at its default of 0, because SpawnBot puts its own in.
    return {.Hp = RoundToInt(static_cast<float>(stats.Hp) * scale),
            .Atk = RoundToInt(static_cast<float>(stats.Atk) * scale),
            .AtkSpd = std::max(stats.AtkSpd * scale, 1.0f),
            .CriticalPercent = stats.CriticalPercent * scale,
            .AtkRange = stats.AtkRange * scale,
            .SightRange = stats.SightRange * scale};
}

void Initialise(NetworkCharacter& character, const Place& place, const CharacterInfoData& hero,
                const BattleStats& stats)
{
    character.PlayerID = place.PlayerID;
    character.PlayerName = place.PlayerName;
    character.TeamIdx = place.TeamIdx;
    character.CharacterID = ToInt(hero.CharacterID);
    character.WeaponKind = ToInt(hero.WeaponKind);
    character.WeaponName = DataModelManager::Require<ItemDataModel>().ItemCodeToName(hero.WeaponData->Code);
    character.AwakeningCount = hero.AwakeningCount;
    character.SkinCode = hero.SkinCode;
    character.Hp = stats.Hp;
    character.Atk = stats.Atk;
    character.AtkSpd = stats.AtkSpd;
    character.MoveSpd = stats.MoveSpd;
    character.CriticalPercent = stats.CriticalPercent;
    character.AtkRange = stats.AtkRange;
    character.SightRange = stats.SightRange;
}

NetworkCharacter* SpawnPlayer(Vec3 position, int teamIdx, bool hasBattlePower)
{
    Online::SessionRunner& runner = *NimbraLauncher::Runner();
    UserDataModel& user = DataModelManager::Require<UserDataModel>();
    const CharacterInfoData& hero = *user.UserCharacters().CurrentCharacterInfo();
    const std::string path = Format("Prefabs/Network/NetworkCharacterUser_{0}", hero.CharacterID);
    const SpawnOptions options{Flattened(position), FromYaw(180), runner.LocalPlayer()};
    // The callback holds references to locals of this function, so it must run before the function
    // returns.
    return runner.Spawn<NetworkCharacter>(path, options, [&](NetworkCharacter& character) {
        Initialise(character, {runner.LocalPlayer(), user.UserInfo().PlayerName, teamIdx}, hero, PlayerStats(hero));
        character.DoubletabSkillCode = hero.DoubletabSkillCode;
        character.SwipeSkillCode = hero.SwipeSkillCode;
        character.CurrPotionCnt = user.GetUsePotionCnt();
        character.ReinforceCnt = hero.WeaponData->ReinforceCount;
        // Worked out from the fields that Initialise has just set, so it has to come after that
        // call.
        if (hasBattlePower)
            character.BattlePower = Util::GetBattlePower(character.Hp, character.Atk, character.AtkSpd);
    });
}

NetworkCharacter* SpawnBot(Vec3 position, Online::PlayerId owner, const Place& place, const CharacterInfoData& hero,
                           BattleStats stats, int grade)
{
    // Replaces whatever speed came in, for versus bots and survival enemies alike. The stats are
    // taken by value, so the caller's stay as they were.
    stats.MoveSpd = static_cast<float>(Engine::GetRandom().Range(170, 200));
    const std::string path = Format("Prefabs/Network/NetworkCharacterAI_{0}", hero.CharacterID);
    const SpawnOptions options{.Position = Flattened(position), .InputAuthority = owner};
    return NimbraLauncher::Runner()->Spawn<NetworkCharacter>(path, options, [&](NetworkCharacter& character) {
        Initialise(character, place, hero, stats);
        character.DoubletabSkillCode = BotDoubletabSkill;
        character.SwipeSkillCode = BotSwipeSkill;
        character.GradeIdx = grade;
    });
}

} // namespace

NetworkCharacter* NimbraLauncher::CreateNetworkCharacter(int teamIdx)
{
    const Vec3 position =
        Instance()->_networkSpawnerAdminInstance->GetPos(eTileSpawnType::Player, Runner()->LocalPlayer());
    return SpawnPlayer(position, teamIdx, true);
}

NetworkCharacter* NimbraLauncher::CreateNetworkCharacter() { return SpawnPlayer(Vec3(0), 0, false); }

CharacterInfoPtr NimbraLauncher::CreateAICharacter(Online::PlayerId owner, const std::string& playerName, int playerID,
                                                   int teamIdx, const BattleStats& ranker, float statusScale)
{
    const eCharacterID id = Engine::GetRandom().Pick(VersusBots);
    const CharacterInfoPtr hero =
        DataModelManager::Require<AIDataModel>().CreateAICharacter(id, Util::GetSessionLevel() + 1);
    const Vec3 position = Instance()->_networkSpawnerAdminInstance->GetPos(eTileSpawnType::Player, playerID);
    // The hero decides the prefab, weapon and skin, while the values come from the ranker. With an
    // Hp of 1000 and a scale of 0.9 the bot starts with 900.
    SpawnBot(position, owner, {playerID, playerName, teamIdx}, *hero, Scaled(ranker, statusScale), 0);
    return hero;
}

NetworkCharacter* NimbraLauncher::CreateAICharacter(int playerID, const CharacterInfoData& info, int grade)
{
    const Vec3 position = Instance()->_networkSpawnerAdminInstance->GetRandomPos(eTileSpawnType::Player);
    const Place place{playerID, std::string(EnumName(info.CharacterID)), SurvivalEnemyTeam};
    // The hero data is bound by reference, without a copy. That holds because ReadStats has
    // finished with it before this method ends.
    const BattleStats stats = ReadStats(std::bind_front(CharacterDataModel::GetStatusValueFloatTotal, std::cref(info)));
    return SpawnBot(position, Runner()->LocalPlayer(), place, info, stats, grade);
}

} // namespace Velk::Mobile
