#pragma once

#include "base/Enum.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Declares the columns of a design table's file inside its class, in the order in which the shipped file lists them.
// The file's header must name each of them once and nothing else; fields are then read by these names.
#define VELK_TABLE_COLUMNS(...)                                                                                        \
    VELK_NESTED_ENUM(eColumn, __VA_ARGS__);                                                                            \
    const Velk::EnumTable& Columns() const override { return Velk::EnumTable::Of<eColumn>(); }                         \
    static_assert(true)

// One declared column: a member of a table's column enumeration, or the n-th member of its declaration.
struct TableColumn {
    template <Velk::NamedEnum Column>
    TableColumn(Column column) // NOLINT(google-explicit-constructor): a column reads as its member
        : Declaration(&Velk::EnumTable::Of<Column>()), Value(Velk::ToInt(column))
    {}
    TableColumn(const Velk::EnumTable& declaration, int index);

    const Velk::EnumTable* Declaration;
    int Value;
};

// One line of a design table's file, read by the columns its header names. A field that is missing or malformed
// ends the program with the file, the line, the column and the reason.
class TableLine {
public:
    struct Header;

    TableLine(std::shared_ptr<const Header> header, int number, std::vector<std::string> fields);

    // The lines of a comma-separated text below its header row, which must name exactly the declared columns.
    static std::vector<TableLine> Parse(const std::string& file, std::string_view text, const Velk::EnumTable& columns);

    int FieldCount() const { return static_cast<int>(_fields.size()); }
    const std::string& Text(TableColumn column) const;
    int Int(TableColumn column) const;
    float Float(TableColumn column) const;
    bool Bool(TableColumn column) const;
    // The whole numbers of the declared columns from the first to the last.
    std::vector<int> Ints(TableColumn first, TableColumn last) const;

    // A field of several values joined by "_"; an empty field holds none.
    std::vector<std::string> TextList(TableColumn column) const;
    std::vector<int> IntList(TableColumn column) const;

    // A range text such as "10_25", checked to hold nothing but numbers in ascending order.
    const std::string& IntRange(TableColumn column) const;
    const std::string& FloatRange(TableColumn column) const;

    [[noreturn]] void Fail(std::string_view reason) const;
    // The same, naming the field and its column.
    [[noreturn]] void Fail(TableColumn column, std::string_view reason) const;

private:
    int FieldOf(TableColumn column) const;
    int ToInt(TableColumn column, std::string_view text) const;
    float ToFloat(TableColumn column, std::string_view text) const;

    std::shared_ptr<const Header> _header;
    int _number;
    std::vector<std::string> _fields;
};
