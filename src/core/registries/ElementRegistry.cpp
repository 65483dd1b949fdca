/*
 * Makes elements from templates and keeps them by class name. A load fetches the template,
 * instantiates it, lets the owner place the node, registers the element and then starts the
 * element's own load. Each template load is balanced by one ResourcesManager::Unload, either in
 * Unload or at once when the arriving template is no longer needed.
 */
#include "core/registries/ElementRegistry.h"

#include "core/elements/AElement.h"
#include "core/registries/ResourcesManager.h"

namespace Velk::Mobile {

void ElementRegistry::LoadAsync(std::string_view name, Ref<Node> parent, Callback<AElement&> onCreated,
                                Action onComplete)
{
    if (Contains(name))
        return CallIfSet(onComplete);

    // Noted before the parent is moved into the callback, where an empty parent could mean either
    // that none was wanted or that it has since been destroyed.
    const bool needsParent = static_cast<bool>(parent);
    auto loaded = [this, needsParent, name = std::string(name), parent = std::move(parent),
                   onCreated = std::move(onCreated), onComplete = std::move(onComplete)](const auto& source) {
        // While the template was on its way, the owner may have gone or another request may have been served.
        if (Contains(name) || (needsParent && !parent)) {
            // Gives back the hold this request has just taken, as no element will be there to
            // return it later.
            ResourcesManager::Unload(PathOf(name));
            return CallIfSet(onComplete);
        }
        Node& node = source->Instantiate({.Parent = parent.Get()});
        node.SetName(name);
        AElement& element = node.Get<AElement>();
        CallIfSet(onCreated, element);
        // Registered before its own load has finished, so Contains does not mean that the element
        // is ready.
        _elements.emplace(name, element);
        element.LoadAsync(onComplete);
    };
    ResourcesManager::LoadAsync<Template>(PathOf(name), std::move(loaded));
}

void ElementRegistry::Unload(std::string_view name)
{
    const auto found = _elements.find(name);
    if (found == _elements.end())
        return;
    // Copied because the erase below destroys the entry. The element is out of the registry by the
    // time its own Unload runs.
    const Ref<AElement> element = found->second;
    ResourcesManager::Unload(PathOf(name));
    _elements.erase(found);
    if (element)
        element->Unload();
}

AElement* ElementRegistry::Find(std::string_view name) const
{
    const auto found = _elements.find(name);
    return found == _elements.end() ? nullptr : found->second.Get();
}

void ElementRegistry::PlaceInDrawOrder(Node& node, const EnumTable& drawOrder)
{
    const auto orderOf = [&drawOrder](const Node* sibling) {
        return drawOrder.ValueOf(sibling->Name(), eLetterCase::Ignore);
    };
    if (!orderOf(&node))
        Log::Error("{} has no place in the draw order", node.Name());
    const int order = orderOf(&node).value_or(0);
    const auto isBeneath = [&](const Node* sibling) { return orderOf(sibling).value_or(0) < order; };
    // The number of siblings beneath is the index wanted. With siblings at 7 and 13, a node at 8
    // counts one and lands between them.
    node.SetSiblingIndex(static_cast<int>(std::ranges::count_if(node.Parent()->ChildView(), isBeneath)));
}

void ElementRegistry::Call(std::string_view name, bool isEntering) const
{
    if (AElement* element = Find(name))
        isEntering ? element->Enter() : element->Exit();
    else
        Log::Error("{} cannot be {}: it is not loaded", PathOf(name), isEntering ? "entered" : "exited");
}

} // namespace Velk::Mobile
