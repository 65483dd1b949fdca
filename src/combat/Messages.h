#pragma once

#include "base/Math.h"
#include "combat/CharacterState.h"
#include "core/BaseMessage.h"
#include "data/Enums.h"
#include "match/map/Spawner.h"

// What the battle characters tell the match and its screens, and what those ask of the player's character.
namespace Velk::Mobile {

// Stands in for a player's id where the damage came from the shrinking zone.
constexpr int ZoneAttackerID = -1;

// With IsMagnetic there is no attacker to name: the zone killed, or the attacker has left the match.
struct ShowKillLogMsg : BaseMessage {
    bool IsMagnetic = false;
    std::string AttackerName;
    eCharacterID AttackerCharacterID = eCharacterID::Rurur;
    std::string VictimName;
    eCharacterID VictimCharacterID = eCharacterID::Rurur;
    int AttackPlayerID = ZoneAttackerID;
    int VictimPlayerID = 0;
};

// Somebody other than the local player was hit.
struct HitPlayerMsg : BaseMessage {
    int HitPlayerID = 0;
    int AtkPlayerID = 0;
    Vec3 HitPlayerPos;
};

// The local player lost HP.
struct ShowDamageEffectMsg : BaseMessage {};

// A player was hurt, and calls on the bots of its team.
struct FocusTargetRequestMsg : BaseMessage {
    int TeamIdx = 0;
    int AttackerID = 0;
};

struct GetBoxMsg : BaseMessage {
    int PlayerID = 0;
    eTileSpawnType BoxType = eTileSpawnType::None;
};

struct GetCraftingBoxMsg : BaseMessage {};

struct ClickPotionMsg : BaseMessage {};
struct ClickDoubleTabMsg : BaseMessage {};
struct ClickSwipeMsg : BaseMessage {};

struct PotionCooldownMsg : BaseMessage {
    int PlayerID = 0;
    float Cooldown = 0;
    int PotionCnt = 0;
};

// A cool-down of that many seconds has begun or, with IsRecovery, the running one was shortened by as many.
struct SkillCooldownEnterMsg : BaseMessage {
    eNetworkButtonID ButtonID = eNetworkButtonID::None;
    float Cooldown = 0;
    bool IsRecovery = false;
};

} // namespace Velk::Mobile
