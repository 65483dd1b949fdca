#pragma once

#include "engine/scene/Node.h"

#include <deque>

namespace Velk::Mobile {

// Idle components waiting to be used again, first in, first out.
template <class T>
class ObjectPoolQueue {
public:
    void Enqueue(T& object) { _pool.emplace_back(object); }

    // Null when the pool is empty.
    T* GetObject()
    {
        T* object = nullptr;
        for (; !object && !_pool.empty(); _pool.pop_front())
            object = _pool.front().Get();
        return object;
    }

    void DestroyAll()
    {
        while (T* object = GetObject())
            object->GetNode().Destroy();
    }

    int Count() const { return static_cast<int>(_pool.size()); }

private:
    std::deque<Ref<T>> _pool;
};

} // namespace Velk::Mobile
