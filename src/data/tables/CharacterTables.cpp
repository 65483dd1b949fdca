/*
 * Turns the parsed lines of the hero tables into rows and answers lookups on them. Generate
 * appends in the order of the file, and the lookups read what it stored, so a table must be filled
 * before it is asked. A field that does not convert ends in the line's Fail. Generate does not
 * clear earlier rows, so a second call would add to them.
 */
#include "data/tables/CharacterTables.h"

#include "base/Log.h"

#include <algorithm>

void CharacterStatusSO::Generate(TableLines lines)
{
    // Captions are not filtered out here, so a line of one field fails as soon as a column beyond
    // it is read.
    for (const TableLine& line : lines) {
        Datas.push_back({
            .CharacterID = line.Int(eColumn::CharacterID),
            .Hp = line.Int(eColumn::Hp),
            .Atk = line.Int(eColumn::Atk),
            .Def = line.Int(eColumn::Def),
            .AtkSpd = line.Float(eColumn::AtkSpd),
            .AtkRange = line.Float(eColumn::AtkRange),
            .SightRange = line.Float(eColumn::SightRange),
            .MoveSpd = line.Float(eColumn::MoveSpd),
            .CriticalPercent = line.Float(eColumn::CriticalPercent),
        });
    }
}

void CharacterStatusPointSO::Generate(TableLines lines)
{
    for (const TableLine& line : lines)
        Datas.push_back({.StatusID = line.Int(eColumn::StatusID), .AddValue = line.Float(eColumn::AddValue)});
}

int CharacterStatusInitSO::GetPrice(int resetNumber) const
{
    // With prices for resets 1 to 5, the eighth reset looks up key 5. This needs the keys to run
    // from 1 without gaps, and resetNumber to be at least 1.
    return Datas.At(std::min(resetNumber, static_cast<int>(Datas.size())));
}

void CharacterInitEquipItemSO::Generate(TableLines lines)
{
    for (const TableLine& line : lines) {
        Datas.push_back({
            .CharacterID = line.Int(eColumn::CharacterID),
            .WeaponCode = line.Int(eColumn::WeaponCode),
            .HelmetCode = line.Int(eColumn::HelmetCode),
            .BodyCode = line.Int(eColumn::BodyCode),
            .ShoesCode = line.Int(eColumn::ShoesCode),
            .GlovesCode = line.Int(eColumn::GlovesCode),
        });
    }
}

void CharacterSkinSO::Generate(TableLines lines)
{
    // Hero, Name and Note are not stored, but the header must still hold them. Each part is a list
    // of texts separated by underscores, and an empty field gives an empty list.
    for (const TableLine& line : lines) {
        DataList.push_back({
            .SkinCode = line.Int(eColumn::SkinCode),
            .Head = line.TextList(eColumn::Head),
            .Body = line.TextList(eColumn::Body),
            .Hand = line.TextList(eColumn::Hand),
            .Foot = line.TextList(eColumn::Foot),
        });
    }
}

void SkillCodeSO::Generate(TableLines lines)
{
    for (const TableLine& line : lines) {
        Datas.push_back({
            .SkillCode = line.Int(eColumn::SkillCode),
            .ClassName = line.Text(eColumn::ClassName),
            .NameKeyCode = line.Text(eColumn::NameKeyCode),
            .InfoKeyCode = line.Text(eColumn::InfoKeyCode),
            .IconName = line.Text(eColumn::IconName),
        });
    }
}

void CharacterSkillSO::Generate(TableLines lines)
{
    for (const TableLine& line : lines) {
        const Data row{
            .CharacterID = line.Int(eColumn::CharacterID),
            .SkillCode = line.Int(eColumn::SkillCode),
            .IsStarter = line.Bool(eColumn::Starter),
        };
        // Dividing by 1000 leaves the button's digit: 1003 and 1007 both give 1 and clash for the
        // same hero, while 2001 gives 2.
        const auto isOtherStarter = [&](const Data& other) {
            return other.IsStarter && other.CharacterID == row.CharacterID &&
                   other.SkillCode / 1000 == row.SkillCode / 1000;
        };
        // Datas holds only the earlier rows here, so a row is not compared with itself and the
        // error names the later of two clashing lines.
        if (row.IsStarter && std::ranges::any_of(Datas, isOtherStarter))
            line.Fail(eColumn::Starter,
                      fmt::format("hero {} has a starting skill of that button already", row.CharacterID));
        Datas.push_back(row);
    }
}

int CharacterSkillSO::GetStarterSkillCode(int characterID, int buttonDigit) const
{
    // Generate lets through at most one starter per hero and button, so the first match is the
    // only one.
    for (const Data& row : Datas) {
        if (row.IsStarter && row.CharacterID == characterID && row.SkillCode / 1000 == buttonDigit)
            return row.SkillCode;
    }
    Velk::Fatal("CharacterSkillSO marks no starting skill of button {} for hero {}", buttonDigit, characterID);
}

std::vector<int> CharacterSkillSO::GetSkillCodeList(int characterID) const
{
    // The codes keep the order of the file, starters included. A hero without rows gives an empty
    // list.
    std::vector<int> codes;
    for (const Data& row : Datas) {
        if (row.CharacterID == characterID)
            codes.push_back(row.SkillCode);
    }
    return codes;
}
