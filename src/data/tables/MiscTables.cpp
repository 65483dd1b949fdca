#include "data/tables/MiscTables.h"

#include "base/Strings.h"

namespace {

std::string ToDisplayText(std::string text)
{
    std::erase(text, '\\');
    return Velk::ReplaceAll(text, "<br>", "\n");
}

} // namespace

void LocalizingSO::Generate(TableLines lines)
{
    for (const TableLine& line : lines) {
        KrDatas.AddRow(line, line.Text(1), ToDisplayText(line.Text(2)));
        EnDatas.AddRow(line, line.Text(1), ToDisplayText(line.Text(3)));
    }
}

void NickNameFilterSO::Generate(TableLines lines)
{
    for (const TableLine& line : lines)
        Datas.push_back(line.Text(2));
}

void AINameSO::Generate(TableLines lines)
{
    for (const TableLine& line : lines)
        Datas.push_back(line.Text(1));
}

void SoundSO::Generate(TableLines lines)
{
    for (const TableLine& line : lines) {
        Datas.push_back({
            .ID = line.Int(1),
            .Name = line.Text(2),
            .Volume = line.Float(3),
            .Loop = line.Bool(4),
            .Type = line.Text(5),
            .MinDistance = line.Float(6),
            .MaxDistance = line.Float(7),
        });
    }
}

void SurvivalInfoSO::Generate(TableLines lines)
{
    for (const TableLine& line : lines) {
        if (FindRow(Datas, &Data::Wave, line.Int(1)))
            line.Fail(fmt::format("wave {} is repeated", line.Int(1)));
        Datas.push_back({
            .Wave = line.Int(1),
            .ArrAICount = line.IntList(2),
            .Atk = line.Int(3),
            .Hp = line.Int(4),
            .AddGold = line.Int(5),
            .AddAbrasive = line.Int(6),
            .AddDia = line.Int(7),
        });
    }
}
