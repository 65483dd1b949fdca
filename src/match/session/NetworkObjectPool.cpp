/*
 * Keeps network objects for reuse: a request takes an idle one from the pool of its template, and
 * a release switches it off and puts it back. Both find the pool by name, the template's on the
 * way out and the node's on the way back.
 */
#include "core/ObjectPoolQueue.h"
#include "online/session/NetObject.h"
#include "online/session/NetObjectProvider.h"
#include "online/session/NetTemplates.h"

namespace Velk::Mobile {

// Lends the session runner on its node the objects that it spawns, from one pool per template.
class NetworkObjectPool final : public Component, public Online::NetObjectProvider {
public:
    Online::NetObject* AcquireInstance(Online::SessionRunner&, Online::TemplateId id) override
    {
        const std::shared_ptr<Template> source = Online::NetTemplates::Find(id);
        if (!source)
            return nullptr;
        Pool& pool = _pools[std::string(source->Root().Fields.ValueOf("name"))];
        // Ten are made when the pool runs dry: one is lent at once and nine stay for later
        // requests.
        if (pool.Count() == 0)
            Grow(pool, *source);
        Online::NetObject* object = pool.GetObject();
        object->GetNode().SetActive(true);
        return object;
    }

    void ReleaseInstance(Online::SessionRunner&, Online::NetObject& object, bool) override
    {
        // An object whose name matches no pool is left as it is.
        if (const auto pool = _pools.find(object.GetNode().Name()); pool != _pools.end()) {
            object.GetNode().SetActive(false);
            pool->second.Enqueue(object);
        }
    }

private:
    using Pool = ObjectPoolQueue<Online::NetObject>;

    static constexpr int GrowthStep = 10;

    void Grow(Pool& pool, const Template& source)
    {
        for (int i = 0; i < GrowthStep; ++i)
            pool.Enqueue(source.Instantiate({.Parent = &GetNode(), .IsActive = false}).Get<Online::NetObject>());
    }

    std::map<std::string, Pool> _pools;
};

VELK_COMPONENT(NetworkObjectPool);

} // namespace Velk::Mobile
