/*
 * Turns records into JSON and back from one list of fields. Encode walks a type's Fields() to
 * build an object; Decoder walks the same list, finds each key, reads it by the member's type and
 * then applies the field's rule. Nested records and vectors are read by recursion. Rules are
 * tested only when reading, never by Encode.
 */
#pragma once

#include "base/Json.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace Velk::Protocol {

inline constexpr auto Anything = [](const auto&) { return true; };

// Both ends are included: Between<1, 100> accepts 1 and 100 but refuses 0 and 101.
template <auto Min, auto Max>
inline constexpr auto Between = [](auto value) { return value >= Min && value <= Max; };

template <std::size_t Min, std::size_t Max>
inline constexpr auto Sized = [](const auto& value) { return value.size() >= Min && value.size() <= Max; };

// One member of a record as it travels: its key and the values it may take. A record lists these in `Fields()`, from
// which both its encoding and its validation follow.
template <class Record, class Value, class Rule = decltype(Anything)>
struct Field {
    const char* Key;
    Value Record::* Member;
    Rule Allows;

    constexpr Field(const char* key, Value Record::* member, Rule allows = {})
        : Key(key), Member(member), Allows(allows)
    {}
};

template <class T>
concept Record = requires { T::Fields(); };

template <class T>
Json Encode(const T& value)
{
    if constexpr (Record<T>) {
        Json object = Json::object();
        // Keys must be unique within a record, or a later field overwrites an earlier one.
        std::apply([&](const auto&... field) { ((object[field.Key] = Encode(value.*field.Member)), ...); },
                   T::Fields());
        return object;
    } else {
        return value;
    }
}

template <class T>
Json Encode(const std::vector<T>& values)
{
    Json array = Json::array();
    for (const T& value : values)
        array.push_back(Encode(value));
    return array;
}

// Fills records from untrusted JSON and remembers the first field that was missing, mistyped or out of range.
class Decoder {
public:
    std::string Complaint() const;

    template <Record T>
    bool Read(const Json& source, T& record)
    {
        // Stops at the first failure, with the earlier fields already filled in, so a record is
        // usable only when this returns true.
        const auto readAll = [&](const auto&... field) { return (ReadField(source, record, field) && ...); };
        return source.is_object() && std::apply(readAll, T::Fields());
    }

private:
    bool Read(const Json& source, std::string& value);
    bool Read(const Json& source, std::int64_t& value);
    bool Read(const Json& source, int& value);
    bool Read(const Json& source, Json& value);

    template <class T>
        requires std::is_enum_v<T>
    bool Read(const Json& source, T& value)
    {
        int number = 0;
        const bool isRead = Read(source, number);
        // The cast accepts any number, so an enum field needs a Between rule to refuse values
        // without an enumerator.
        value = static_cast<T>(number);
        return isRead;
    }

    template <class T>
    bool Read(const Json& source, std::vector<T>& values)
    {
        if (!source.is_array())
            return false;
        for (const Json& element : source) {
            // Appends, so the vector should start out empty.
            if (!Read(element, values.emplace_back()))
                return false;
        }
        return true;
    }

    bool ReadField(const Json& source, auto& record, const auto& field)
    {
        const auto found = source.find(field.Key);
        auto& value = record.*field.Member;
        if (found != source.end() && Read(*found, value) && field.Allows(value))
            return true;
        // The innermost failure is recorded first and kept: a bad "title" within "postList" is
        // reported as "title".
        if (!_badField)
            _badField = field.Key;
        return false;
    }

    // Never cleared, so use a new Decoder for each message. It points at the key itself, which
    // must outlive the decoder.
    const char* _badField = nullptr;
};

} // namespace Velk::Protocol
