#pragma once

#include "base/Format.h"
#include "base/Math.h"
#include "base/TypeName.h"
#include "core/Namespaces.h"
#include "data/items/OptionData.h"
#include "data/tables/TableShelf.h"

namespace Velk {
class Component;
}

namespace Velk::Mobile {
struct CharacterInfoData;
}

// Stateless helpers that every part of the game uses.
namespace Utils::Util {

// Matches a character that no nickname may hold.
inline constexpr const wchar_t* SPECIALCHARS = L"[^0-9a-zA-Z가-힣]";

// The text of a key in the player's language; empty for an unknown key.
std::string GetLocalizingText(eLocalzingCode code);
std::string GetLocalizingText(std::string_view key);

template <class First, class... Rest>
std::string GetLocalizingText(std::string_view key, const First& first, const Rest&... rest)
{
    return Format(GetLocalizingText(key), first, rest...);
}

// A longer text is cut after its last whole character and ends in "..".
std::string GetStringLimit(std::string_view text, int byteLength);
std::string FloatToString(float value);
std::string GetIntToThousandOperatorString(int value);

// For texts of the game's own making: one that is no number is fatal.
int IntParse(std::string_view text);
float FloatParse(std::string_view text);

std::string GetNonHyphenGUID();

// Stored lists, in which every element is followed by a comma.
std::string AddGUID(std::string_view list, std::string_view id);
std::vector<std::string> SplitGUID(std::string_view list);
std::vector<int> ConvertToList(std::string_view list);

eItemCategory ItemCodeToCategory(int code);
int ItemCodeToKindNum(int code);

// Whether the current hero wears exactly this weapon or piece of armour.
bool CheckEquipSetItem(int itemCode);

// The reward tier of a weekly rank, from 1 to 6; -1 for a rank that earns nothing.
int RankingToNumber(int rank);

struct TitledRank {
    eRankingTitle Title = eRankingTitle::Max;
    int Rank = -1;
};

// Reads the title of a ranking mail, which begins with the ranking's name and ends in the rank.
std::optional<TitledRank> ConvertRankingTitle(std::string_view mailTitle);

std::string GetRewardItemSpriteName(int referenceCode);
std::string GetRewardItemName(int referenceCode);
Color GetAwakeningColor(int awakeningCount);

// The value at which a stat's bar is full.
float GetStatMaxValueAtLev1(eCharacterID characterID, eCharacterStatusID statusID);
float GetWalkSpeed(int characterID);

// A draw from a range such as "10_25"; 0 unless it has exactly two ends. The integer form never draws the maximum.
int GetMinMaxToInt(std::string_view minMax);
float GetMinMaxToFloat(std::string_view minMax);

// What the options add to a stat, with the stat's own value when isTotal is set. Speeds and ranges grow by percent.
float GetStatusOptionValue(const CharacterInfoData& info, const OptionKindTotals& options, eCharacterStatusID statusID,
                           bool isTotal);
OptionTotals DictionaryPlus(const OptionTotals& a, const OptionTotals& b);
float GetBattlePower(int hp, int attack, float attackSpeed);

// How far the account and its current hero have come, from 12 to 60.
int GetMatchingScore();
// Players meet only others of their level: 1 for the strongest, else 0.
int GetSessionLevel();

void CameraShake(Component& camera, float duration, float strength, int vibrato, float randomness);

// Applies and stores the frame-rate choice: 0, 1 or 2 for 30, 45 or 60 a second.
void SetGraphicQuality(int qualityType);

// The design table of that class, which lasts for the run. A missing or malformed one is fatal.
template <class T>
const T& GetTableAsset()
{
    const auto create = []() -> std::unique_ptr<BaseTableAsset> { return std::make_unique<T>(); };
    return static_cast<const T&>(TableShelf::Get(ShortTypeName<T>(), create));
}

} // namespace Utils::Util

namespace Util = Utils::Util;
