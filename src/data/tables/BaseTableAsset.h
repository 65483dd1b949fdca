#pragma once

#include "base/OrderedMap.h"
#include "data/tables/TableLine.h"

#include <algorithm>
#include <ranges>
#include <span>

using TableLines = std::span<const TableLine>;

// A design table: read-only game data, filled from the lines of "TableAssets/<Class>.csv".
class BaseTableAsset {
public:
    virtual ~BaseTableAsset() = default;
    // Declared with VELK_TABLE_COLUMNS.
    virtual const Velk::EnumTable& Columns() const = 0;
    virtual void Generate(TableLines lines) = 0;

    // Fills the table from the text of its file, whose header must name the declared columns.
    void Read(const std::string& file, std::string_view text) { Generate(TableLine::Parse(file, text, Columns())); }

protected:
    // Some tables let a line of a single field stand as a caption between their rows.
    static auto WithoutCaptions(TableLines lines)
    {
        return lines | std::views::filter([](const TableLine& line) { return line.FieldCount() > 1; });
    }
};

// A keyed table, which keeps the order of its file.
template <class Key, class Value>
class SerializeDictionary : public Velk::OrderedMap<Key, Value> {
public:
    void AddRow(const TableLine& line, const Key& key, Value value)
    {
        if (!this->Add(key, std::move(value)))
            line.Fail(fmt::format("the key {} is repeated", key));
    }
};

using IntIntSD = SerializeDictionary<int, int>;
using IntStringSD = SerializeDictionary<int, std::string>;
using StringStringSD = SerializeDictionary<std::string, std::string>;

// The first row whose column holds the key, or null.
template <class Row, class Column, class Key>
const Row* FindRow(const std::vector<Row>& rows, Column Row::* column, const Key& key)
{
    const auto found = std::ranges::find(rows, key, column);
    return found == rows.end() ? nullptr : &*found;
}

// A table of two integer columns: the first declared is the key, the second the value.
struct IntIntTable : BaseTableAsset {
    VELK_TABLE_COLUMNS(Key, Value);
    void Generate(TableLines lines) override;

    IntIntSD Datas;
};
