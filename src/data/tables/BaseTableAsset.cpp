/*
 * Fills a two-column integer table, addressing columns by position because derived tables declare
 * their own names.
 */
#include "data/tables/BaseTableAsset.h"

void IntIntTable::Generate(TableLines lines)
{
    for (const TableLine& line : WithoutCaptions(lines))
        Datas.AddRow(line, line.Int({Columns(), 0}), line.Int({Columns(), 1}));
}
