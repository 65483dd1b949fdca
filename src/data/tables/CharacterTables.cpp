#include "data/tables/CharacterTables.h"

void CharacterStatusSO::Generate(TableLines lines)
{
    for (const TableLine& line : lines) {
        Datas.push_back({
            .CharacterID = line.Int(1),
            .Hp = line.Int(2),
            .Atk = line.Int(3),
            .Def = line.Int(4),
            .AtkSpd = line.Float(5),
            .AtkRange = line.Float(6),
            .SightRange = line.Float(7),
            .MoveSpd = line.Float(8),
            .CriticalPercent = line.Float(9),
        });
    }
}

void CharacterStatusPointSO::Generate(TableLines lines)
{
    for (const TableLine& line : lines)
        Datas.push_back({.StatusID = line.Int(1), .AddValue = line.Float(2)});
}

int CharacterStatusInitSO::GetPrice(int resetNumber) const
{
    return Datas.At(std::min(resetNumber, static_cast<int>(Datas.size())));
}

void CharacterInitEquipItemSO::Generate(TableLines lines)
{
    for (const TableLine& line : lines) {
        Datas.push_back({
            .CharacterID = line.Int(1),
            .WeaponCode = line.Int(2),
            .HelmetCode = line.Int(3),
            .BodyCode = line.Int(4),
            .ShoesCode = line.Int(5),
            .GlovesCode = line.Int(6),
        });
    }
}

void CharacterSkinSO::Generate(TableLines lines)
{
    for (const TableLine& line : lines) {
        DataList.push_back({
            .SkinCode = line.Int(1),
            .Head = line.TextList(5),
            .Body = line.TextList(6),
            .Hand = line.TextList(7),
            .Foot = line.TextList(8),
        });
    }
}

void SkillCodeSO::Generate(TableLines lines)
{
    for (const TableLine& line : lines) {
        Datas.push_back({
            .SkillCode = line.Int(1),
            .ClassName = line.Text(5),
            .NameKeyCode = line.Text(6),
            .InfoKeyCode = line.Text(7),
            .IconName = line.Text(8),
        });
    }
}

void CharacterSkillSO::Generate(TableLines lines)
{
    for (const TableLine& line : lines)
        Datas.push_back({.CharacterID = line.Int(1), .SkillCode = line.Int(2)});
}

std::vector<int> CharacterSkillSO::GetSkillCodeList(int characterID) const
{
    std::vector<int> codes;
    for (const Data& row : Datas) {
        if (row.CharacterID == characterID)
            codes.push_back(row.SkillCode);
    }
    return codes;
}
