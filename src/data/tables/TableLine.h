#pragma once

#include <string>
#include <string_view>
#include <vector>

// One line of a design table's file. Fields count from 1; asking for one that is missing or malformed ends the
// program with the file, the line and the reason.
class TableLine {
public:
    TableLine(std::string file, int number, std::vector<std::string> fields);

    // The lines of a comma-separated text below its header row.
    static std::vector<TableLine> Parse(const std::string& file, std::string_view text);

    int FieldCount() const { return static_cast<int>(_fields.size()); }
    const std::string& Text(int field) const;
    int Int(int field) const;
    float Float(int field) const;
    bool Bool(int field) const;
    std::vector<int> Ints(int firstField, int lastField) const;

    // A field of several values joined by "_"; an empty field holds none.
    std::vector<std::string> TextList(int field) const;
    std::vector<int> IntList(int field) const;

    // A range text such as "10_25", checked to hold nothing but numbers in ascending order.
    const std::string& IntRange(int field) const;
    const std::string& FloatRange(int field) const;

    [[noreturn]] void Fail(std::string_view reason) const;

private:
    int ToInt(int field, std::string_view text) const;
    float ToFloat(int field, std::string_view text) const;

    std::string _file;
    int _number;
    std::vector<std::string> _fields;
};
