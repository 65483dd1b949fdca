/*
 * Fills the bound fields of a component with nodes. A binding enters itself in its owner's list
 * when it is constructed. Resolve later gathers candidates, from the paths in an attribute of the
 * binding's name or else by a search from the owner's node down, and offers them to Take: until
 * one fits, or all of them for eCount::Any.
 */
#include "engine/scene/Bound.h"

#include "engine/scene/Fields.h"

namespace Velk {
namespace {

int DepthOf(const Node* node) { return node->Parent() ? 1 + DepthOf(node->Parent()) : 0; }

} // namespace

Binding::Binding(Component* owner, std::string_view name, eCount count, std::string_view typeName)
    : _name(name), _typeName(typeName), _count(count)
{
    owner->_bindings.push_back(this);
}

void Binding::Resolve(Node& owner, const Fields& fields, const SourcePlace& place)
{
    std::vector<Node*> candidates;
    if (const auto paths = fields.Find<std::vector<std::string>>(_name)) {
        for (const std::string& path : *paths) {
            candidates.push_back(path == "." ? &owner : owner.FindNode(path));
            if (!candidates.back())
                fields.Fail(fmt::format("there is no node \"{}\" for {}", path, _name));
        }
    } else {
        candidates = FindNamed(owner, place);
    }

    bool isFound = false;
    for (auto node = candidates.begin(); node != candidates.end() && (!isFound || _count == eCount::Any); ++node)
        isFound |= Take(**node);
    // A named OneOrNone or Any may find no node at all, but nodes of that name that all lack the
    // wanted component are an error. Without a name, only One can fail.
    if (!isFound && (_count == eCount::One || (!_name.empty() && !candidates.empty())))
        fields.Fail(
            fmt::format("there is no {} {}", _typeName, _name.empty() ? "here" : fmt::format("named {}", _name)));
}

std::vector<Node*> Binding::FindNamed(Node& owner, const SourcePlace& place) const
{
    std::vector<Node*> named;
    owner.Walk(eSearch::IncludeHidden, [&](Node& node) {
        if (_name.empty() || node.Name() == _name)
            named.push_back(&node);
    });
    if (_name.empty() || named.size() < 2)
        return named;

    // The owner's own name is its parent's business, when there is another choice.
    std::erase(named, &owner);
    const auto isForeign = [&place](const Node* node) {
        const Attribute* name = node->_blueprint ? node->_blueprint->Fields.Find("name") : nullptr;
        return !name || !name->Place.IsInSameFile(place);
    };
    // Foreign nodes are dropped only if a local one remains, so a name used solely in other files
    // still resolves.
    if (!std::ranges::all_of(named, isForeign))
        std::erase_if(named, isForeign);
    // The sort is stable, so nodes of equal depth stay in the order of the walk.
    if (_count != eCount::Any)
        std::ranges::stable_sort(named, {}, DepthOf);
    return named;
}

} // namespace Velk
