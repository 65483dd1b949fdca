#pragma once

#include "engine/scene/Node.h"

namespace Velk {

// A field of a component that the template fills with nodes found by name, at or under the component's own node.
// Of several nodes with the name, those written in the same file as the component win, and then the nearest.
// An attribute named like the field points it elsewhere: _icon="frame/picture", or _icon="." for the node itself.
class Binding {
public:
    Binding(const Binding&) = delete;
    Binding& operator=(const Binding&) = delete;

    void Resolve(Node& owner, const Fields& fields, const SourcePlace& place);

protected:
    enum class eCount { One, OneOrNone, Any };

    Binding(Component* owner, std::string_view name, eCount count, std::string_view typeName);
    virtual ~Binding() = default;

    template <class T>
    static T* Pick(Node& node)
    {
        if constexpr (std::same_as<T, Node>)
            return &node;
        else
            return node.Find<T>();
    }

private:
    // False when the node lacks the wanted component.
    virtual bool Take(Node& node) = 0;

    std::vector<Node*> FindNamed(Node& owner, const SourcePlace& place) const;

    std::string_view _name;
    std::string_view _typeName;
    eCount _count;
};

// T is Node or a component class. Without a name it is the first T at or under the owner's node. Use it like a
// pointer; it is meant for nodes that live as long as the owner does.
template <class T>
class Bound : Binding {
public:
    explicit Bound(Component* owner, std::string_view name = {}) : Bound(owner, name, eCount::One) {}

    T* Get() const { return _target; }
    T* operator->() const { return _target; }
    T& operator*() const { return *_target; }
    operator T*() const { return _target; }

protected:
    Bound(Component* owner, std::string_view name, eCount count)
        : Binding(owner, name, count, ShortTypeName<T>()), _pick(&Pick<T>)
    {}

    using Binding::eCount;

private:
    bool Take(Node& node) override { return (_target = _pick(node)) != nullptr; }

    // Chosen in the constructor, so that a header can bind a class that it only declares.
    T* (*_pick)(Node&);
    T* _target = nullptr;
};

// Null when the template has no such node.
template <class T>
class MaybeBound : public Bound<T> {
public:
    explicit MaybeBound(Component* owner, std::string_view name = {})
        : Bound<T>(owner, name, Bound<T>::eCount::OneOrNone)
    {}
};

// Every node with the name, in the order of the template.
template <class T>
class BoundList : Binding {
public:
    explicit BoundList(Component* owner, std::string_view name = {})
        : Binding(owner, name, eCount::Any, ShortTypeName<T>()), _pick(&Pick<T>)
    {}

    T* operator[](std::size_t index) const { return _targets.at(index); }
    std::size_t size() const { return _targets.size(); }
    auto begin() const { return _targets.begin(); }
    auto end() const { return _targets.end(); }

private:
    bool Take(Node& node) override
    {
        T* target = _pick(node);
        if (target)
            _targets.push_back(target);
        return target != nullptr;
    }

    T* (*_pick)(Node&);
    std::vector<T*> _targets;
};

} // namespace Velk
