#pragma once

#include "base/Enum.h"

namespace Velk::Mobile {

// Each name is also a file under Sound/ and a key of the sound table.
VELK_ENUM(eSoundName, None = -1, BGM_Intro, BGM_Matching, BGM_Main, Effect_Box, Battle_GaugeBox, Battle_GetBox,
          Battle_Match, Battle_Victory, Battle_Lose, Battle_MultiKill, Battle_Spawn, Btn_Menu, Btn_Select, Btn_Popup,
          Btn_Ok, Btn_Close, Btn_Sell, Btn_Login, Btn_Plus, Btn_Minus, Btn_BattleStart, Btn_Equip, Btn_Dismantle,
          Btn_Enhance, Btn_LevelUp, Btn_StatUp, Footstep_Ice_Run, Footstep_Dungeon_Run, Footstep_Jungle_Run,
          Skill_Rolling, Skill_Heal, Skill_AttackSpeed, Skill_MoveSpeed, Skill_AttackPower, Skill_Teleport, Rifle_Shot,
          Rifle_Hit, Twohand_Spear_Swing, Twohand_Spear_Hit, Weapon_Throwing, Weapon_Hit, Bow_Shot, Bow_Hit,
          Ambience_Dungeon, Ambience_Ice, Ambience_Jungle, Skill_Die, Option_AttackSpeed, Ridav_Die, Ariel_Die,
          Rurur_Die, Hanjo_Die, skill_hide, skill_dummy_on, skill_dummy_off, skill_barrier_on, skill_barrier_off,
          skill_barrier_loop, skill_rage, skill_crossthrow, skill_multishot_main, skill_multishot_shoot,
          skill_chargingshot_charge, skill_chargingshot_shoot, Effect_Box_Open, Freya_Die, Staff_Shot, Staff_Hit,
          skill_healboard, skill_meteor_spawn, skill_meteor_explosion, sfx_awakening, Max);

} // namespace Velk::Mobile
