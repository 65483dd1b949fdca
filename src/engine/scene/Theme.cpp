/*
 * Reads the resource "Theme" into a table of colours and a table of styles, in file order, so an
 * entry can build only on those above it. Without that resource both tables stay empty. A style
 * takes in its bases' attributes as it is read, so a look-up has no chain to follow.
 */
#include "engine/scene/Theme.h"

#include "engine/scene/Engine.h"
#include "engine/scene/XmlFile.h"

namespace Velk {

Theme::Theme()
{
    const auto file = Resources::Load<XmlFile>("Theme");
    if (!file)
        return;
    for (const Element& element : file->Root.Children) {
        if (element.Tag == "color")
            AddColor(element);
        else if (element.Tag == "style")
            AddStyle(element);
        else
            element.Fail("a theme holds only colours and styles");
    }
}

std::optional<Color> Theme::FindColor(std::string_view name) const
{
    const auto found = _colors.find(name);
    return found == _colors.end() ? std::nullopt : std::optional(found->second);
}

// Points into the table rather than at a copy, and is null for an unknown name.
const Element* Theme::FindStyle(std::string_view name) const
{
    const auto found = _styles.find(name);
    return found == _styles.end() ? nullptr : &found->second;
}

Color Theme::GetColor(std::string_view name)
{
    const std::optional<Color> color = Engine::Get<Theme>().FindColor(name);
    if (!color)
        Fatal("The theme has no colour \"{}\"", name);
    return *color;
}

void Theme::AddColor(const Element& element)
{
    const std::string_view value = element.ValueOf("value");
    // The name of a colour declared above goes before a literal value.
    const std::optional<Color> color = FindColor(value) ? FindColor(value) : Color::Parse(value);
    // emplace does not overwrite, so a second colour of the same name is refused.
    if (!color || !_colors.emplace(element.ValueOf("name"), *color).second)
        element.Fail(color ? "the name is taken" : "the value is not a colour");
}

void Theme::AddStyle(const Element& element)
{
    Element style;
    // Later bases win over earlier ones, and the style's own attributes over both: bases with size
    // 1 and then 2 give 2 unless the style sets its own.
    for (const std::string_view baseName : SplitWords(element.ValueOf("base"))) {
        const Element* base = FindStyle(baseName);
        if (!base)
            element.Fail(fmt::format("the style {} is not declared above", baseName));
        for (const Attribute& attribute : base->Attributes)
            style.Set(attribute);
    }
    for (Attribute attribute : element.Attributes) {
        // One style may serve several classes, so its attributes need not all be read.
        attribute.IsRead = true;
        if (attribute.Name != "name" && attribute.Name != "base")
            style.Set(std::move(attribute));
    }
    if (!_styles.emplace(element.ValueOf("name"), std::move(style)).second)
        element.Fail("the name is taken");
}

} // namespace Velk
