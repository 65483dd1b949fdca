/*
 * Turns quest progress into comma-separated text and back, and rebuilds a player's progress at
 * sign-in. LoadProgress starts from the quest table, lays the stored lists over it, applies the
 * weekly and daily resets and returns a row with the resulting texts. These steps share the quest
 * maps of the categories, so their order matters.
 */
#include "data/quests/QuestAdmin.h"

#include "base/Strings.h"
#include "data/quests/QuestCode.h"
#include "data/rows/Rows.h"
#include "engine/scene/Engine.h"

namespace Velk::Mobile {
namespace {

// A damaged item is left out, so that it costs one quest's progress and not the sign-in.
MyQuestMap ReadList(std::string_view list)
{
    MyQuestMap items;
    if (list.empty())
        return items;
    for (const std::string_view item : Split(list, ',')) {
        std::vector<int> numbers;
        const std::vector<std::string_view> parts = Split(item, '_');
        for (const std::string_view part : parts) {
            if (const std::optional<int> number = ParseInt(part))
                numbers.push_back(*number);
        }
        // A part that is no number makes the two sizes differ. "12_3_1_0" becomes quest 12 with
        // count 3, step 1 and no reward to collect, while "12_3_x_0" gives three numbers from four
        // parts and is logged.
        if (numbers.size() < 4 || numbers.size() != parts.size())
            Log::Error("The stored quest \"{}\" is unreadable", item);
        else
            items[numbers[0]] = {.currCnt = numbers[1], .currStep = numbers[2], .canGetReward = numbers[3] != 0};
    }
    return items;
}

} // namespace

std::string QuestAdmin::ListText(eQuestCategory category) const
{
    std::string text;
    for (const auto& [code, progress] : Of(category).Quests)
        text += fmt::format("{}_{}_{}_{:d},", code, progress.currCnt, progress.currStep, progress.canGetReward);
    // An empty item after the last comma would fail ReadList's test for four numbers.
    if (!text.empty())
        text.pop_back();
    return text;
}

QuestDB QuestAdmin::LoadProgress(const QuestDB* stored)
{
    QuestDB row = stored ? *stored : QuestDB();
    ClearMyQuestAll();
    // Each quest needs its entry before the stored lists are applied, because UpdateMyQuestDatas
    // changes entries and adds none. A stored quest that has left the table is dropped that way.
    CreateQuestData();
    UpdateMyQuestDatas(row.LoginQuestDataList);
    UpdateMyQuestDatas(row.DailyQuestDataList);
    UpdateMyQuestDatas(row.WeeklyQuestDataList);
    UpdateMyQuestDatas(row.AchieveQuestDataList);

    // The week turns first, so that its first login counts for it.
    if (!stored || CheckWeeklyResetDateTime(row.WeeklyStartDateTime)) {
        InitMyWeeklyQuest();
        row.WeeklyStartDateTime = GetWeeklyStartTimeToString();
    }
    if (!stored || CheckDailyResetDateTime(row.DailyStartDateTime)) {
        InitMyDailyQuest();
        row.DailyStartDateTime = GetDailyStartTimeToString();
        if (GetIsClearQuest(ToInt(eQuestCode::Login_QuestScess), true))
            InitMyLoginQuest();
        // The login is counted within the daily reset, so a second sign-in on the same day adds
        // nothing. It follows the resets, which would otherwise wipe the count.
        CheckLoginQuest();
    }

    row.LoginQuestDataList = GetMyLoginQuestDatas();
    row.DailyQuestDataList = GetMyDailyQuestDatas();
    row.WeeklyQuestDataList = GetMyWeeklyQuestDatas();
    row.AchieveQuestDataList = GetMyAchieveQuestDatas();
    return row;
}

void QuestAdmin::ClearMyQuestAll()
{
    for (Category& category : _categories)
        category.Quests.Clear();
}

void QuestAdmin::CreateQuestData()
{
    for (const auto& [code, quest] : QuestTableDatas())
        SetMyQuestDatas(fmt::format("{}_0_0_0", code));
}

void QuestAdmin::SetMyQuestDatas(std::string_view list)
{
    for (const auto& [code, progress] : ReadList(list)) {
        if (const eQuestCategory category = CodeToCategory(code); !EnumName(category).empty())
            Of(category).Quests.Add(code, progress);
    }
}

void QuestAdmin::UpdateMyQuestDatas(std::string_view list)
{
    for (const auto& [code, stored] : ReadList(list)) {
        if (MyQuestData* progress = FindProgress(code))
            *progress = stored;
    }
}

// Keeps the entries and clears just their progress, so that later updates still find them.
void QuestAdmin::Reset(eQuestCategory category)
{
    for (auto& [code, progress] : Of(category).Quests)
        progress = {};
}

bool QuestAdmin::CheckDailyResetDateTime(std::string_view storedStart)
{
    // A stored start of Tuesday midnight falls due from Wednesday midnight, in UTC.
    return Engine::UtcNow() >= ReadStoredDate(storedStart).AddDays(1);
}

bool QuestAdmin::CheckWeeklyResetDateTime(std::string_view storedStart)
{
    // Compares one week's start with another's, so the reset follows the calendar week and not the
    // day of the last sign-in.
    return GetWeeklyStartTime() >= ReadStoredDate(storedStart).AddDays(7);
}

DateTime QuestAdmin::GetDailyStartTime() { return Engine::UtcNow().Date(); }

DateTime QuestAdmin::GetWeeklyStartTime() { return Engine::UtcNow().StartOfWeek(); }

void QuestAdmin::SetDailyDateTime(std::string_view text) { _dailyUpdateDateTime = ReadStoredDate(text); }

void QuestAdmin::SetWeeklyDateTime(std::string_view text) { _weeklyUpdateDateTime = ReadStoredDate(text); }

} // namespace Velk::Mobile
