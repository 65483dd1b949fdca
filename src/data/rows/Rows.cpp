/*
 * Lists for each stored record which column belongs to which member, when it is written and what
 * its text must hold. WriteRow and ReadRow both walk these layouts, so saving and loading follow
 * the same list. The dates in the records stay text, and the helpers here turn the local time into
 * text and stored text into a date.
 */
#include "data/rows/Rows.h"

#include "base/Log.h"
#include "engine/scene/Engine.h"

namespace Velk::Mobile {

std::string CreationStamp() { return Engine::LocalNow().ToText(); }

// Does not fail on a damaged text: it logs the text and returns a default DateTime, so callers get
// a value in either case.
DateTime ReadStoredDate(std::string_view text)
{
    if (const auto date = DateTime::Parse(text))
        return *date;
    Log::Error("The stored text \"{}\" is no date", text);
    return {};
}

// The array is static because the returned span does not own its elements. A member that is
// missing from the list is neither saved nor loaded, and ReadRow leaves it at its initial value.
Columns<UserDB> UserDB::Layout()
{
    // The names are the keys of the stored data and must keep their exact spelling, odd ones
    // included, or ReadRow no longer finds the saved values. The three pass reward lists and the
    // skin list must hold numbers: a text such as "3,x," makes ReadRow refuse the whole row.
    static constexpr Column<UserDB> All[] = {
        {"PlayerName", &UserDB::PlayerName},
        {"Level", &UserDB::Level},
        {"CurrTrophy", &UserDB::CurrTrophy},
        {"TotalPlayCount", &UserDB::TotalPlayCount},
        {"TotalWin", &UserDB::TotalWin},
        {"TotalKill", &UserDB::TotalKill},
        {"CurrCharacterGUID", &UserDB::CurrCharacterGUID},
        {"CharacterList", &UserDB::CharacterList},
        {"Gold", &UserDB::Gold},
        {"Diamond", &UserDB::Diamond},
        {"InventorySlotCount", &UserDB::InventorySlotCount},
        {"BattlepassStartDate", &UserDB::BattlepassStartDate},
        {"BattlepassTrophy", &UserDB::BattlepassTrophy},
        {"IsBuyBattlepass", &UserDB::IsBuyBattlepass},
        {"FreeBattlepassRewardList", &UserDB::FreeBattlepassRewardList, eWritten::Always, eStoredText::Numbers},
        {"PremiumBattlepassRewardList", &UserDB::PremiumBattlepassRewardList, eWritten::Always, eStoredText::Numbers},
        {"ClearTutorialChapter", &UserDB::ClearTutorialChapter},
        {"RewardPlayCount", &UserDB::RewardPlayCount},
        {"RewardKillCount", &UserDB::RewardKillCount},
        {"RewardAdCount", &UserDB::RewardAdCount},
        {"RankingIconName", &UserDB::RankingIconName},
        {"TotalTeamPlayCount", &UserDB::TotalTeamPlayCount},
        {"TotalTeamPlayWin", &UserDB::TotalTeamPlayWin},
        {"Stamina", &UserDB::Stamina},
        {"IsBuyAwakenigpass", &UserDB::IsBuyAwakenigpass},
        {"AwakeningpassRewardList", &UserDB::AwakeningpassRewardList, eWritten::Always, eStoredText::Numbers},
        {"CharacterSkinCodeList", &UserDB::CharacterSkinCodeList, eWritten::Always, eStoredText::Numbers},
    };
    return All;
}

// Every column of this layout is written, including empty texts and zeros.
Json UserDB::ToParam() const { return WriteRow(*this); }

Columns<CharacterDB> CharacterDB::Layout()
{
    // The GUIDs of ring, earring and necklace are read when a row has them but are never written,
    // and the same holds for inDate. A change to one of these members is therefore not saved
    // through ToParam.
    static constexpr Column<CharacterDB> All[] = {
        {"GUID", &CharacterDB::GUID},
        {"Level", &CharacterDB::Level},
        {"Exp", &CharacterDB::Exp},
        {"BonusPoint", &CharacterDB::BonusPoint},
        {"HpPoint", &CharacterDB::HpPoint},
        {"AttackPoint", &CharacterDB::AttackPoint},
        {"AttackSpeedPoint", &CharacterDB::AttackSpeedPoint},
        {"SightRangePoint", &CharacterDB::SightRangePoint},
        {"MoveSpeedPoint", &CharacterDB::MoveSpeedPoint},
        {"CriticalPercentPoint", &CharacterDB::CriticalPercentPoint},
        {"InitCount", &CharacterDB::InitCount},
        {"WeaponGUID", &CharacterDB::WeaponGUID},
        {"HelmetGUID", &CharacterDB::HelmetGUID},
        {"BodyGUID", &CharacterDB::BodyGUID},
        {"ShoesGUID", &CharacterDB::ShoesGUID},
        {"GlovesGUID", &CharacterDB::GlovesGUID},
        {"RingGUID", &CharacterDB::RingGUID, eWritten::Never},
        {"EarringGUID", &CharacterDB::EarringGUID, eWritten::Never},
        {"NecklaceGUID", &CharacterDB::NecklaceGUID, eWritten::Never},
        {"DoubletabSkillCode", &CharacterDB::DoubletabSkillCode},
        {"SwipeSkillCode", &CharacterDB::SwipeSkillCode},
        {"CharacterID", &CharacterDB::CharacterID},
        {"inDate", &CharacterDB::inDate, eWritten::Never},
        {"AwakeningCount", &CharacterDB::AwakeningCount},
        {"SkinCode", &CharacterDB::SkinCode},
    };
    return All;
}

Json CharacterDB::ToParam() const { return WriteRow(*this); }

Columns<EquipItemDB> EquipItemDB::Layout()
{
    // An empty option list is left out of the written object instead of being sent as an empty
    // text. When read, "3_0.5," passes, while "x_0.5," makes ReadRow refuse the item's row.
    // Entries that do not have exactly two parts are not checked.
    static constexpr Column<EquipItemDB> All[] = {
        {"GUID", &EquipItemDB::GUID},
        {"ItemCode", &EquipItemDB::ItemCode},
        {"Category", &EquipItemDB::Category},
        {"Kind", &EquipItemDB::Kind},
        {"TargetStatusID", &EquipItemDB::TargetStatusID},
        {"ItemValue", &EquipItemDB::ItemValue},
        {"ReinforceCount", &EquipItemDB::ReinforceCount},
        {"OptionCodeList", &EquipItemDB::OptionCodeList, eWritten::UnlessEmpty, eStoredText::Options},
        {"IsWear", &EquipItemDB::IsWear},
        {"inDate", &EquipItemDB::inDate, eWritten::Never},
    };
    return All;
}

Json EquipItemDB::ToParam() const { return WriteRow(*this); }

Columns<GeneralItemDB> GeneralItemDB::Layout()
{
    static constexpr Column<GeneralItemDB> All[] = {
        {"ItemCode", &GeneralItemDB::ItemCode},
        {"Count", &GeneralItemDB::Count},
        {"inDate", &GeneralItemDB::inDate, eWritten::Never},
    };
    return All;
}

// Writes the item code and the count; inDate is left out.
Json GeneralItemDB::ToParam() const { return WriteRow(*this); }

Columns<QuestDB> QuestDB::Layout()
{
    // The quest lists accept any text, because ReadList drops damaged entries one by one. Marking
    // them as a checked kind would let one bad entry refuse the whole row.
    static constexpr Column<QuestDB> All[] = {
        {"LoginQuestDataList", &QuestDB::LoginQuestDataList},
        {"DailyQuestDataList", &QuestDB::DailyQuestDataList},
        {"WeeklyQuestDataList", &QuestDB::WeeklyQuestDataList},
        {"AchieveQuestDataList", &QuestDB::AchieveQuestDataList},
        {"DailyStartDateTime", &QuestDB::DailyStartDateTime},
        {"WeeklyStartDateTime", &QuestDB::WeeklyStartDateTime},
    };
    return All;
}

Json QuestDB::ToParam() const { return WriteRow(*this); }

// The counts and the extra texts are written each time, while inDate is just read.
Columns<RankingDB> RankingDB::Layout()
{
    static constexpr Column<RankingDB> All[] = {
        {"WeeklyKillCount", &RankingDB::WeeklyKillCount},
        {"WeeklyWinCount", &RankingDB::WeeklyWinCount},
        {"WeeklyTeamBattleWinCount", &RankingDB::WeeklyTeamBattleWinCount},
        {"SlayerExtraData", &RankingDB::SlayerExtraData},
        {"ImmortalExtraData", &RankingDB::ImmortalExtraData},
        {"RulerExtraData", &RankingDB::RulerExtraData},
        {"inDate", &RankingDB::inDate, eWritten::Never},
    };
    return All;
}

Json RankingDB::ToParam() const { return WriteRow(*this); }

// RewardTimeDataModel reaches these members through its own table of rewards. A new timed reward
// needs its member, its column here and its entry there, or its claim time is not kept.
Columns<RewardTimeDB> RewardTimeDB::Layout()
{
    // The times are not checked when the row is read. A damaged one is logged later by
    // ReadStoredDate and does not stop the row from loading.
    static constexpr Column<RewardTimeDB> All[] = {
        {"FreeBoxDateTime", &RewardTimeDB::FreeBoxDateTime},
        {"NormalBoxDateTime", &RewardTimeDB::NormalBoxDateTime},
        {"HighclassBoxDateTime", &RewardTimeDB::HighclassBoxDateTime},
        {"Gold1000DateTime", &RewardTimeDB::Gold1000DateTime},
        {"LobbyRewardAdDateTime", &RewardTimeDB::LobbyRewardAdDateTime},
        {"StoreGoldRewardAdDateTime", &RewardTimeDB::StoreGoldRewardAdDateTime},
        {"StoreDiaRewardAdDateTime", &RewardTimeDB::StoreDiaRewardAdDateTime},
        {"HighclassWeaponBoxDateTime", &RewardTimeDB::HighclassWeaponBoxDateTime},
        {"HighclassArmorBoxDateTime", &RewardTimeDB::HighclassArmorBoxDateTime},
        {"StaminaDateTime", &RewardTimeDB::StaminaDateTime},
        {"StaminaAdDateTime", &RewardTimeDB::StaminaAdDateTime},
    };
    return All;
}

Json RewardTimeDB::ToParam() const { return WriteRow(*this); }

// Both dates are kept as the stored text, so writing the row returns them unchanged.
Columns<BattlepassDB> BattlepassDB::Layout()
{
    static constexpr Column<BattlepassDB> All[] = {
        {"StartDate", &BattlepassDB::StartDate},
        {"EndDate", &BattlepassDB::EndDate},
    };
    return All;
}

Json BattlepassDB::ToParam() const { return WriteRow(*this); }

// Parses the text anew on each call, so it follows a change of StartDate, and a damaged text is
// logged each time.
DateTime BattlepassDB::StartDateToParse() const { return ReadStoredDate(StartDate); }

DateTime BattlepassDB::EndDateToParse() const { return ReadStoredDate(EndDate); }

} // namespace Velk::Mobile
