/*
 * Writes a hero as JSON text and reads one back, with the member names as keys. Writing needs only
 * the conversions. Reading goes through stages that build on each other: the length of the text,
 * the parse, the raw numbers and strings, the conversion, and last the finished hero. A text that
 * fails one of these comes back as a failed Result with a message.
 */
#include "base/Json.h"
#include "data/characters/CharacterInfoData.h"

namespace Velk {

static void to_json(Json& json, const DateTime& date) { json = date.ToIsoText(); }

static void from_json(const Json& json, DateTime& date)
{
    // A text that is no date becomes the default date, while a value that is no text throws and
    // fails the whole record.
    date = DateTime::Parse(json.get<std::string>()).value_or(DateTime());
}

} // namespace Velk

namespace Velk::Mobile {

// With this macro a key that is absent makes the conversion throw, so renaming a member breaks the
// exchange with devices that use the old name.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(OptionData, OptionCategory, OptionKind, Digit, Value)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(CharacterStatusData, Value, AddValueByPoint, AddStatusPoint)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(EquipItemData, Code, Categroy, KindNum, Rank, Name, GetTime, GUID, TargetStatudID,
                                   StartValue, ReinforceCount, ReinforceValue, OptionDataList)

static void to_json(Json& json, const EquipItemPtr& item) { json = item ? Json(*item) : Json(); }

// Found through the namespace of EquipItemData, the pointer's template argument. Each piece
// becomes a record of its own, shared with no bag; null stands for an empty socket.
static void from_json(const Json& json, EquipItemPtr& item)
{
    item = json.is_null() ? nullptr : std::make_shared<EquipItemData>(json.get<EquipItemData>());
}

// A member added to the hero travels only if it is listed here too.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(CharacterInfoData, CharacterID, WeaponKind, GUID, Level, Exp, StatusResetCount,
                                   BonusStatusPoint, Status, WeaponData, HelemetData, BodyData, ShoesData, GlovesData,
                                   RingData, EarringData, NecklaceData, GetTime, OptionValues, InitCount, SetItemDatas,
                                   SwipeSkillCode, DoubletabSkillCode, AwakeningCount, SkinCode)

namespace {

constexpr std::size_t LongestText = 32 * 1024;
constexpr std::size_t LongestName = 64;
// Holds every item code, and the sum of two such numbers is still an int.
constexpr double LargestNumber = 1e9;

// Walks arrays and objects down to their leaves; true, false and null pass. It must run before the
// conversion, because afterwards a number too large for its member would already have been
// altered.
bool HasSaneValues(const Json& json)
{
    if (json.is_number())
        return std::abs(json.get<double>()) <= LargestNumber;
    if (json.is_string())
        return json.get_ref<const std::string&>().size() <= LongestName;
    return !json.is_structured() || std::all_of(json.begin(), json.end(), HasSaneValues);
}

// An enumeration read from a number can hold a value that no member has; such a value is told by
// its empty name.
bool AreMembers(NamedEnum auto... values) { return (!EnumName(values).empty() && ...); }

bool IsSound(const EquipItemPtr& item)
{
    return item && AreMembers(item->Categroy, item->Rank, item->TargetStatudID) && item->ReinforceCount >= 0 &&
           item->ReinforceCount <= Constants::MaxReinforceCount;
}

bool IsSound(const CharacterInfoData& info)
{
    const auto isFilled = [](const EquipItemPtr& item) { return IsSound(item); };
    const auto isFilledOrEmpty = [](const EquipItemPtr& item) { return !item || IsSound(item); };
    // The status map iterates in ascending order of id, so comparing its keys with the full list
    // finds a missing stat as well as an extra one.
    return AreMembers(info.CharacterID, info.WeaponKind) && info.Level >= 1 &&
           info.Level <= Constants::MaxCharacterLevel && info.AwakeningCount >= 0 &&
           info.AwakeningCount <= Constants::MaxAwakeningCount &&
           std::ranges::equal(std::views::keys(info.Status), EnumValues<eCharacterStatusID>()) &&
           std::ranges::all_of(info.MainPieces(), isFilled) &&
           std::ranges::all_of(std::array{info.RingData, info.EarringData, info.NecklaceData}, isFilledOrEmpty);
}

} // namespace

std::string CharacterInfoData::ToJson() const { return ToJsonText(*this); }

Result<CharacterInfoData> CharacterInfoData::FromJson(std::string_view text)
{
    // The length is tested first, so that an oversized text is never parsed.
    const std::optional<Json> json = text.size() <= LongestText ? ParseJson(text) : std::nullopt;
    if (!json || !HasSaneValues(*json))
        return Fail("The hero's record is no readable JSON");
    try {
        auto info = json->get<CharacterInfoData>();
        if (!IsSound(info))
            return Fail("The hero's record holds impossible values");
        return info;
    } catch (const Json::exception& error) {
        return Fail("The hero's record is malformed: {}", error.what());
    }
}

} // namespace Velk::Mobile
