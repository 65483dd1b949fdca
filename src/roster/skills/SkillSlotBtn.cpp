/*
 * Shows a skill's icon in a cell whose tap hands the callback the skill code entered last.
 */
#include "roster/skills/SkillSlotBtn.h"

#include "base/Strings.h"
#include "core/atlas/AtlasManager.h"
#include "data/DataModelManager.h"
#include "data/characters/SkillDataModel.h"

VELK_COMPONENT(SkillSlotBtn);

void SkillSlotBtn::Init(Callback<int> onClick)
{
    // Clears the earlier handler, so that a second Init does not make one tap report twice.
    Release();
    _mainBtn->Clicked.Add(this, [this, onClick = std::move(onClick)] { CallIfSet(onClick, _skillCode); });
}

void SkillSlotBtn::Enter(eNetworkButtonID buttonID, int code)
{
    // Goes first, because this overload hides the label shown below.
    Enter(code);
    _skillNameTxt->SetText(ToUpper(EnumName(buttonID)));
    _skillNameTxt->SetActive(true);
}

void SkillSlotBtn::Enter(int code)
{
    _skillCode = code;
    const std::string icon = DataModelManager::Require<SkillDataModel>().CodeToIconName(code);
    _skillImg->SetSprite(AtlasManager::GetSprite(eAtlasID::UIs, icon));
    _skillNameTxt->SetActive(false);
    SetActive(true);
}
