#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Resources.h"

namespace Velk {

// A stored tree of nodes; docs/templates.md describes the XML. A fault in one is fatal and names file, line and node.
class Template {
public:
    static constexpr std::array Extensions{".xml"};
    static Result<std::shared_ptr<Template>> Load(const ResourceFile& file);
    static std::shared_ptr<Template> Parse(std::string_view text, std::string name = "Inline");

    Template(std::string path, std::shared_ptr<const Blueprint> root) : _path(std::move(path)), _root(std::move(root))
    {}

    const std::string& ResourcePath() const { return _path; }
    const Blueprint& Root() const { return *_root; }

    // The root is named after the file unless the template names it.
    Node& Instantiate(const Placement& placement = {}) const;
    Node& Instantiate(Node& parent) const { return Instantiate({.Parent = &parent}); }

private:
    std::string _path;
    std::shared_ptr<const Blueprint> _root;
};

// Loads and instantiates in one go. A missing template is fatal.
inline Node& Instantiate(std::string_view path, const Placement& placement = {})
{
    return Resources::Require<Template>(path)->Instantiate(placement);
}

} // namespace Velk
