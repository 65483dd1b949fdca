#pragma once

#include "base/Strings.h"
#include "core/Namespaces.h"
#include "engine/scene/Node.h"

namespace Velk::Mobile {

class AElement;

// The loaded elements of one kind, at most one of each class, made from the templates of one folder.
class ElementRegistry {
public:
    explicit ElementRegistry(std::string folder) : _folder(std::move(folder)) {}

    // A class that is already registered completes at once. A new element is made under the parent, or else at the
    // root, and is handed to onCreated before its own load begins.
    void LoadAsync(std::string_view name, Ref<Node> parent, Callback<AElement&> onCreated, Action onComplete);
    void Unload(std::string_view name);

    bool Contains(std::string_view name) const { return _elements.contains(name); }
    AElement* Find(std::string_view name) const;

    // For a class that is not registered these log an error.
    void Enter(std::string_view name) const { Call(name, true); }
    void Exit(std::string_view name) const { Call(name, false); }

    // Moves a new element behind those of its siblings whose names come later in the enumeration.
    static void PlaceInDrawOrder(Node& node, const EnumTable& drawOrder);

private:
    std::string PathOf(std::string_view name) const { return fmt::format("{}/{}", _folder, name); }
    void Call(std::string_view name, bool isEntering) const;

    std::string _folder;
    StringMap<Ref<AElement>> _elements;
};

} // namespace Velk::Mobile
