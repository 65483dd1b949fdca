#pragma once

#include "engine/scene/Fields.h"
#include "engine/scene/Resources.h"

namespace Velk {

// An XML resource as it is written, for data that is not a tree of nodes. Read it through Fields.
struct XmlFile {
    static constexpr std::array Extensions{".xml"};
    static Result<std::shared_ptr<XmlFile>> Load(const ResourceFile& file);
    static Result<std::shared_ptr<XmlFile>> Parse(std::string_view text, std::string fileName);

    Element Root;
};

} // namespace Velk
