/*
 * Fills one quest row from the quest's table data and the player's progress, and sends a message
 * when its reward button is clicked. Enter sets everything the row shows, so a reused row keeps
 * nothing from its former quest.
 */
#include "progression/quests/QuestInfo.h"

#include "core/Message.h"
#include "core/Messages.h"
#include "core/sound/SoundManager.h"
#include "data/Util.h"
#include "progression/Rewards.h"

VELK_COMPONENT(QuestInfo);

void QuestInfo::Enter(int code, const QuestData& quest, const MyQuestData& progress)
{
    _questCode = code;
    _infoTxt->SetText(Util::GetLocalizingText(Format("quest_info_{0}", code)));
    SetCurrCount(progress.currCnt, quest.Threshold(progress.currStep));
    SetRewardIconImg(RewardSpriteOf(quest.rewardCode));
    SetRewardCountTxt(quest.rewardCnt);
    SetIsEnableGetRewardBtn(progress.canGetReward);

    // A quest ends at its last step with no reward left to take. At step 5 of 5 with a reward
    // waiting it is still Clear; an endless quest never becomes End.
    const bool isEnd = !quest.IsEndless() && progress.currStep == quest.maxStep && !progress.canGetReward;
    _state = isEnd ? eQuestState::End : progress.canGetReward ? eQuestState::Clear : eQuestState::None;
    SetIsActiveGetRewardBtn(isEnd);
}

void QuestInfo::OnClickGetRewardBtn() const
{
    Message::Send(GetQuestRewardMsg{.QuestCode = _questCode});
    SoundManager::PlaySound2D(eSoundName::Btn_Ok);
}

void QuestInfo::SetCurrCount(int count, int target)
{
    // A target of 0 would divide by zero, so the bar stays empty. A count of 3 out of 10 gives
    // 0.3.
    _currCntSd->SetValue(target > 0 ? static_cast<float>(count) / static_cast<float>(target) : 0);
    _currCntTxt->SetText(Format("{0} / {1}", count, target));
}

void QuestInfo::SetIsActiveGetRewardBtn(bool isEnd)
{
    _getRewardBtn->SetActive(!isEnd);
    _questEndImg->SetActive(isEnd);
}
