/*
 * Turns codes, stored texts and character data into the values that game code and screens need.
 * Most functions compute from their arguments, while those for texts, items and the current hero
 * ask DataModelManager for the model concerned on each call, so that model has to be available by
 * then. Matching builds up in steps: BandPoints rates one number, PiecePoints one piece of
 * equipment, GetMatchingScore adds them up and GetSessionLevel splits the sum in two. Malformed
 * numbers in the game's own lists and ranges end in Fatal, whereas unknown ranks and mail titles
 * give a value that says so.
 */
#include "data/Util.h"

#include "base/Strings.h"
#include "base/Utf8.h"
#include "data/DataModelManager.h"
#include "data/characters/CharacterDataModel.h"
#include "data/items/ItemDataModel.h"
#include "data/player/UserDataModel.h"
#include "data/text/LocalizingDataModel.h"
#include "engine/device/Preferences.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Tween.h"

namespace Utils::Util {
namespace {

// A score of exactly 50 still belongs to session level 0; 51 is the first of level 1.
constexpr int HighestScoreOfLowSession = 50;

// 1 to 5 points: one more for each of the four bands that the value lies above. What lies below them all counts as 5.
int BandPoints(int value, int lowest, const std::array<int, 4>& bandEnds)
{
    if (value < lowest)
        return 5;
    // A band includes its upper end. With ends {2, 5, 7, 9}, a value of 2 gives 1 point, 6 lies
    // above two ends and gives 3, and 10 gives 5.
    return 1 + static_cast<int>(std::ranges::count_if(bandEnds, [=](int end) { return value > end; }));
}

// An empty slot counts like the plainest piece.
int PiecePoints(const EquipItemPtr& piece)
{
    // A Normal piece without reinforcement also gets 2: one point for its band and one for its
    // rank.
    if (!piece)
        return 2;
    // Among pieces of the highest rank, those whose code number is 2 earn 5 rank points and the
    // others 4. Clamping to Unique keeps a higher rank value from earning more than that.
    const bool isTopFamily = piece->Rank >= eItemRank::Unique && ItemDataModel::ItemCodeToNumber(piece->Code) == 2;
    const int rankPoints = isTopFamily ? 5 : ToInt(std::min(piece->Rank, eItemRank::Unique)) + 1;
    return BandPoints(piece->ReinforceCount, 0, {0, 3, 6, 9}) + rankPoints;
}

// Depends on the declaration order of eCharacterStatusID. CriticalPercent lies just past the
// range, so its options are added as they are.
bool GrowsByPercent(eCharacterStatusID statusID)
{
    return statusID >= eCharacterStatusID::AttackSpeed && statusID <= eCharacterStatusID::MoveSpeed;
}

} // namespace

std::string GetLocalizingText(eLocalzingCode code)
{
    return DataModelManager::Require<LocalizingDataModel>().CodeToString(code);
}

std::string GetLocalizingText(std::string_view key)
{
    return DataModelManager::Require<LocalizingDataModel>().CodeToString(key);
}

std::string GetStringLimit(std::string_view text, int byteLength)
{
    if (std::ssize(text) <= byteLength)
        return std::string(text);
    // The two dots come on top of byteLength, so a cut text can be up to two bytes longer than the
    // limit. A negative limit counts as 0.
    return fmt::format("{}..", Utf8::FirstBytes(text, std::max(byteLength, 0)));
}

std::string FloatToString(float value) { return ToText(value, "N2"); }

std::string GetIntToThousandOperatorString(int value) { return ToText(value, "N0"); }

int IntParse(std::string_view text)
{
    if (const std::optional<int> value = ParseInt(text))
        return *value;
    Fatal("\"{}\" is no whole number", text);
}

float FloatParse(std::string_view text)
{
    if (const std::optional<float> value = ParseFloat(text))
        return *value;
    Fatal("\"{}\" is no number", text);
}

std::string GetNonHyphenGUID() { return Engine::GetRandom().NewId(); }

// The closing comma is part of the stored form that SplitGUID relies on: adding \"b\" to \"a,\"
// gives \"a,b,\".
std::string AddGUID(std::string_view list, std::string_view id) { return fmt::format("{}{},", list, id); }

std::vector<std::string> SplitGUID(std::string_view list)
{
    const std::vector<std::string_view> pieces = Split(list, ',');
    if (pieces.empty() || pieces.front().empty())
        return {};
    // \"a,b,\" splits into \"a\", \"b\" and an empty rest, which is dropped here. The last piece
    // goes whatever it holds, so a list must end in a comma.
    return {pieces.begin(), pieces.end() - 1};
}

std::vector<int> ConvertToList(std::string_view list)
{
    std::vector<int> values;
    // One element that is no whole number makes the entire list fatal through IntParse.
    for (const std::string& piece : SplitGUID(list))
        values.push_back(IntParse(piece));
    return values;
}

eItemCategory ItemCodeToCategory(int code) { return ItemDataModel::ItemCodeToCategory(code); }

int ItemCodeToKindNum(int code) { return ItemDataModel::ItemCodeToKindNum(code); }

bool CheckEquipSetItem(int itemCode)
{
    const CharacterInfoPtr hero = DataModelManager::Require<UserDataModel>().UserCharacters().CurrentCharacterInfo();
    const auto hasCode = [=](const EquipItemPtr& piece) { return piece && piece->Code == itemCode; };
    return hero && std::ranges::any_of(hero->MainPieces(), hasCode);
}

int RankingToNumber(int rank)
{
    constexpr std::array LastRankOfTier{1, 2, 3, 50, 100, 500};
    // Finds the first tier whose last rank is not below the given one. Ranks 4 to 50 stop at index
    // 3 and give tier 4, 500 gives tier 6, and 501 runs off the end and gives -1.
    const auto tier = std::ranges::lower_bound(LastRankOfTier, rank);
    return rank < 1 || tier == LastRankOfTier.end() ? -1 : static_cast<int>(tier - LastRankOfTier.begin()) + 1;
}

std::optional<TitledRank> ConvertRankingTitle(std::string_view mailTitle)
{
    // Closing brackets go first so that the last word can be read as a number: \"Slayer (Rank 7)\"
    // ends in \"7\" and gives Slayer with rank 7. The words are views into this string, so it must
    // outlive them.
    const std::string text = ReplaceAll(mailTitle, ")", "");
    const std::vector<std::string_view> words = Split(text, ' ');
    if (words.empty())
        return std::nullopt;
    // Max doubles as the mark of failure, so an unknown first word and the literal word \"Max\"
    // are both turned down below.
    const auto title = EnumFromName<eRankingTitle>(words.front(), eLetterCase::Ignore).value_or(eRankingTitle::Max);
    const int rank = ParseInt(words.back()).value_or(-1);
    if (title == eRankingTitle::Max || rank <= 0)
        return std::nullopt;
    return TitledRank{title, rank};
}

std::string GetRewardItemSpriteName(int referenceCode)
{
    // Gold and diamonds are answered here; any other code is looked up as an item code.
    switch (referenceCode) {
    case Constants::GoldCode: return "item_icon_gold";
    case Constants::DiamondCode: return "item_icon_dia";
    default: return DataModelManager::Require<ItemDataModel>().ItemCodeToIcon(referenceCode);
    }
}

std::string GetRewardItemName(int referenceCode)
{
    switch (referenceCode) {
    case Constants::GoldCode: return GetLocalizingText("gold");
    case Constants::DiamondCode: return GetLocalizingText("gem");
    default: return GetLocalizingText(DataModelManager::Require<ItemDataModel>().ItemCodeToNameCode(referenceCode));
    }
}

Color GetAwakeningColor(int awakeningCount)
{
    constexpr std::array ColorByCount{"#9A8EAB", "#178DEB", "#FFC800", "#FF28FC"};
    const bool isKnown = awakeningCount >= 0 && awakeningCount < std::ssize(ColorByCount);
    // A count outside the array takes the first colour. The parsed colour is dereferenced
    // unchecked, so every entry has to be a text that Color::Parse accepts.
    return *Color::Parse(ColorByCount[isKnown ? awakeningCount : 0]);
}

float GetStatMaxValueAtLev1(eCharacterID characterID, eCharacterStatusID statusID)
{
    // A row per stat, a column per hero.
    using ByHero = std::array<float, EnumCount<eCharacterID>()>;
    constexpr auto Maxima = PerMember<eCharacterStatusID, ByHero>({
        PerMember<eCharacterID>({400.0f, 500.0f, 470.0f, 450.0f, 500.0f}),
        PerMember<eCharacterID>({80.0f, 100.0f, 105.0f, 90.0f, 105.0f}),
        PerMember<eCharacterID>({0.0f, 0.0f, 0.0f, 0.0f, 0.0f}),
        PerMember<eCharacterID>({2.25f, 2.1f, 2.0f, 2.05f, 2.25f}),
        PerMember<eCharacterID>({12.37f, 10.0f, 10.8f, 11.37f, 12.37f}),
        PerMember<eCharacterID>({12.37f, 10.0f, 10.8f, 11.37f, 12.37f}),
        PerMember<eCharacterID>({210.0f, 210.0f, 190.0f, 220.0f, 220.0f}),
        PerMember<eCharacterID>({18.0f, 18.0f, 18.0f, 18.0f, 18.0f}),
    });
    // A number without a member has no name. Checking both here keeps the two index operations
    // below within the table; Attack of Hanjo, for instance, is row 1, column 2, which holds 105.
    if (EnumName(characterID).empty() || EnumName(statusID).empty())
        return 0;
    return Maxima[ToInt(statusID)][ToInt(characterID)];
}

float GetWalkSpeed(int characterID)
{
    constexpr auto Speeds = PerMember<eCharacterID>({60.0f, 70.0f, 80.0f, 60.0f, 55.0f});
    return characterID >= 0 && characterID < std::ssize(Speeds) ? Speeds[characterID] : 0;
}

int GetMinMaxToInt(std::string_view minMax)
{
    const std::vector<std::string_view> ends = Split(minMax, '_');
    // A text with one part or three gives 0, but with two parts both must be whole numbers, since
    // IntParse is fatal otherwise. \"10_25\" draws from 10 to 24.
    return ends.size() == 2 ? Engine::GetRandom().Range(IntParse(ends[0]), IntParse(ends[1])) : 0;
}

float GetMinMaxToFloat(std::string_view minMax)
{
    const std::vector<std::string_view> ends = Split(minMax, '_');
    return ends.size() == 2 ? Engine::GetRandom().Range(FloatParse(ends[0]), FloatParse(ends[1])) : 0;
}

float GetStatusOptionValue(const CharacterInfoData& info, const OptionKindTotals& options, eCharacterStatusID statusID,
                           bool isTotal)
{
    // The base already includes the status points spent, so percent options grow with them. An
    // option of 10 on an attack speed of 2.0 adds 0.2, while on Attack it adds a flat 10.
    const float base = CharacterDataModel::GetStatusValueFloat(info, statusID);
    float bonus = 0;
    const auto option = options.find(ToInt(statusID));
    if (option != options.end() && statusID <= eCharacterStatusID::CriticalPercent)
        bonus = GrowsByPercent(statusID) ? base * option->second * 0.01f : option->second;
    return isTotal ? base + bonus : bonus;
}

OptionTotals DictionaryPlus(const OptionTotals& a, const OptionTotals& b)
{
    OptionTotals sum = a;
    for (const auto& [category, kinds] : b) {
        // A category or kind found only in b starts from zero here, so nothing is lost when a
        // lacks it.
        OptionKindTotals& sumKinds = sum[category];
        for (const auto& [kind, value] : kinds)
            sumKinds[kind] += value;
    }
    return sum;
}

float GetBattlePower(int hp, int attack, float attackSpeed)
{
    // Both factors are scaled down by 100: 500 hp, 100 attack and a speed of 2 give 5 * 2 = 10.
    return static_cast<float>(hp) * 0.01f * (static_cast<float>(attack) * attackSpeed * 0.01f);
}

int GetMatchingScore()
{
    UserDataModel& user = DataModelManager::Require<UserDataModel>();
    const CharacterInfoPtr hero = user.UserCharacters().CurrentCharacterInfo();
    if (!hero)
        Fatal("The player has no hero to be matched with");

    // The two levels give 1 to 5 points each and the five main pieces 2 to 10 each, which makes
    // the range 12 to 60. Changing a band or a piece's points also shifts what the session limit
    // means.
    int score = BandPoints(user.UserInfo().Level, 1, {2, 5, 7, 9}) + BandPoints(hero->Level, 1, {30, 50, 70, 80});
    for (const EquipItemPtr& piece : hero->MainPieces())
        score += PiecePoints(piece);
    return score;
}

int GetSessionLevel() { return GetMatchingScore() > HighestScoreOfLowSession ? 1 : 0; }

void CameraShake(Component& camera, float duration, float strength, int vibrato, float randomness)
{
    // Without fading, the shake keeps its full strength until the duration ends.
    const Shake shake{.Strength = strength, .Vibrato = vibrato, .Randomness = randomness, .FadesOut = false};
    TweenShake(camera, camera.GetNode(), duration, shake);
}

void SetGraphicQuality(int qualityType)
{
    // Any value other than 0 or 1 runs at 60, yet is stored as it was given.
    Engine::SetTargetFrameRate(qualityType == 0 ? 30 : qualityType == 1 ? 45 : 60);
    Preferences::SetInt(Constants::PREFS_RESOLUTIONTYPE, qualityType);
}

} // namespace Utils::Util
