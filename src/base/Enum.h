#pragma once

#include <fmt/format.h>

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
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

// The lowest and the highest value of the members that EnumValues gives, known while compiling, so that a size or a
// bound follows the declaration.
struct EnumBounds {
    int Min = 0;
    int Max = -1;

    constexpr int Count() const { return Max - Min + 1; }
};

namespace Detail {

constexpr std::string_view TrimSpace(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\n' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\n' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

constexpr EnumBounds BoundsOf(std::string_view declaration)
{
    EnumBounds bounds{.Min = 0, .Max = -1};
    bool isFirst = true;
    int next = 0;
    while (!declaration.empty()) {
        const std::size_t comma = declaration.find(',');
        std::string_view entry = declaration.substr(0, comma);
        declaration = comma == std::string_view::npos ? std::string_view() : declaration.substr(comma + 1);
        if (const std::size_t equals = entry.find('='); equals != std::string_view::npos) {
            std::string_view digits = TrimSpace(entry.substr(equals + 1));
            const bool isNegative = digits.starts_with('-');
            int value = 0;
            for (const char digit : isNegative ? digits.substr(1) : digits)
                value = value * 10 + (digit - '0');
            next = isNegative ? -value : value;
            entry = entry.substr(0, equals);
        }
        const std::string_view name = TrimSpace(entry);
        const int value = next++;
        if (name.empty() || name == "Max" || (name == "None" && value < 0))
            continue;
        bounds.Min = isFirst || value < bounds.Min ? value : bounds.Min;
        bounds.Max = isFirst || value > bounds.Max ? value : bounds.Max;
        isFirst = false;
    }
    return bounds;
}

} // namespace Detail

template <NamedEnum E>
constexpr EnumBounds BoundsOf()
{
    return Detail::BoundsOf(EnumDeclaration(E{}));
}

// The number of members from value 0 to the last, for arrays indexed by a member.
template <NamedEnum E>
constexpr std::size_t EnumCount()
{
    static_assert(BoundsOf<E>().Min == 0, "only an enumeration that counts from 0 indexes an array");
    return static_cast<std::size_t>(BoundsOf<E>().Count());
}

// An array with one element for each member, in the order of their values. A list of another length fails to compile,
// so that a new member cannot be forgotten here.
//     constexpr auto Speeds = PerMember<eHero>({60.0f, 70.0f});
template <NamedEnum E, class T, std::size_t N>
constexpr std::array<T, N> PerMember(const T (&values)[N])
{
    static_assert(N == EnumCount<E>(), "the list needs one element for each member of the enumeration");
    return std::to_array(values);
}

// The same from entries that name their member, in any order, where bare numbers would not say whose they are. A member
// left out or named twice fails to compile.
//     constexpr std::pair<eHero, int> Strengths[]{{eHero::Ariel, 10}, {eHero::Rurur, 15}};
//     constexpr auto ByHero = PerMember(Strengths);
template <NamedEnum E, class T, std::size_t N>
consteval std::array<T, N> PerMember(const std::pair<E, T> (&entries)[N])
{
    static_assert(N == EnumCount<E>(), "the list needs one entry for each member of the enumeration");
    std::array<T, N> values{};
    std::array<bool, N> isNamed{};
    for (const auto& [member, value] : entries) {
        const auto index = static_cast<std::size_t>(ToInt(member));
        if (index >= N || isNamed[index])
            throw "PerMember needs each member of the enumeration named once";
        isNamed[index] = true;
        values[index] = value;
    }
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
