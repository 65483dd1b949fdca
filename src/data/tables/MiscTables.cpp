/*
 * Loads the tables of texts, names, sounds and survival waves. Rows keep the order of the file,
 * and the display texts are converted once on loading, so that lookups get them ready to show.
 * Repeated text keys and repeated waves stop the load.
 */
#include "data/tables/MiscTables.h"

#include "base/Strings.h"

namespace {

std::string ToDisplayText(std::string text)
{
    // Backslashes go first, then each "<br>" becomes a line break, so "One<br>Two" is shown on two
    // lines.
    std::erase(text, '\\');
    return Velk::ReplaceAll(text, "<br>", "\n");
}

} // namespace

void LocalizingSO::Generate(TableLines lines)
{
    for (const TableLine& line : lines) {
        // Both languages share the key, so a repeated one already fails here, before the English
        // text is added.
        KrDatas.AddRow(line, line.Text(eColumn::Key), ToDisplayText(line.Text(eColumn::Korean)));
        EnDatas.AddRow(line, line.Text(eColumn::Key), ToDisplayText(line.Text(eColumn::English)));
    }
}

void NickNameFilterSO::Generate(TableLines lines)
{
    for (const TableLine& line : lines)
        Datas.push_back(line.Text(eColumn::Word));
}

void AINameSO::Generate(TableLines lines)
{
    // This table has a single column, so WithoutCaptions must not be used: it would drop every
    // name.
    for (const TableLine& line : lines)
        Datas.push_back(line.Text(eColumn::Name));
}

void SoundSO::Generate(TableLines lines)
{
    for (const TableLine& line : lines) {
        Datas.push_back({
            .ID = line.Int(eColumn::ID),
            .Name = line.Text(eColumn::Name),
            .Volume = line.Float(eColumn::Volume),
            .Loop = line.Bool(eColumn::Loop),
            .Type = line.Text(eColumn::Type),
            .MinDistance = line.Float(eColumn::MinDistance),
            .MaxDistance = line.Float(eColumn::MaxDistance),
        });
    }
}

void SurvivalInfoSO::Generate(TableLines lines)
{
    for (const TableLine& line : lines) {
        // Datas is a plain vector that accepts duplicates, so the wave is looked up among the
        // earlier rows first.
        if (FindRow(Datas, &Data::Wave, line.Int(eColumn::Wave)))
            line.Fail(fmt::format("wave {} is repeated", line.Int(eColumn::Wave)));
        Datas.push_back({
            .Wave = line.Int(eColumn::Wave),
            .ArrAICount = line.IntList(eColumn::ArrAICount),
            .Atk = line.Int(eColumn::Atk),
            .Hp = line.Int(eColumn::Hp),
            .AddGold = line.Int(eColumn::AddGold),
            .AddAbrasive = line.Int(eColumn::AddAbrasive),
            .AddDia = line.Int(eColumn::AddDia),
        });
    }
}
