#include "data/tables/BaseTableAsset.h"

void IntIntTable::Generate(TableLines lines)
{
    for (const TableLine& line : WithoutCaptions(lines))
        Datas.AddRow(line, line.Int(1), line.Int(2));
}
