/*
 * Declares the row for one quest, the state it is sorted by and the message its button sends.
 * QuestPopup calls Enter on a pooled row, then reads back the state and code to order the list,
 * and answers GetQuestRewardMsg when the button is clicked.
 */
#pragma once

#include "core/BaseMessage.h"
#include "data/Util.h"
#include "data/quests/QuestAdmin.h"
#include "engine/scene/Bound.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

struct GetQuestRewardMsg : BaseMessage {
    int QuestCode = 0;
};

// Rows are listed in this order.
enum class eQuestState { Clear, None, End };

// One quest's row.
class QuestInfo final : public Component {
public:
    void Enter(int code, const QuestData& quest, const MyQuestData& progress);

    eQuestState GetCurrState() const { return _state; }
    int GetQuestCode() const { return _questCode; }

private:
    // Wired once at creation and not in Enter, as rows are reused and would gather a handler per
    // use. The handler reads _questCode at the click, so it follows the quest now in the row.
    void OnCreate() override { _getRewardBtn->Clicked.Add(this, &QuestInfo::OnClickGetRewardBtn); }
    void OnClickGetRewardBtn() const;

    void SetCurrCount(int count, int target);
    void SetRewardIconImg(SpritePtr sprite) { _rewardIconImg->SetSprite(std::move(sprite)); }
    void SetRewardCountTxt(int count) { _rewardCntTxt->SetText(Util::GetIntToThousandOperatorString(count)); }
    void SetIsEnableGetRewardBtn(bool isEnable) { _getRewardBtn->SetInteractable(isEnable); }
    void SetIsActiveGetRewardBtn(bool isEnd);

    Bound<Text> _infoTxt{this, "_infoTxt"};
    Bound<Slider> _currCntSd{this, "_currCntSd"};
    Bound<Text> _currCntTxt{this, "_currCntTxt"};
    Bound<Image> _rewardIconImg{this, "_rewardIconImg"};
    Bound<Text> _rewardCntTxt{this, "_rewardCntTxt"};
    Bound<Button> _getRewardBtn{this, "_getRewardBtn"};
    Bound<Image> _questEndImg{this, "_questEndImg"};
    // No quest until the first Enter.
    int _questCode = -1;
    eQuestState _state = eQuestState::None;
};
