#pragma once

#include "base/Math.h"
#include "base/Strings.h"
#include "engine/scene/Blueprint.h"

namespace Velk {

// The named colours and styles of Theme.xml. A style is a set of attributes that a template takes in with
// style="name"; one named like a tag applies to every element with that tag.
class Theme {
public:
    Theme();

    std::optional<Color> FindColor(std::string_view name) const;
    const Element* FindStyle(std::string_view name) const;

    // For the few colours that code chooses. An unknown name is fatal.
    static Color GetColor(std::string_view name);

private:
    void AddColor(const Element& element);
    void AddStyle(const Element& element);

    StringMap<Color> _colors;
    StringMap<Element> _styles;
};

} // namespace Velk
