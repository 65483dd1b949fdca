#pragma once

#include "base/Math.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

#include <span>

namespace Velk {

// Where a new node goes. It is there before any of its components' hooks run.
struct Placement {
    Node* Parent = nullptr;       // the root of the tree when null
    std::optional<Vec3> Position; // in the world
    std::optional<Quat> Rotation;
    std::optional<bool> IsActive;
};

enum class eSearch { Shown, IncludeHidden };
enum class eKeep { LocalPose, WorldPose };

// An object in the tree: a name, a pose, components and children, which it owns.
class Node final : public Tracked {
public:
    static Node& Root();
    static Node& Create(std::string name, Node* parent = nullptr);

    // Builds this node again as its template wrote it, with the present name and active flag. Other changes made
    // since are not copied. The copy becomes the last child of the given parent, or else of this node's.
    Node& Clone(Node* parent = nullptr) const;

    // The node and all under it are hidden, leave the tree and turn every Ref to them null at once. Their memory
    // stays until the end of the frame, so the code that is running may finish.
    void Destroy();
    void DestroyChildren();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    // The names from the root down, for messages.
    std::string FullName() const;

    eLayer Layer() const { return _layer; }
    void SetLayer(eLayer layer) { _layer = layer; }
    void SetLayerOfTree(eLayer layer);

    // A node is shown when it and all its ancestors are active.
    bool IsActive() const { return _isActive; }
    bool IsShown() const { return _isShown; }
    void SetActive(bool isActive);

    Node* Parent() const { return _parent; }
    void SetParent(Node* parent, eKeep keep = eKeep::LocalPose);
    bool IsWithin(const Node& ancestorOrSelf) const;

    // A copy, so the loop over it may add, move and destroy children.
    std::vector<Node*> Children() const { return _children; }
    // No copy, for walks that change nothing.
    std::span<Node* const> ChildView() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Node& Child(int index) const { return *_children.at(index); }

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void MoveToFirstSibling() { SetSiblingIndex(0); }
    void MoveToLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

    // For each name of "a/b" in turn, the nearest descendant so named, hidden or not.
    Node* FindNode(std::string_view path) const;

    Vec3 LocalPosition() const { return _localPosition; }
    Quat LocalRotation() const { return _localRotation; }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    // Zero position and no rotation; the scale stays.
    void ResetLocalPose();

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPose(Vec3 position, Quat rotation);
    void LookAt(Vec3 point) { SetRotation(LookRotation(point - Position())); }

    Vec3 Forward() const { return Rotation() * Axis::Forward; }
    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
    Vec3 ToLocal(Vec3 worldPoint) const { return glm::inverse(WorldMatrix()) * Vec4(worldPoint, 1); }

    const Mat4& WorldMatrix() const;
    // Differs from an earlier reading whenever the world pose may have changed since.
    std::uint32_t PoseVersion() const { return WorldMatrix(), _poseVersion; }

    // During a template's build the new component is configured with the others; later it keeps its defaults.
    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args)
    {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...), ShortTypeName<T>()));
    }

    template <std::derived_from<Component> T>
    T& FindOrAdd()
    {
        T* found = Find<T>();
        return found ? *found : Add<T>();
    }

    std::span<const std::unique_ptr<Component>> Components() const { return _components; }

    // T may also be a base class or an interface.
    template <class T>
    T* Find() const
    {
        for (const std::unique_ptr<Component>& component : _components)
            if (T* found = dynamic_cast<T*>(component.get()))
                return found;
        return nullptr;
    }

    // A missing component is fatal.
    template <class T>
    T& Get() const
    {
        T* found = Find<T>();
        if (!found)
            Fatal("{} has no {}", FullName(), TypeName<T>());
        return *found;
    }

    template <class T>
    T* FindInParents() const
    {
        T* found = Find<T>();
        return found || !_parent ? found : _parent->FindInParents<T>();
    }

    // On this node and under it, parents before children and siblings in order. With Shown, inactive branches under
    // this node are passed over.
    template <class T>
    T* FindInTree(eSearch search = eSearch::Shown) const
    {
        T* found = Find<T>();
        for (auto child = _children.begin(); !found && child != _children.end(); ++child)
            if (search == eSearch::IncludeHidden || (*child)->_isActive)
                found = (*child)->FindInTree<T>(search);
        return found;
    }

    template <class T>
    std::vector<T*> FindAllInTree(eSearch search = eSearch::Shown) const
    {
        std::vector<T*> all;
        Walk(search, [&all](const Node& node) {
            for (const std::unique_ptr<Component>& component : node._components)
                if (T* found = dynamic_cast<T*>(component.get()))
                    all.push_back(found);
        });
        return all;
    }

    // The visitor must not change the tree's shape.
    void Walk(eSearch search, const Callback<Node&>& visit) const;

private:
    friend class Binding;
    friend class NodeBuilder;
    friend class NodeTree;

    explicit Node(std::string name) : _name(std::move(name)) {}
    ~Node();

    Component& Attach(std::unique_ptr<Component> component, std::string_view className);
    void Link(Node& parent);
    void Unlink();
    void MarkMoved();
    void RefreshShown();
    void MarkShown(std::vector<Node*>& changed);
    void Notify(void (Component::*hook)());

    std::string _name;
    Node* _parent = nullptr;
    std::vector<Node*> _children;
    std::vector<std::unique_ptr<Component>> _components;
    std::shared_ptr<const Blueprint> _blueprint;
    class NodeBuilder* _builder = nullptr;

    Vec3 _localPosition{0};
    Quat _localRotation = NoRotation;
    Vec3 _localScale{1};
    mutable Mat4 _worldMatrix{1};
    mutable bool _isMatrixStale = true;
    std::uint32_t _poseVersion = 0;

    eLayer _layer = eLayer::Default;
    bool _isActive = true;
    bool _isShown = false;
    bool _isDestroyed = false;
};

} // namespace Velk
