/*
 * Builds a template in phases, each finished for the whole branch before the next begins. Nodes
 * are made and their components configured, bindings are resolved, and leftover attributes are
 * reported. Only then are nodes marked shown and components created and set working. Each Build
 * has its own builder, whose lists hold the nodes and components that the later phases go through.
 */
#include "engine/scene/NodeBuilder.h"

#include "engine/scene/Bound.h"
#include "engine/scene/Fields.h"

namespace Velk {

Node& NodeBuilder::Build(const std::shared_ptr<const Blueprint>& blueprint, const Placement& placement)
{
    NodeBuilder builder;
    Node& root = builder.BuildNode(blueprint, placement.Parent ? *placement.Parent : Node::Root(), placement);

    // Waits until the whole branch exists, so a binding is resolved with all the template's nodes
    // in place. It comes before RequireAllRead so that attributes read by bindings count as read.
    for (const auto& [component, className, place] : builder._components)
        for (Binding* binding : std::exchange(component->_bindings, {}))
            binding->Resolve(component->GetNode(), Fields(component->GetNode()._blueprint->Fields, className), place);
    for (Node* node : builder._nodes)
        Fields(node->_blueprint->Fields).RequireAllRead();

    std::vector<Node*> shown;
    // MarkShown only sets flags, where RefreshShown would also run hooks on components that are
    // not created yet.
    root.MarkShown(shown);
    // By now _builder is null on these nodes, so a component added from within Create goes through
    // Finish and does not disturb this list.
    for (const Built& built : builder._components)
        built.Instance->Create();
    for (const Built& built : builder._components)
        built.Instance->RefreshWorking();
    // Nodes that components made for themselves while they were configured are not among the built ones.
    for (Node* node : shown)
        node->Notify(&Component::RefreshWorking);
    return root;
}

void NodeBuilder::Configure(Component& component, std::string_view className, const SourcePlace& place)
{
    Fields fields(component.GetNode()._blueprint->Fields, className);
    component.Configure(fields);
    // Read after the component's own Configure, so the attribute has the last word. A component
    // added inside that Configure enters the list ahead of the one that added it, and is created
    // first.
    fields.Read("enabled", component._isEnabled);
    _components.push_back({&component, className, place});
}

void NodeBuilder::Finish(Component& component)
{
    // An element without attributes takes the template's place, tagged with the node's full name
    // so that a failure still tells where it happened.
    const Element nothing{.Tag = component.GetNode().FullName()};
    for (Binding* binding : std::exchange(component._bindings, {}))
        binding->Resolve(component.GetNode(), Fields(nothing), {});
    component.Create();
    component.RefreshWorking();
}

Node& NodeBuilder::BuildNode(const std::shared_ptr<const Blueprint>& blueprint, Node& parent,
                             const Placement& placement)
{
    const Fields fields(blueprint->Fields);
    Node& node = *new Node(fields.Get("name", blueprint->Fields.Tag));
    node.Link(parent);
    _nodes.push_back(&node);
    node._blueprint = blueprint;
    node._layer = fields.Get("layer", parent._layer);
    // The argument of value_or is evaluated even when the placement decides, so "active" is marked
    // as read either way and RequireAllRead does not object to it.
    node._isActive = placement.IsActive.value_or(fields.Get("active", true));
    fields.Read("position", node._localPosition);
    fields.Read("scale", node._localScale);
    if (const std::optional<Vec3> angles = fields.Find<Vec3>("rotation"))
        node._localRotation = FromEuler(*angles);
    // The pose was written without the setters, and a hook run by Link may already have had the
    // matrix computed.
    node.MarkMoved();
    if (placement.Position)
        node.SetPosition(*placement.Position);
    if (placement.Rotation)
        node.SetRotation(*placement.Rotation);

    // Runs before the children are built, so a component cannot find the template's child nodes in
    // its Configure.
    AddComponents(node);
    for (const Blueprint& child : blueprint->Children)
        BuildNode({blueprint, &child}, node, {});
    return node;
}

// All are attached before any is configured, so one that needs another finds it whatever their order.
void NodeBuilder::AddComponents(Node& node)
{
    const std::vector<Blueprint::ComponentClass>& classes = node._blueprint->Components;
    for (const auto& [name, place] : classes) {
        const ComponentClasses::Factory make = ComponentClasses::Find(name);
        if (!make)
            node._blueprint->Fields.Fail(place, fmt::format("there is no component class or piece {}", name));
        Component& component = *node._components.emplace_back(make());
        component._node = &node;
        if (!node.IsAlive())
            component.Retire();
    }
    node._builder = this;
    // Components added during a Configure are appended behind the template's own, so index i still
    // pairs each component with its class.
    for (std::size_t i = 0; i < classes.size(); ++i)
        Configure(*node._components[i], classes[i].Name, classes[i].Place);
    node._builder = nullptr;
}

} // namespace Velk
