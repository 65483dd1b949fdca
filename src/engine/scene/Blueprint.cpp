/*
 * Looks up, replaces and reports on the attributes of one XML element, which are kept in a plain
 * list and searched from the front.
 */
#include "engine/scene/Blueprint.h"

#include "base/Log.h"

#include <algorithm>

namespace Velk {

const Attribute* Element::Find(std::string_view name) const
{
    const auto found = std::ranges::find(Attributes, name, &Attribute::Name);
    return found == Attributes.end() ? nullptr : &*found;
}

std::string_view Element::ValueOf(std::string_view name) const
{
    const Attribute* attribute = Find(name);
    // A missing attribute and an empty one look the same here; Find tells them apart.
    return attribute ? std::string_view(attribute->Value) : std::string_view();
}

void Element::Set(Attribute attribute)
{
    // A new attribute takes over the old one's position and brings its own Place and IsRead.
    const auto found = std::ranges::find(Attributes, attribute.Name, &Attribute::Name);
    (found == Attributes.end() ? Attributes.emplace_back() : *found) = std::move(attribute);
}

void Element::Fail(const SourcePlace& place, std::string_view reason) const
{
    const std::string name = Find("name") ? fmt::format(" name=\"{}\"", ValueOf("name")) : "";
    Fatal("{}:{}: <{}{}>: {}", place.File ? *place.File : "", place.Line, Tag, name, reason);
}

} // namespace Velk
