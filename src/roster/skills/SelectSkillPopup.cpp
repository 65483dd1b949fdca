/*
 * Lists the skills on offer for one gesture and lets the player mark one. InitSelectSkillPopupMsg
 * fills the list and marks the present skill; a tap moves the mark and changes the description,
 * both through Mark. Nothing leaves the popup until the select button sends the marked code in
 * ClickBtnChangeSkillMsg.
 */
#include "base/Strings.h"
#include "core/elements/APopup.h"
#include "core/widgets/RowPool.h"
#include "data/Constants.h"
#include "data/DataModelManager.h"
#include "data/Util.h"
#include "data/characters/SkillDataModel.h"
#include "roster/skills/Messages.h"
#include "roster/skills/SkillSlotBtn.h"

namespace {

// Before any option shortens it.
float CooldownOf(int skillCode)
{
    using namespace Constants;
    // A skill that is added to the game needs a row here too, or its cooldown is shown as 0.
    constexpr std::pair<int, float> Cooldowns[] = {
        {1000, ATKSPD_SKILL_COOL},     {1001, MVSPD_SKILL_COOL},        {1002, ATK_SKILL_COOL},
        {1003, HP_SKILL_COOL},         {1500, RAGE_SKILL_COOL},         {1501, MULTISHOT_SKILL_COOL},
        {1502, CROSSTHROW_SKILL_COOL}, {1503, CHARGINGSHOT_SKILL_COOL}, {1504, HEALBOARD_SKILL_COOL},
        {1505, METEOR_SKILL_COOL},     {2000, DODGE_SKILL_COOL},        {2001, FLASH_SKILL_COOL},
        {2002, DUMMY_SKILL_COOL},      {2003, HIDE_SKILL_COOL},         {2004, BARRIER_SKILL_COOL},
    };
    for (const auto& [code, seconds] : Cooldowns)
        if (code == skillCode)
            return seconds;
    return 0;
}

} // namespace

// Lets the player pick the skill for one gesture. The lobby scene stores the pick and closes it.
class SelectSkillPopup final : public APopup {
    void OnLoadComplete() override
    {
        _closeBtn->Clicked.Add(this, [] { PopupManager::ExitPopup<SelectSkillPopup>(); });
        // Reads the members when pressed, so it sends the skill marked last, or the present one if
        // the player tapped none.
        _selectBtn->Clicked.Add(this, [this] {
            Message::Send(ClickBtnChangeSkillMsg{.SkillType = _skillType, .SkillCode = _currSkillCode});
        });
    }

    void AddInitializeMessage() override { Listen(&SelectSkillPopup::OnInitSelectSkillPopup); }
    void OnExit() override { _skillList.HideAll(); }

    void OnInitSelectSkillPopup(const InitSelectSkillPopupMsg& msg)
    {
        // Cleared here as well as on exit, so a second message does not append its skills to those
        // already shown.
        _skillList.HideAll();
        _skillType = msg.SkillType;
        _skillTypeTxt->SetText(ToUpper(EnumName(_skillType)));
        // The mark may still sit on a slot from the last filling. Hiding it first means that no
        // slot looks chosen if the present skill is not among SkillCodes; its description is shown
        // even so.
        _selectImgTm->SetActive(false);
        _currSkillCode = msg.CurrSkillCode;
        SetSkillInfo(_currSkillCode);

        for (int code : msg.SkillCodes) {
            SkillSlotBtn& slot = _skillList.Take(*_skillListTr);
            // Each handler keeps the slot it was made for, so a tap tells Mark where to put the
            // mark as well as which skill was meant.
            slot.Init([this, &slot](int tapped) { Mark(slot, tapped); });
            slot.Enter(code);
            if (code == msg.CurrSkillCode)
                Mark(slot, code);
        }
    }

    void Mark(SkillSlotBtn& slot, int code)
    {
        // There is one mark for the whole list; giving it a new parent takes it off the slot that
        // had it before.
        _selectImgTm->SetParent(&slot.GetNode());
        _selectImgTm->SetActive(true);
        _currSkillCode = code;
        SetSkillInfo(code);
    }

    // Gives the base cooldown from the table above, so a hero's own reductions do not appear: a
    // skill listed with 10 would read 10 for everyone.
    void SetSkillInfo(int code)
    {
        const SkillDataModel& skills = DataModelManager::Require<SkillDataModel>();
        _skillInfoTxt->SetText(fmt::format("{} : {}", Util::GetLocalizingText(skills.CodeToNameKeyCode(code)),
                                           Util::GetLocalizingText(skills.CodeToInfoKeyCode(code))));
        _skillCoolTxt->SetText(fmt::format("{} : {}{}", Util::GetLocalizingText("cooldown"), CooldownOf(code),
                                           Util::GetLocalizingText("second")));
    }

    Bound<Button> _closeBtn{this, "_closeBtn"};
    Bound<Button> _selectBtn{this, "_selectBtn"};
    Bound<Text> _skillTypeTxt{this, "_skillTypeTxt"};
    Bound<Text> _skillInfoTxt{this, "_skillInfoTxt"};
    Bound<Text> _skillCoolTxt{this, "_skillCoolTxt"};
    Bound<Node> _skillListTr{this, "_skillListTr"};
    Bound<Node> _selectImgTm{this, "_selectImgTm"};
    RowPool<SkillSlotBtn> _skillList{SkillSlotBtn::Path};
    eNetworkButtonID _skillType = eNetworkButtonID::Swipe;
    int _currSkillCode = 0;
};

VELK_COMPONENT(SelectSkillPopup);
