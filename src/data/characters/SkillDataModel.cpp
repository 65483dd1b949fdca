/*
 * Answers what a skill is called and shown as, and which skills a hero can put on a button. The
 * text getters share one row lookup, and the button's choice is a filter over the hero's whole
 * list. Both tables are set on loading, which must come before any question.
 */
#include "data/characters/SkillDataModel.h"

#include "data/Util.h"
#include "data/tables/CharacterTables.h"

namespace Velk::Mobile {
namespace {

SkillCodeSO::Data RowOf(const SkillCodeSO& table, int code)
{
    const auto* row = FindRow(table.Datas, &SkillCodeSO::Data::SkillCode, code);
    return row ? *row : SkillCodeSO::Data{};
}

} // namespace

void SkillDataModel::OnLoad()
{
    _skillCodeSO = &Util::GetTableAsset<SkillCodeSO>();
    _characterSkillSO = &Util::GetTableAsset<CharacterSkillSO>();
    SetLoadComplete();
}

std::string SkillDataModel::CodeToClassName(int code) const { return RowOf(*_skillCodeSO, code).ClassName; }

std::string SkillDataModel::CodeToIconName(int code) const { return RowOf(*_skillCodeSO, code).IconName; }

std::string SkillDataModel::CodeToInfoKeyCode(int code) const { return RowOf(*_skillCodeSO, code).InfoKeyCode; }

std::string SkillDataModel::CodeToNameKeyCode(int code) const { return RowOf(*_skillCodeSO, code).NameKeyCode; }

std::vector<int> SkillDataModel::GetUseSkillList(eCharacterID characterID) const
{
    return _characterSkillSO->GetSkillCodeList(ToInt(characterID));
}

std::vector<int> SkillDataModel::GetSkillCodes(eCharacterID characterID, eNetworkButtonID buttonID) const
{
    const int buttonDigit = buttonID == eNetworkButtonID::DoubleTab ? 1 : 2;
    std::vector<int> codes = GetUseSkillList(characterID);
    // For DoubleTab, 1003 / 1000 is 1 and stays, while 2001 / 1000 is 2 and goes. The list is a
    // copy, so the table keeps its codes.
    std::erase_if(codes, [=](int code) { return code / 1000 != buttonDigit; });
    return codes;
}

} // namespace Velk::Mobile
