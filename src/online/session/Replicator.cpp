/*
 * Turns local spawns, writes and calls into relay messages, and applies incoming messages to the
 * local objects. Objects are found by id, and a second list keeps the order of spawning. Pending
 * writes wait as pairs of id and property, and the id is looked up again before the pointer is
 * used. Continuous values are gathered and sent on a send tick or ahead of the next ordered
 * message, while other values go out at once. Work that must not run inside the causing call is
 * deferred through the runner.
 */
#include "online/session/Replicator.h"

#include "engine/scene/Engine.h"
#include "online/session/NetObjectProvider.h"
#include "online/session/NetTemplates.h"
#include "online/session/NetTransform.h"
#include "online/session/RelayConnection.h"

namespace Velk::Online {

void Replicator::BeginFrame()
{
    // Emptied before the runner receives, so a change that ShouldWaitAFrame held back in the last
    // frame can be applied in this one.
    _reportedThisFrame.clear();
    PutBackForeignWrites();
    ForgetDestroyed();
}

void Replicator::Tick()
{
    PutBackForeignWrites();
    // Objects returns a fresh list, so a tick may spawn or despawn without changing the one walked
    // here. An object spawned during the loop gets its first tick in the next round.
    for (NetObject* object : Objects())
        object->Tick();
}

void Replicator::FinishFrame()
{
    // If TicksPerSend were 3, a send at tick 10 would make the next one due at tick 13. The
    // unsigned difference stays right when the counter wraps.
    const bool isSendDue = _runner.CurrentTick() - _lastSendTick >= TicksPerSend;
    if (isSendDue) {
        _lastSendTick = _runner.CurrentTick();
        SendLatest();
    }

    for (const NetObject* object : Objects()) {
        if (!object->_transform)
            continue;
        if (object->HasStateAuthority())
            object->_transform->Report(isSendDue);
        else
            object->_transform->Follow(Engine::DeltaTime());
    }
}

NetObject* Replicator::Find(ObjectId id) const
{
    const auto found = _objects.find(id);
    return found != _objects.end() ? found->second.Get() : nullptr;
}

std::vector<NetObject*> Replicator::Objects() const
{
    std::vector<NetObject*> objects;
    objects.reserve(_spawnOrder.size());
    for (const ObjectId id : _spawnOrder) {
        if (NetObject* object = Find(id))
            objects.push_back(object);
    }
    return objects;
}

NetObject* Replicator::Spawn(std::string_view path, const SpawnOptions& options, const Callback<NetObject&>& initialise)
{
    const TemplateId templateId = NetTemplates::IdOf(path);
    NetObject* object = Acquire(templateId, options.Position, options.Rotation);
    if (!object)
        Fatal("The template {} gave no NetObject", path);

    // The id is taken after the initialiser, which may spawn objects of its own.
    object->Attach(_runner, NoObject, _runner.LocalPlayer(), options.InputAuthority);
    // The object is not spawned yet, so what is written here becomes agreed at once and no change
    // message is sent for it.
    initialise(*object);
    // With the next serial at 5, an initialiser that spawns one child gives the child 5 and this
    // object 6. The child's spawn message also goes out first.
    object->_id = Relay::MakeObjectId(_runner.LocalPlayer(), _nextSerial++);

    SendInOrder(Relay::Spawn{.Object = object->Id(),
                             .Template = templateId,
                             .InputAuthority = options.InputAuthority,
                             .BelongsToSession = object->BelongsToSession(),
                             .Pose = ToGrid(WorldPose::Of(object->GetNode())),
                             .Words = object->SaveWords()});
    Register(*object);
    return object;
}

void Replicator::On(const Relay::Spawn& spawn)
{
    if (!_runner.IsInSession() || _objects.contains(spawn.Object))
        return;

    const WorldPose pose = FromGrid(spawn.Pose);
    NetObject* object = Acquire(spawn.Template, pose.Position, pose.Rotation);
    // The words carry no names, so a differing count means they cannot be matched to the
    // properties of the local template.
    if (!object || object->_wordCount != spawn.Words.size()) {
        Log::Warning("Player {} spawned an object that this device does not know", spawn.Authority);
        if (object)
            Release(*object);
        return;
    }

    object->Attach(_runner, spawn.Object, spawn.Authority, spawn.InputAuthority);
    // Loaded before Register, so the values are in place when the object counts as spawned and is
    // announced.
    object->LoadWords(spawn.Words);
    Register(*object);
}

void Replicator::Despawn(NetObject& object)
{
    // Sent while the id is still registered: SendLatest skips ids it cannot find, so after Remove
    // the last continuous values would be lost.
    SendInOrder(Relay::Despawn{object.Id()});
    Remove(object);
}

void Replicator::On(const Relay::Despawn& despawn)
{
    if (NetObject* object = Find(despawn.Object))
        Remove(*object);
}

void Replicator::On(const Relay::Handover& handover)
{
    if (NetObject* object = Find(handover.Object))
        object->PassTo(handover.Authority, handover.InputAuthority);
}

void Replicator::OnWritten(NetObject& object, ReplicatedBase& property)
{
    const PropertyOfObject written{object.Id(), &property};
    // Without authority the new value can be read here until PutBackForeignWrites runs, but it is
    // neither sent nor reported to the change handler.
    if (!object.HasStateAuthority()) {
        _foreignWrites.push_back(written);
        return;
    }

    property._agreed = property._words;
    // The flag keeps a continuous property in the list once. Writing 1, 2 and 3 between two sends
    // puts only 3 on the wire, while any other property sends all three.
    if (!property._traits.IsContinuous)
        SendInOrder(Relay::Change{object.Id(), property._firstWord, property._words});
    else if (!std::exchange(property._isUnsent, true))
        _unsent.push_back(written);

    if (property._traits.OnChanged) {
        // The words are captured by value, so writing 5 and then 7 gives two callbacks, with 5 and
        // with 7. The object may be gone by then, hence the lookup.
        _runner.Defer([this, written, words = property._words] {
            if (Find(written.Object))
                written.Property->_traits.OnChanged(words);
        });
    }
}

void Replicator::On(const Relay::Change& change)
{
    const NetObject* object = Find(change.Object);
    ReplicatedBase* property = object ? object->PropertyAt(change.FirstWord) : nullptr;
    if (property && property->Accept(change.Words) && property->_traits.OnChanged) {
        // Only properties with a handler are recorded, so repeated changes to the others are not
        // held back.
        _reportedThisFrame.push_back({change.Object, property});
        property->_traits.OnChanged(change.Words);
    }
}

bool Replicator::ShouldWaitAFrame(const Relay::Message& message) const
{
    // Messages other than changes never wait. If 80 and then 60 arrive for a watched property in
    // one frame, 80 is applied and 60 waits for the next.
    const auto* change = std::get_if<Relay::Change>(&message);
    const NetObject* object = change ? Find(change->Object) : nullptr;
    return object && std::ranges::count(_reportedThisFrame,
                                        PropertyOfObject{change->Object, object->PropertyAt(change->FirstWord)}) > 0;
}

void Replicator::MakeCall(NetObject& object, RemoteCallBase& call, Relay::Bytes arguments)
{
    // The Announce that Register deferred may not have run yet, and the object must be announced
    // before a call runs on it.
    object.Announce();
    if (!object.IsSpawned() || !MayCall(object, call, _runner.LocalPlayer()))
        return;

    // Bound before the arguments are moved into the message. Without a body nothing is sent, so a
    // call dropped here does not run elsewhere either.
    const Action body = arguments.size() <= Relay::MaxArgumentBytes ? call.Bind(arguments) : nullptr;
    if (!body) {
        Log::Warning("Call {} of {} was dropped: an argument is out of range", call._index, object.GetNode().Name());
        return;
    }
    // Sent first, so that the calls its body makes follow it on the other devices too.
    SendInOrder(Relay::Call{.Object = object.Id(), .Index = call._index, .Arguments = std::move(arguments)});
    RunAs(_runner.LocalPlayer(), body);
}

void Replicator::On(const Relay::Call& call)
{
    const NetObject* object = Find(call.Object);
    if (!object || call.Index >= object->_calls.size())
        return;
    const RemoteCallBase& target = *object->_calls[call.Index];
    // The same rule as in MakeCall, but applied to the sender instead of the local player.
    if (!MayCall(*object, target, call.Sender))
        return;
    if (const Action body = target.Bind(call.Arguments))
        RunAs(call.Sender, body);
}

bool Replicator::MayCall(const NetObject& object, const RemoteCallBase& call, PlayerId caller) const
{
    switch (call._allowed) {
    case eCaller::Authority: return caller == object.StateAuthority();
    case eCaller::Host: return caller == _runner.Host();
    default: return true;
    }
}

void Replicator::RunAs(PlayerId caller, const Action& body)
{
    // Calls can nest. If the body of a call from player 2 makes a call on player 1's device,
    // Caller reads 2, then 1, then 2 again, and NoPlayer once the outermost body returns.
    const PlayerId outer = std::exchange(_caller, caller);
    body();
    _caller = outer;
}

void Replicator::SendMotion(const Relay::Message& motion)
{
    // Motion on other channels is only of use to other players, so it is skipped while this device
    // is alone. Reliable motion goes to the relay regardless.
    if (Relay::ChannelOf(motion) == Relay::eChannel::Reliable || _runner.Players().size() > 1)
        _connection.Send(motion);
}

void Replicator::On(const Relay::Move& move)
{
    if (NetTransform* transform = FindProxyTransform(move.Object))
        transform->On(move);
}

void Replicator::On(const Relay::Place& place)
{
    if (NetTransform* transform = FindProxyTransform(place.Object))
        transform->On(place);
}

// Null for objects this device has authority over, so motion that arrives for them is dropped and
// cannot move them.
NetTransform* Replicator::FindProxyTransform(ObjectId id) const
{
    const NetObject* object = Find(id);
    return object && !object->HasStateAuthority() ? object->_transform : nullptr;
}

// Whatever was written before a message arrives before it.
void Replicator::SendInOrder(const Relay::Message& message)
{
    SendLatest();
    _connection.Send(message);
}

void Replicator::SendLatest()
{
    for (const auto& [id, property] : _unsent) {
        // Once the id finds nothing, the property pointer may dangle, so the entry is skipped
        // without touching it.
        if (Find(id)) {
            property->_isUnsent = false;
            _connection.Send(Relay::Change{id, property->_firstWord, property->_words});
        }
    }
    _unsent.clear();
}

void Replicator::PutBackForeignWrites()
{
    for (const auto& [id, property] : _foreignWrites) {
        // Returns to the agreed words as they are now, including a change accepted from the
        // authority after the write. A property listed twice is simply restored twice.
        if (Find(id))
            property->PutBack();
    }
    _foreignWrites.clear();
}

NetObjectProvider* Replicator::Provider() const { return _runner.GetNode().Find<NetObjectProvider>(); }

NetObject* Replicator::Acquire(TemplateId id, std::optional<Vec3> position, std::optional<Quat> rotation)
{
    const std::shared_ptr<Template> source = NetTemplates::Find(id);
    if (!source)
        return nullptr;

    // When there is a provider its answer is final: a null instance makes the spawn fail and does
    // not fall back to the template.
    if (NetObjectProvider* provider = Provider()) {
        NetObject* object = provider->AcquireInstance(_runner, id);
        // The pose is set in full, so a missing position becomes the origin and a missing rotation
        // NoRotation.
        if (object)
            object->GetNode().SetPose(position.value_or(Vec3(0)), rotation.value_or(NoRotation));
        return object;
    }

    Node& node = source->Instantiate({.Parent = &_runner.GetNode(), .Position = position, .Rotation = rotation});
    NetObject* object = node.Find<NetObject>();
    // A template without a NetObject cannot be tracked, so its node is removed again and the
    // caller gets null.
    if (!object)
        node.Destroy();
    return object;
}

void Replicator::Release(NetObject& object)
{
    if (NetObjectProvider* provider = Provider())
        provider->ReleaseInstance(_runner, object, false);
    else
        object.GetNode().Destroy();
}

void Replicator::Register(NetObject& object)
{
    object._isSpawned = true;
    _objects.emplace(object.Id(), object);
    _spawnOrder.push_back(object.Id());
    if (object._transform)
        object._transform->Restart();

    // Deferred so that the spawning call can return first. The object is looked up by id because
    // it may be despawned before its turn.
    _runner.Defer([this, id = object.Id()] {
        if (NetObject* spawned = Find(id))
            spawned->Announce();
    });
}

void Replicator::Remove(NetObject& object)
{
    object._isSpawned = false;
    _objects.erase(object.Id());
    std::erase(_spawnOrder, object.Id());

    // The id stops resolving at once, but the object itself lives until the queue runs, so callers
    // and loops still holding a pointer can finish. It is tested again after Detach, which may
    // have ended it.
    _runner.Defer([this, gone = Ref(&object)] {
        if (gone)
            gone->Detach();
        if (gone)
            Release(*gone);
    });
}

// A node that was destroyed rather than despawned must not live on elsewhere. The relay heeds only its authority.
void Replicator::ForgetDestroyed()
{
    std::erase_if(_spawnOrder, [this](ObjectId id) {
        if (Find(id))
            return false;
        // Remove never ran for such an object, so its map entry is erased here as well. Sending
        // does not touch the spawn order that is being filtered.
        SendInOrder(Relay::Despawn{id});
        _objects.erase(id);
        return true;
    });
}

} // namespace Velk::Online
