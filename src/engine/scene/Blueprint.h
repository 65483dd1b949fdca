#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Velk {

struct SourcePlace {
    std::shared_ptr<const std::string> File;
    int Line = 0;

    bool IsInSameFile(const SourcePlace& other) const { return File && other.File && *File == *other.File; }
};

struct Attribute {
    std::string Name;
    std::string Value;
    SourcePlace Place;
    mutable bool IsRead = false;
};

// One element of an XML file.
struct Element {
    const Attribute* Find(std::string_view name) const;
    std::string_view ValueOf(std::string_view name) const;
    void Set(Attribute attribute);

    [[noreturn]] void Fail(std::string_view reason) const { Fail(Place, reason); }
    [[noreturn]] void Fail(const SourcePlace& place, std::string_view reason) const;

    std::string Tag;
    SourcePlace Place;
    std::vector<Attribute> Attributes;
    std::vector<Element> Children;
    mutable bool IsRead = false;
};

// One node of a template, with every piece, style and override already worked in.
struct Blueprint {
    struct ComponentClass {
        std::string Name;
        SourcePlace Place;
    };

    std::vector<ComponentClass> Components;
    // The attributes, and as children the lower-case elements that are data for the components.
    Element Fields;
    std::vector<Blueprint> Children;
};

} // namespace Velk
