/*
 * Turns attribute text into typed values and keeps track of what has been read. The overloads only
 * report success; Fields::Read turns a false into a fatal error with the place of the attribute.
 * Read marks sit on the Element itself, so several Fields over one element, each with its own
 * class name, add to the same marks. RequireAllRead therefore belongs after the last reader.
 */
#include "engine/scene/Fields.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Theme.h"

namespace Velk {
namespace {

// Text that does not parse leaves the value as it was, so a caller's default survives.
template <class T>
bool Assign(std::optional<T> parsed, T& value)
{
    value = parsed.value_or(value);
    return parsed.has_value();
}

// For a Vec3, "2" gives (2, 2, 2) and "1 2 3" fills the axes in turn, while "1 2" is refused. The
// value is written only once the whole text has passed.
template <class Vector>
bool ParseVector(std::string_view text, Vector& value)
{
    std::vector<float> numbers;
    if (!ParseField(text, numbers) || (numbers.size() != 1 && std::ssize(numbers) != Vector::length()))
        return false;
    for (int axis = 0; axis < Vector::length(); ++axis)
        value[axis] = numbers[numbers.size() == 1 ? 0 : axis];
    return true;
}

} // namespace

bool ParseField(std::string_view text, bool& value)
{
    // Unlike the numbers, bad text does not keep the old value: it leaves false behind. The match
    // is exact, so "True" is refused.
    value = text == "true";
    return value || text == "false";
}

bool ParseField(std::string_view text, int& value) { return Assign(ParseInt(text), value); }
bool ParseField(std::string_view text, float& value) { return Assign(ParseFloat(text), value); }
bool ParseField(std::string_view text, Vec2& value) { return ParseVector(text, value); }
bool ParseField(std::string_view text, Vec3& value) { return ParseVector(text, value); }
bool ParseField(std::string_view text, Vec4& value) { return ParseVector(text, value); }

bool ParseField(std::string_view text, std::string& value)
{
    value = text;
    return true;
}

bool ParseField(std::string_view text, Color& value)
{
    // "night/0.6" reads "night" first and then puts 0.6 into A. The order matters, because the
    // colour assigns all of the value and would overwrite an opacity read before it.
    if (const std::size_t slash = text.find('/'); slash != text.npos)
        return ParseField(text.substr(0, slash), value) && ParseField(text.substr(slash + 1), value.A);
    // A leading '#' skips the theme. Any other text is tried as a theme name first and goes to
    // Color::Parse when the theme does not know it.
    const std::optional<Color> themed = text.starts_with('#') ? std::nullopt : Engine::Get<Theme>().FindColor(text);
    return Assign(themed ? themed : Color::Parse(text), value);
}

bool ParseField(std::string_view text, LayerMask& value)
{
    std::vector<eLayer> layers;
    if (text != "All" && !ParseField(text, layers))
        return false;
    // Reached only after every word has parsed, so a bad layer name leaves the mask untouched. For
    // "All" the list is empty and the loop adds nothing.
    value = text == "All" ? LayerMask::All() : LayerMask();
    for (const eLayer layer : layers)
        value = value | layer;
    return true;
}

std::vector<Fields> Fields::Children(std::string_view tag) const
{
    std::vector<Fields> children;
    for (const Element& child : _element.Children) {
        if (tag.empty() || child.Tag == tag) {
            // Handing a child out counts as reading it, but its own attributes must still be read
            // one by one.
            child.IsRead = true;
            children.emplace_back(child);
        }
    }
    return children;
}

void Fields::RequireAllRead() const
{
    for (const Attribute& attribute : _element.Attributes)
        if (!attribute.IsRead)
            _element.Fail(attribute.Place, fmt::format("nothing reads the attribute {}", attribute.Name));
    for (const Element& child : _element.Children) {
        if (!child.IsRead)
            child.Fail("nothing reads this element");
        Fields(child).RequireAllRead();
    }
}

// For class "Button" and name "size", only a candidate of 6 + 1 + 4 = 11 characters can be
// "Button.size". A qualified match returns at once; a plain one is held back, since the qualified
// one may come later in the list.
const Attribute* Fields::Lookup(std::string_view name) const
{
    const Attribute* plain = nullptr;
    for (const Attribute& attribute : _element.Attributes) {
        const std::string_view candidate = attribute.Name;
        if (candidate == name)
            plain = &attribute;
        else if (candidate.size() == _className.size() + 1 + name.size() && candidate.starts_with(_className) &&
                 candidate[_className.size()] == '.' && candidate.ends_with(name))
            return &attribute;
    }
    return plain;
}

const Attribute* Fields::Take(std::string_view name) const
{
    // Only the attribute that was chosen is marked. Has goes through Lookup instead, so asking
    // whether an attribute exists does not count as reading it.
    const Attribute* attribute = Lookup(name);
    if (attribute)
        attribute->IsRead = true;
    return attribute;
}

} // namespace Velk
