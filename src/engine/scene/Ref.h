#pragma once

#include "base/Log.h"
#include "base/TypeName.h"

#include <memory>

namespace Velk {

// The base of whatever a Ref can point at.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    bool IsAlive() const { return *_isAlive; }

protected:
    ~Tracked() { Expire(); }
    void Expire() { *_isAlive = false; }

private:
    template <class>
    friend class Ref;

    std::shared_ptr<bool> _isAlive = std::make_shared<bool>(true);
};

// A pointer that turns null when its target is destroyed. Following a null one is fatal rather than undefined.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target), _isAlive(target ? static_cast<const Tracked*>(target)->_isAlive : nullptr) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.Get())
    {}

    T* Get() const { return _isAlive && *_isAlive ? _target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }

    T& operator*() const
    {
        if (!*this)
            Fatal("A reference to a {} was followed when there was none", TypeName<T>());
        return *_target;
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* _target = nullptr;
    std::shared_ptr<const bool> _isAlive;
};

template <class T>
Ref(T*) -> Ref<T>;

} // namespace Velk
