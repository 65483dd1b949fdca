#pragma once

#include "base/Enum.h"
#include "base/Math.h"
#include "base/Strings.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/Layer.h"

namespace Velk {

// How an attribute's text becomes a value. Another type joins in by declaring an overload beside itself.
bool ParseField(std::string_view text, bool& value);
bool ParseField(std::string_view text, int& value);
bool ParseField(std::string_view text, float& value);
bool ParseField(std::string_view text, std::string& value);
// Numbers between spaces; a single one serves for every axis.
bool ParseField(std::string_view text, Vec2& value);
bool ParseField(std::string_view text, Vec3& value);
bool ParseField(std::string_view text, Vec4& value);
// "#rrggbb", "#rrggbbaa" or a theme colour, optionally with an opacity: "night/0.6".
bool ParseField(std::string_view text, Color& value);
// Layer names between spaces, or "All".
bool ParseField(std::string_view text, LayerMask& value);

template <NamedEnum E>
bool ParseField(std::string_view text, E& value)
{
    const std::optional<E> parsed = EnumFromName<E>(text, eLetterCase::Ignore);
    value = parsed.value_or(value);
    return parsed.has_value();
}

template <class T>
bool ParseField(std::string_view text, std::vector<T>& values)
{
    values.clear();
    return std::ranges::all_of(SplitWords(text), [&](auto word) { return ParseField(word, values.emplace_back()); });
}

template <class T>
bool ParseField(std::string_view text, std::optional<T>& value)
{
    return ParseField(text, value.emplace());
}

// Typed access to an element's attributes and data children. A bad value is fatal and names file, line and node.
class Fields {
public:
    // With a class name, "Class.attribute" is preferred to "attribute".
    explicit Fields(const Element& element, std::string_view className = {}) : _element(element), _className(className)
    {}

    // Leaves the value alone, and gives false, when the attribute is absent.
    template <class T>
    bool Read(std::string_view name, T& value) const
    {
        const Attribute* attribute = Take(name);
        if (attribute && !ParseField(attribute->Value, value))
            _element.Fail(attribute->Place, fmt::format("\"{}\" is not a valid {}", attribute->Value, name));
        return attribute != nullptr;
    }

    template <class T>
    std::optional<T> Find(std::string_view name) const
    {
        std::optional<T> value;
        Read(name, value);
        return value;
    }

    template <class T>
    T Get(std::string_view name, T fallback) const
    {
        Read(name, fallback);
        return fallback;
    }

    template <class T>
    T Require(std::string_view name) const
    {
        T value{};
        if (!Read(name, value))
            Fail(fmt::format("the attribute {} is missing", name));
        return value;
    }

    bool Has(std::string_view name) const { return Lookup(name) != nullptr; }
    const std::string& Tag() const { return _element.Tag; }
    const Element& Source() const { return _element; }

    // The data children with this tag, or all of them.
    std::vector<Fields> Children(std::string_view tag = {}) const;

    [[noreturn]] void Fail(std::string_view reason) const { _element.Fail(reason); }

    // Catches misspellings: fails on the first attribute or data child that nobody asked for.
    void RequireAllRead() const;

private:
    const Attribute* Lookup(std::string_view name) const;
    const Attribute* Take(std::string_view name) const;

    const Element& _element;
    std::string_view _className;
};

} // namespace Velk
