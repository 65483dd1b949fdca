/*
 * Defines the plain records by which the lobby's main panel, mode popups and matching popup talk
 * without knowing each other. Some carry the values to show, while the empty ones are bare signals
 * whose type is the whole message.
 */
#pragma once

#include "data/Messages.h"

// The records between the main panel, its controller and its popups.
namespace Velk::Mobile {

VELK_ENUM(eLobbySideButtonID, Post, KillReward, PlayReward, ADReward, Quest, HealPotion, SpecialSale, Ranking,
          MoreGame);

struct InitLobbyMainUIMsg : BaseMessage {
    eCharacterID CurrentCharacterID = eCharacterID::Rurur;
    int Level = 0;
    int AwakeningCount = 0;
    int RewardPlayCount = 0;
    int RewardKillCount = 0;
    int RewardAdCount = 0;
};

// Replaces all three counters at once. A sender has to fill in every field, because one left at
// its default is shown as zero.
struct UpdateSideBtnRewardCountMsg : BaseMessage {
    int RewardPlayCount = 0;
    int RewardKillCount = 0;
    int RewardAdCount = 0;
};

struct ClickLobbySideBtnMsg : BaseMessage {
    eLobbySideButtonID ButtonID = eLobbySideButtonID::Post;
};

struct ClickBtnMatchingStartMsg : BaseMessage {};
// Sent by the matching popup's close button; the main panel answers by holding back its start
// button.
struct ClickBtnMatchingCloseMsg : BaseMessage {};
struct ClickBtnGameStartMsg : BaseMessage {};

// The stored game mode has changed.
struct ChangeGameModeMsg : BaseMessage {};

struct InitModeInfoPopupMsg : BaseMessage {
    eGameMode Mode = eGameMode::BattleRoyal;
};

} // namespace Velk::Mobile
