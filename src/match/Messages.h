/*
 * Declares the battle's messages as plain structs over BaseMessage that carry data and no
 * behaviour. An empty struct is a signal whose type says everything, while the others bring a
 * snapshot of values for the receiver to show. Numbers, flags and enums start at fixed defaults,
 * so a sender sets only what differs.
 */
#pragma once

#include "base/OrderedMap.h"
#include "core/BaseMessage.h"
#include "data/Enums.h"
#include "data/player/PlayerInfo.h"
#include "data/rewards/SurvivalDataModel.h"
#include "engine/scene/Node.h"

// What the battle scenes and their rules tell the battle screens, and what those answer.
namespace Velk::Mobile {

// The fixed underlying type lets a message hold this enum by value without seeing its enumerators;
// State{} below therefore starts at zero rather than at a named state.
enum class eCharacterState : int;

struct GameStartMsg : BaseMessage {};

struct GameEndMsg : BaseMessage {
    eGameResult GameResult = eGameResult::None;
    int PlayerID = 0;
};

struct EndingEffectRequestMsg : BaseMessage {};
struct EndingEffectCompleteMsg : BaseMessage {};
struct ClickBtnGoToLobbyMsg : BaseMessage {};

struct SetActivePlayerCountMsg : BaseMessage {
    int ActivePlayerCount = 0;
};

struct SetBoxTextMsg : BaseMessage {
    int ItemCode = 0;
    int Cnt = 0;
};

struct KillLogInfo {
    eCharacterID killCharID = eCharacterID::Rurur;
    std::string killID;
    int killCnt = 0;
    eCharacterID dieCharID = eCharacterID::Rurur;
    std::string dieID;
};

struct ShowEventKillLogMsg : BaseMessage {
    KillLogInfo KillInfo;
};

// Marker positions are canvas units from the screen's centre, with Y up.
struct UpdateTeamCharacterMsg : BaseMessage {
    int PlayerID = 0;
    eCharacterID CharacterID = eCharacterID::Rurur;
    eCharacterState State{};
    Vec2 ScreenPos;
    bool IsAlive = false; // whether the marker is shown
};

struct UpdateMapCenterPosMsg : BaseMessage {
    bool IsActive = false;
    Vec2 ScreenPos;
};

// Told apart by a string key, where the team marker goes by an integer PlayerID.
struct UpdateHitPlayerPosMsg : BaseMessage {
    std::string Key;
    bool IsActive = false;
    Vec2 ScreenPos;
};

struct InitResultPopupMsg : BaseMessage {
    eGameResult GameResult = eGameResult::None;
    int Exp = 0;
    int Trophy = 0;
    int Gold = 0;
    int Dia = 0;
    int PlayerID = 0;
    OrderedMap<int, int> AddBoxCountDic;
    OrderedMap<int, PlayerInfo> PlayerInfos;
};

struct SetWaveTxtMsg : BaseMessage {
    int CurWave = 0;
};

struct WaitDirectionCompleteMsg : BaseMessage {};

// Carries the node itself, not a position; RemoveMarkerMsg has only a node too, so the node is
// what identifies a marker.
struct RegisterMarkerMsg : BaseMessage {
    Ref<Node> Target;
};

struct RemoveMarkerMsg : BaseMessage {
    Ref<Node> Transform;
};

struct ClearMarkerMsg : BaseMessage {};

struct InitSurvivalResultPopupMsg : BaseMessage {
    int Wave = 0;
    SurvivalRewardInfoData RewardInfo;
};

} // namespace Velk::Mobile
