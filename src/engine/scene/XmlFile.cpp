/*
 * Turns XML text into a tree of Elements that remember their file and line. Load reads the
 * resource and passes its text to Parse, where pugixml builds a document that Reader copies
 * element by element, or a failure is reported with its place.
 */
#include "engine/scene/XmlFile.h"

#include <pugixml.hpp>

namespace Velk {
namespace {

class Reader {
public:
    Reader(std::string_view text, std::string fileName)
        : _text(text), _file(std::make_shared<const std::string>(std::move(fileName)))
    {}

    // Elements are visited in the order of the text, so lines are counted only once.
    SourcePlace PlaceOf(std::ptrdiff_t offset)
    {
        // The cursor only moves forward: an offset behind it gets the current line, and one past
        // the text stops at its end.
        for (const auto end = std::min(offset, std::ssize(_text)); _offset < end; ++_offset)
            _line += _text[_offset] == '\n';
        return {_file, _line};
    }

    Element Read(pugi::xml_node node)
    {
        // The place must be taken before the children are read, since they move the cursor on.
        Element element{.Tag = node.name(), .Place = PlaceOf(node.offset_debug())};
        for (const pugi::xml_attribute attribute : node.attributes())
            element.Attributes.push_back({attribute.name(), attribute.value(), element.Place});
        for (const pugi::xml_node child : node.children())
            if (child.type() == pugi::node_element)
                element.Children.push_back(Read(child));
        // This is the first piece of text only: <a>x<b/>y</a> gets the body "x". Indentation makes
        // no body, as pugixml drops blank text by default.
        if (const std::string_view body = node.child_value(); !body.empty())
            element.Attributes.push_back({"body", std::string(body), element.Place});
        return element;
    }

private:
    std::string_view _text;
    std::shared_ptr<const std::string> _file;
    std::ptrdiff_t _offset = 0;
    int _line = 1;
};

} // namespace

Result<std::shared_ptr<XmlFile>> XmlFile::Load(const ResourceFile& file)
{
    const Result<std::string> text = ReadFile(file.File);
    if (!text)
        return text.Error();
    return Parse(*text, file.Name + ".xml");
}

Result<std::shared_ptr<XmlFile>> XmlFile::Parse(std::string_view text, std::string fileName)
{
    Reader reader(text, std::move(fileName));
    pugi::xml_document document;
    // load_buffer parses a copy, so the text stays unchanged for counting lines.
    if (const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size()); !result) {
        const SourcePlace place = reader.PlaceOf(result.offset);
        return Fail("{}:{}: {}", *place.File, place.Line, result.description());
    }
    return std::make_shared<XmlFile>(XmlFile{reader.Read(document.document_element())});
}

} // namespace Velk
