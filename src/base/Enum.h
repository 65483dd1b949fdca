#pragma once

#include <fmt/format.h>

#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

// Declares a scoped enumeration that knows its members' names. Explicit values must be decimal literals.
//     VELK_ENUM(eGameResult, None = -1, Win, Lose);
#define VELK_ENUM(Name, ...)                                                                                           \
    enum class Name : int { __VA_ARGS__ };                                                                             \
    [[maybe_unused]] constexpr std::string_view EnumDeclaration(Name) { return #__VA_ARGS__; }                         \
    static_assert(true)

// The same inside a class.
#define VELK_NESTED_ENUM(Name, ...)                                                                                    \
    enum class Name : int { __VA_ARGS__ };                                                                             \
    [[maybe_unused]] friend constexpr std::string_view EnumDeclaration(Name) { return #__VA_ARGS__; }                  \
    static_assert(true)

namespace Velk {

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { EnumDeclaration(value); };

enum class eLetterCase { Exact, Ignore };

// The members of one enumeration, read from the text of its declaration.
class EnumTable {
public:
    struct Member {
        std::string_view Name;
        int Value;
    };

    explicit EnumTable(std::string_view declaration);

    template <NamedEnum E>
    static const EnumTable& Of()
    {
        static const EnumTable table(EnumDeclaration(E{}));
        return table;
    }

    std::span<const Member> Members() const { return _members; }
    std::string_view NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name, eLetterCase letterCase) const;

private:
    std::vector<Member> _members;
};

template <class E>
    requires std::is_enum_v<E>
constexpr int ToInt(E value)
{
    return static_cast<int>(value);
}

// Empty for a value that is no member.
template <NamedEnum E>
std::string_view EnumName(E value)
{
    return EnumTable::Of<E>().NameOf(ToInt(value));
}

template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name, eLetterCase letterCase = eLetterCase::Exact)
{
    const std::optional<int> value = EnumTable::Of<E>().ValueOf(name, letterCase);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
std::optional<E> EnumFromInt(int value)
{
    return EnumName(static_cast<E>(value)).empty() ? std::nullopt : std::optional(static_cast<E>(value));
}

// The members in order of declaration, without the markers `Max` and a negative `None`.
template <NamedEnum E>
std::vector<E> EnumValues()
{
    std::vector<E> values;
    for (const auto& [name, value] : EnumTable::Of<E>().Members())
        if (name != "Max" && !(name == "None" && value < 0))
            values.push_back(static_cast<E>(value));
    return values;
}

} // namespace Velk

template <Velk::NamedEnum E>
struct fmt::formatter<E> : fmt::formatter<std::string_view> {
    auto format(E value, fmt::format_context& context) const
    {
        const std::string_view name = Velk::EnumName(value);
        return name.empty() ? fmt::format_to(context.out(), "{}", Velk::ToInt(value))
                            : fmt::formatter<std::string_view>::format(name, context);
    }
};
