/*
 * Moves quests through their steps: AddQuestCount raises a count and arms the reward once the
 * current step's threshold is met, and GetChangeList claims one step and returns the text to
 * store. Waiting rewards are tallied overall and per category, and both tallies change together in
 * ChangeWaitingCount. HasCanGetRewardQusest rebuilds them from the progress records. SetQuestTable
 * must come first, since thresholds and rewards are read from the table.
 */
#include "data/quests/QuestAdmin.h"

#include "core/Message.h"
#include "data/Messages.h"
#include "data/Util.h"
#include "data/quests/QuestCode.h"

namespace Velk::Mobile {

void QuestAdmin::SetQuestTable() { _questSO = &Util::GetTableAsset<QuestSO>(); }

// A code reads as category, two digits of kind, then two digits that tell quests of one kind
// apart. 49901 gives 49901 / 10000 = 4, Achieve.
eQuestCategory QuestAdmin::CodeToCategory(int code) { return static_cast<eQuestCategory>(code / 10000); }

// 49901 / 100 is 499, and % 100 leaves 99, QuestSucess.
eQuestKind QuestAdmin::CodeToKind(int code) { return static_cast<eQuestKind>(code / 100 % 100); }

std::string QuestAdmin::CodeToInfoKeyCode(int code) { return fmt::format("quest_info_{}", code); }

const MyQuestData* QuestAdmin::FindProgress(int code) const
{
    const eQuestCategory category = CodeToCategory(code);
    // The category is checked first because Of indexes with at(), which throws for a number
    // outside the four categories.
    return EnumName(category).empty() ? nullptr : Of(category).Quests.Find(code);
}

MyQuestData* QuestAdmin::FindProgress(int code)
{
    return const_cast<MyQuestData*>(std::as_const(*this).FindProgress(code));
}

const MyQuestData& QuestAdmin::GetMyQuestData(int code) const
{
    static constexpr MyQuestData NoProgress;
    const MyQuestData* progress = FindProgress(code);
    return progress ? *progress : NoProgress;
}

OrderedMap<int, MyQuestData*> QuestAdmin::GetCurrKindQuests(eQuestKind kind)
{
    OrderedMap<int, MyQuestData*> selection;
    for (Category& category : _categories) {
        for (auto& [code, progress] : category.Quests) {
            if (CodeToKind(code) == kind)
                selection.Add(code, &progress);
        }
    }
    return selection;
}

void QuestAdmin::AddQuestCount(int code, MyQuestData& progress, int cnt)
{
    const QuestData* quest = QuestTableDatas().Find(code);
    if (!quest)
        return;

    if (quest->IsEndless()) {
        progress.currCnt += cnt;
    } else {
        const int cap = quest->Threshold(quest->maxStep);
        // With the last step claimed the count still meets its threshold, so going on would arm a
        // reward that has already been paid.
        if (progress.currCnt == cap && progress.currStep == quest->maxStep)
            return;
        progress.currCnt = std::min(cap, progress.currCnt + cnt);
    }

    // A reward that already waits is not counted again, so a quest adds at most one to the tallies
    // however far its count runs ahead.
    if (!progress.canGetReward && progress.currCnt >= quest->Threshold(progress.currStep)) {
        progress.canGetReward = true;
        ChangeWaitingCount(CodeToCategory(code), +1);
    }
}

void QuestAdmin::SetQuestReward(int code)
{
    const QuestData* quest = QuestTableDatas().Find(code);
    MyQuestData* progress = FindProgress(code);
    if (!quest || !progress)
        return;

    // Asked twice, before and after the step goes up. With maxStep 3 and currStep 2 the step
    // becomes 3, nothing is left, and the reward goes off whatever the count. An endless quest has
    // a next step each time.
    const auto hasStepLeft = [&] { return quest->IsEndless() || progress->currStep < quest->maxStep; };
    if (hasStepLeft())
        ++progress->currStep;
    progress->canGetReward = hasStepLeft() && progress->currCnt >= quest->Threshold(progress->currStep);
}

std::string QuestAdmin::GetChangeList(int code)
{
    const MyQuestData* progress = FindProgress(code);
    if (!progress)
        return {};

    const eQuestCategory category = CodeToCategory(code);
    SetQuestReward(code);
    // If the count already covers the next step, the quest still has a reward waiting, so the
    // tallies stay and no completion is counted. The decrease is not checked, hence the rule to
    // claim only a waiting reward.
    if (!progress->canGetReward) {
        ChangeWaitingCount(category, -1);
        if (category == eQuestCategory::Daily)
            CountCompletion(code, eQuestCode::Daily_QuestSuccess, eQuestCode::Achieve_QuestSucess_DailyQuestSucess);
        if (category == eQuestCategory::Weekly)
            CountCompletion(code, eQuestCode::Weekly_QuestSuccess, eQuestCode::Achieve_QuestSucess_WeeklyQuestSucess);
    }
    // Built last, so the text also holds what the completion count has just changed in this
    // category.
    return ListText(category);
}

void QuestAdmin::CountCompletion(int claimedCode, eQuestCode completion, eQuestCode achievement)
{
    // Claiming the completion quest itself is what advances the achievement; other claims only
    // advance the completion quest.
    if (claimedCode == ToInt(completion))
        CheckQuestSuccessQuest(ToInt(achievement));
    Count(completion);
}

bool QuestAdmin::GetIsClearQuest(int code, bool checkReward) const
{
    const MyQuestData& progress = GetMyQuestData(code);
    if (progress.canGetReward)
        return !checkReward;
    const QuestData* quest = QuestTableDatas().Find(code);
    // An endless quest is never finished, and a code the table lacks is not either.
    return quest && !quest->IsEndless() && progress.currStep == quest->maxStep;
}

int QuestAdmin::GetRewardCode(int code) const
{
    const QuestData* quest = QuestTableDatas().Find(code);
    return quest ? quest->rewardCode : 0;
}

int QuestAdmin::GetRewardCount(int code) const
{
    const QuestData* quest = QuestTableDatas().Find(code);
    return quest ? quest->rewardCnt : 0;
}

bool QuestAdmin::HasCanGetRewardQusest()
{
    // Both tallies start from zero before the recount, or the old numbers would be added in. Each
    // waiting reward found also lights the badge through ChangeWaitingCount.
    _hasCanGetRewardQusestCnt = 0;
    for (const eQuestCategory category : EnumValues<eQuestCategory>()) {
        Of(category).WaitingRewardCount = 0;
        for (const auto& [code, progress] : Of(category).Quests) {
            if (progress.canGetReward)
                ChangeWaitingCount(category, +1);
        }
    }
    return _hasCanGetRewardQusestCnt > 0;
}

// Only the quest screen ever turns the badge off.
void QuestAdmin::ChangeWaitingCount(eQuestCategory category, int change)
{
    if (change > 0)
        Message::Send(SetActiveRedDotMsg{.Type = eRedDotType::QuestUI, .IsActive = true});
    _hasCanGetRewardQusestCnt += change;
    if (!EnumName(category).empty())
        Of(category).WaitingRewardCount += change;
}

} // namespace Velk::Mobile
