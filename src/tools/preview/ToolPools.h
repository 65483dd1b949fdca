#pragma once

#include "core/ObjectPoolQueue.h"
#include "tools/preview/ToolEffects.h"

#include <map>

namespace Velk::Mobile::Tool {

// One kind of effect, with a pool for every hero. A pool that runs dry grows.
template <std::derived_from<ToolPooled> T>
class ToolPools {
public:
    // The root's children are the templates. Their copies are kept under the home node.
    void Fill(const Node& root, Node& home)
    {
        constexpr int CopyCount = 10;
        for (Node* original : root.Children()) {
            Pool& pool = _pools[original->Get<T>().CharacterID()];
            pool.Original = original;
            pool.Holder = &Node::Create(original->Name(), &home);
            for (int i = 0; i < CopyCount; ++i)
                pool.Idle.Enqueue(Copy(pool));
        }
    }

    T& Show(eCharacterID hero, Vec3 position, Quat rotation = NoRotation)
    {
        Pool& pool = _pools.at(hero);
        T* idle = pool.Idle.GetObject();
        T& effect = idle ? *idle : Copy(pool);
        effect.GetNode().SetPose(position, rotation);
        effect.GetNode().SetActive(true);
        return effect;
    }

    void TakeBack(eCharacterID hero, T& effect)
    {
        effect.GetNode().SetActive(false);
        effect.GetNode().ResetLocalPose();
        _pools.at(hero).Idle.Enqueue(effect);
    }

private:
    struct Pool {
        const Node* Original = nullptr;
        Node* Holder = nullptr;
        ObjectPoolQueue<T> Idle;
    };

    static T& Copy(const Pool& pool)
    {
        T& copy = pool.Original->Clone(pool.Holder).template Get<T>();
        if constexpr (requires { copy.Init(); })
            copy.Init();
        return copy;
    }

    std::map<eCharacterID, Pool> _pools;
};

} // namespace Velk::Mobile::Tool
