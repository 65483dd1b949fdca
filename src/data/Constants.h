#pragma once

#include <string_view>

namespace Velk::Mobile::Constants {

inline constexpr int DIGIT_ITEM_CATEGORY = 100'000'000;
inline constexpr int DIGIT_ITEM_KIND = 1'000'000;
inline constexpr int DIGIT_ITEM_RANK = 100'000;
inline constexpr int DIGIT_ITEM_NUMBER = 1'000;
inline constexpr int DIGIT_OPTION_CATEGORY = 1'000;
inline constexpr int DIGIT_OPTION_KIND = 10;

inline constexpr int FREEBOX_CODE = 300000000;
inline constexpr int NORMALBOX_CODE = 300001000;
inline constexpr int HIGHCLASS_BOX_CODE = 300002000;
inline constexpr int HIGHCLASS_ARMORBOX_CODE = 300003000;
inline constexpr int HIGHCLASS_WEAPONBOX_CODE = 300004000;
inline constexpr int HIGHCLASS_ARMORBOX_10 = 300005000;
inline constexpr int HIGHCLASS_WEAPONBOX_10 = 300006000;
inline constexpr int Lv1_DIABOX_CODE = 301000000;
inline constexpr int Lv1_GOLDBOX_CODE = 301001000;
inline constexpr int Lv2_DIABOX_CODE = 301002000;
inline constexpr int Lv2_GOLDBOX_CODE = 301003000;
inline constexpr int Lv3_DIABOX_CODE = 301004000;
inline constexpr int Lv3_GOLDBOX_CODE = 301005000;
inline constexpr int STONE_CODE = 302000000;
inline constexpr int ACCESSORIES_INGREDIENT = 302001000;
inline constexpr int ABRASIVE = 302002000;
inline constexpr int RING_BLUEPRINT = 302003000;
inline constexpr int EARRING_BLUEPRINT = 302004000;
inline constexpr int NECKLACE_BLUEPRINT = 302005000;
inline constexpr int HEALPOTION_CODE = 303000000;
inline constexpr int CRAFTING_BOX = 304000000;

// A reward names its currency by these in place of an item code.
inline constexpr int GoldCode = 1;
inline constexpr int DiamondCode = 2;

inline constexpr int BASE_SLOT_CNT = 20;
inline constexpr int MAX_SLOT_CNT = 100;
inline constexpr int SlotsPerPurchase = 5;
inline constexpr int LIMIT_INGAME_POTION_CNT = 5;
inline constexpr int MAX_REWARD_PLAY_CNT = 5;
inline constexpr int MAX_REWARD_KILL_CNT = 30;
inline constexpr int MAX_REWARD_AD_CNT = 3;
inline constexpr int MIN_STRING_BYTE = 4;
inline constexpr int MAX_STRING_BYTE = 18;
// What a new player's starter hero comes with: this many of each high-class weapon and armour box, and diamonds.
inline constexpr int StarterBoxCount = 10;
inline constexpr int StarterDiamonds = 1100;

inline constexpr int MAX_STAMINA = 20;
inline constexpr int StaminaPerMatch = 5;
// What a refill adds, bought for StaminaRefillPrice or for watching an advertisement. Neither stops at MAX_STAMINA.
inline constexpr int StaminaForDiamonds = 20;
inline constexpr int StaminaForAd = 5;
// A player's name is cut to this length in a match.
inline constexpr int ShownNameBytes = 18;
inline constexpr int MaxReinforceCount = 10;
inline constexpr int MaxCharacterLevel = 400;
inline constexpr int MaxAwakeningCount = 3;

// In diamonds.
inline constexpr int SkinPrice = 300;
inline constexpr int StaminaRefillPrice = 20;

// What crafting one accessory takes, beside a blueprint and an ingredient.
inline constexpr int CraftingAbrasive = 500;
inline constexpr int CraftingGold = 3500;

// Cool-downs, in seconds.
inline constexpr float ATKSPD_SKILL_COOL = 10.0f;
inline constexpr float MVSPD_SKILL_COOL = 10.0f;
inline constexpr float ATK_SKILL_COOL = 10.0f;
inline constexpr float HP_SKILL_COOL = 10.0f;
inline constexpr float RAGE_SKILL_COOL = 15.0f;
inline constexpr float MULTISHOT_SKILL_COOL = 15.0f;
inline constexpr float CROSSTHROW_SKILL_COOL = 15.0f;
inline constexpr float CHARGINGSHOT_SKILL_COOL = 15.0f;
inline constexpr float HEALBOARD_SKILL_COOL = 15.0f;
inline constexpr float METEOR_SKILL_COOL = 20.0f;
inline constexpr float DODGE_SKILL_COOL = 2.0f;
inline constexpr float FLASH_SKILL_COOL = 15.0f;
inline constexpr float HIDE_SKILL_COOL = 10.0f;
inline constexpr float DUMMY_SKILL_COOL = 10.0f;
inline constexpr float BARRIER_SKILL_COOL = 15.0f;

inline constexpr std::string_view PREFS_RESOLUTIONTYPE = "ResolutionType";
inline constexpr std::string_view PREFS_SKILL_USE_MODE = "SkillUseMode";
inline constexpr std::string_view PREFS_EVENT_EXP_POPUP = "EventExpPopup";
// Holds the mark from the choice of the starter hero until the lobby has shown the welcome gift.
inline constexpr std::string_view PrefsNewUser = "NewUser";
inline constexpr int NewUserMark = 333;
inline constexpr std::string_view PrefsGameSettingData = "GameSettingData";
inline constexpr std::string_view PrefsGameMode = "GameMode";

} // namespace Velk::Mobile::Constants
