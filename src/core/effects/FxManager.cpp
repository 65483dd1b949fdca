/*
 * Lends effects out of per-kind pools and takes them back for reuse. An entry call gets an idle or
 * new effect from Take, places it, activates it and then calls Enter, which schedules the return
 * unless the effect loops. ExitFx3D closes the circle by stopping that timer, hiding the effect
 * and queueing it again.
 */
#include "core/effects/FxManager.h"

namespace Velk::Mobile {

VELK_COMPONENT(FxManager);

void FxManager::OnInit()
{
    for (const eFxID id : EnumValues<eFxID>()) {
        Node& root = Node::Create(fmt::format("{} Pool", id), &GetNode());
        // A kind is recorded only if its template loads, so Take can use Source without a check.
        if (auto source = Resources::Load<Template>(fmt::format("{}/{}", Path, id)))
            _kinds[id] = {.Root = &root, .Source = std::move(source)};
    }
}

void FxManager::OnRelease()
{
    for (auto& [id, kind] : _kinds)
        kind.Pool.DestroyAll();
    _kinds.clear();
    Resources::ReleaseUnused();
}

void FxManager::EnterFx3D(eFxID id, Vec3 position, Quat rotation, float lifeTime)
{
    GetFx3DToEnter(id, position, rotation, lifeTime);
}

FxBase* FxManager::GetFx3DToEnter(eFxID id, Vec3 position, Quat rotation, float lifeTime)
{
    FxBase* effect = Take(id);
    if (effect) {
        // Placed while still inactive, so that it does not appear at the spot of its last use.
        effect->GetNode().SetPose(position, rotation);
        effect->GetNode().SetActive(true);
        effect->Enter(lifeTime, false, false);
    }
    return effect;
}

void FxManager::EnterFx3D(eFxID id, Node& parent, float lifeTime) { EnterAttached(id, parent, lifeTime, false); }
FxBase* FxManager::EnterFx3DLoop(eFxID id, Node& parent) { return EnterAttached(id, parent, 0, true); }

void FxManager::ExitFx3D(eFxID id, FxBase* effect, bool changeParent)
{
    // Clearing the flag here lets only the first return through; a second would queue the effect
    // twice and lend it to two users.
    if (!Instance() || !Instance()->_kinds.contains(id) || !effect || !std::exchange(effect->_isEnter, false))
        return;
    Kind& kind = Instance()->_kinds[id];
    Node& node = effect->GetNode();
    // A timer left running would cut short the effect's next use.
    effect->_scheduledExit.Stop();
    node.SetActive(false);
    if (changeParent)
        node.SetParent(kind.Root);
    node.ResetLocalPose();
    kind.Pool.Enqueue(*effect);
}

FxBase* FxManager::Take(eFxID id)
{
    const auto found = Instance()->_kinds.find(id);
    if (found == Instance()->_kinds.end())
        return nullptr;
    Kind& kind = found->second;
    if (FxBase* idle = kind.Pool.GetObject())
        return idle;
    FxBase& effect = kind.Source->Instantiate({.Parent = kind.Root, .IsActive = false}).Get<FxBase>();
    effect.Init(id);
    return &effect;
}

FxBase* FxManager::EnterAttached(eFxID id, Node& parent, float lifeTime, bool isLoop)
{
    FxBase* effect = Take(id);
    if (effect) {
        effect->GetNode().SetParent(&parent);
        effect->GetNode().ResetLocalPose();
        effect->GetNode().SetActive(true);
        effect->Enter(lifeTime, true, isLoop);
    }
    return effect;
}

} // namespace Velk::Mobile
