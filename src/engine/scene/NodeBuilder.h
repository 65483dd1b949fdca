#pragma once

#include "engine/scene/Node.h"

namespace Velk {

// Turns a blueprint into nodes: configures every component, fills the bound fields, then creates and shows.
class NodeBuilder {
public:
    static Node& Build(const std::shared_ptr<const Blueprint>& blueprint, const Placement& placement);
    // What a node was built from, so that it can be built again after it is gone; null for a node made in code.
    static std::shared_ptr<const Blueprint> SourceOf(const Node& node) { return node._blueprint; }

    // For a component that is added while its node is being built.
    void Configure(Component& component, std::string_view className, const SourcePlace& place);

    // For one that is added later.
    static void Finish(Component& component);

private:
    struct Built {
        Component* Instance;
        std::string_view ClassName;
        SourcePlace Place;
    };

    Node& BuildNode(const std::shared_ptr<const Blueprint>& blueprint, Node& parent, const Placement& placement);
    void AddComponents(Node& node);

    std::vector<Node*> _nodes;
    std::vector<Built> _components;
};

} // namespace Velk
