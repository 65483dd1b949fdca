/*
 * Fixes the numbers and names that link code to stored data. Members count up from 0 or from the
 * last explicit value, as in a plain enum. Other files use the numbers as array indices, as map
 * keys and as arguments from which item codes are made, and turn stored text back into members by
 * name. Both the order and the spelling of the members therefore carry meaning, and a new member
 * belongs at the end of its run.
 */
#pragma once

#include "base/Enum.h"

// The game's shared vocabulary. Values and member names are stored in rows, tables and preferences: never renumber.
namespace Velk::Mobile {

// The number is also the hero's column in the stat and walk speed arrays of Util.cpp, so a sixth
// hero needs a new value in each of them.
VELK_ENUM(eCharacterID, Rurur, Ariel, Hanjo, Ridav, Freya);
// The order matters twice: Util.cpp treats the run from AttackSpeed to MoveSpeed as the stats that
// grow by percent, and uses the number as a row index.
VELK_ENUM(eCharacterStatusID, Hp, Attack, Defence, AttackSpeed, AttackRange, SightRange, MoveSpeed, CriticalPercent);
VELK_ENUM(eNetworkButtonID, None = -1, Swipe, DoubleTab, Attack, Max);

VELK_ENUM(eItemCategory, Weapon = 1, Armor, General, Accessories);
// Runs parallel to eCharacterID, because bots get the weapon whose kind equals their hero's
// number: Ariel is 1 and so carries a Bow.
VELK_ENUM(eWeaponKind, Spear, Bow, Shuriken, Rifle, Staff);
VELK_ENUM(eArmorKind, Helmet, Body, Shoes, Gloves);
VELK_ENUM(eAccessoriesKind, Ring, Earring, Necklace);
VELK_ENUM(eGeneralKind, EquipBox, WealthBox, Ingredient, Potion, CraftingBox);
// Compared by size when equipment is scored, so a better rank needs a higher number.
VELK_ENUM(eItemRank, Normal, Magic, Rare, Unique);
VELK_ENUM(eSetItemID, None, FlameWarrior, WinterDream, DesertWolf, OldMoon, Guardian);

// The outer key of option totals. The inner key is a plain int whose meaning depends on the
// category; under Stat it is the number of an eCharacterStatusID.
VELK_ENUM(eOptionCategory, Stat = 1, SkillCooldown, SkillDamage, GameResult, Movement, Kill);
VELK_ENUM(eSkillCooldownOptionKind, Attack, Defence);
VELK_ENUM(eSkillDamageOptionKind, Add);
VELK_ENUM(eGameResultOptionKind, GoldBonus);
VELK_ENUM(eMovementOptionKind, RecoveryHP_Duration);
VELK_ENUM(eKillOptionKind, AttackSkillCooldown, DefenceSkillCooldown, RecoveryHP_Once, IncreaseAttack,
          IncreaseAttackSpeed, IncreaseCirtical, IncreaseMoveSpeed);

VELK_ENUM(eGameMode, BattleRoyal, Team_2, Team_3, Team_5, Survival);
VELK_ENUM(eGameResult, None, Win, Lose);
VELK_ENUM(eMapThema, Dungeon, Ice, Jungle, Max);

VELK_ENUM(eLoginType, None = -1, Guest, Google, Apple, Facebook);
VELK_ENUM(eWealthID, Gold = 1, Diamond);
// The names are matched with the first word of a ranking mail's title, whatever its letter case.
// Max stands for a title that was not recognised.
VELK_ENUM(eRankingTitle, Slayer, Immortal, Ruler, Max);
VELK_ENUM(eBattlepassKind, Free, Premium, Awakening);
VELK_ENUM(eRewardTimeID, FreeBox, NormalBox, HighclassBox, Gold_1000, LobbyRewardAd, StoreGoldRewardAd,
          StoreDiaRewardAd, HighclassWeaponBox, HighclassArmorBox, Stamina, StaminaAd);

VELK_ENUM(eStoreType, Item, Character, Ingredient, Gold, Diamond);
VELK_ENUM(ePurchaseID, Free, Gold, Diamond, Cash, AD);
VELK_ENUM(eProductKey, shop_dia_ad, shop_dia_80, shop_dia_330, shop_dia_750, shop_dia_1810, shop_dia_3800,
          shop_dia_8700, shop_gold_ad, shop_gold_1000, shop_gold_5000, shop_gold_10000, shop_gold_100000,
          shop_character_ridav, shop_character_rurur, shop_character_ariel, shop_character_hanjo, shop_etc_healpotion,
          shop_etc_freebox, shop_etc_normal_equipbox, shop_etc_upscale_equipbox, shop_etc_upscale_armorbox,
          shop_etc_upscale_weaponbox, shop_etc_upscale_armorbox_10, shop_etc_upscale_weaponbox_10, shop_stone_250,
          shop_stone_620, shop_stone_1250, shop_stone_12500, shop_etc_ringblueprint, shop_etc_earringblueprint,
          shop_etc_necklaceblueprint, shop_abrasive_250, shop_abrasive_620, shop_abrasive_1250,
          shop_etc_accessoriesingredient, shop_character_freya, shop_dia_300, shop_dia_1800, shop_dia_4000,
          shop_dia_10000);

} // namespace Velk::Mobile

// Badges sit beside the screens that show them, in no namespace.
VELK_ENUM(eRedDotType, None, BattlePass, CharacterUI, InventoryUI, MainUI, StoreUI, QuestUI, MailBtn, KillRewardBtn,
          PlayRewardBtn, ADRewardBtn, LoginQuestUI, DailyQuestUI, WeeklyQuestUI, AchieveQuestUI, ItemStoreUI,
          CharacterStoreUI, GoldStoreUI, DiaStoreUI, ADGoldRewardBtn, ADDiaRewardBtn, RankingBtn, RankSlayerUI,
          RankImmotalUI, RankRulerUI, StoreHighClassBox = 100, StoreHighClassWeaponBox, StoreHighClassArmorBox,
          BlacksmithUI = 120, BlacksmithTab, BlacksmithRing, BlacksmithEarring, BlacksmithNecklace, IngredientStoreUI);

namespace Velk::Mobile {

// One member per key of the string table. The members change with every new text, so only a file that names one
// includes the generated "data/text/LocalzingCode.h".
enum class eLocalzingCode : int;

} // namespace Velk::Mobile
