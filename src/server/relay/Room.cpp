/*
 * Runs one session: it seats players, judges what each sends and queues the outcome for the rest.
 * Handle gives a message to the Apply overload for its type, which checks the sender's rights,
 * updates the stored state and may stamp the message; Broadcast then encodes it into the outboxes
 * of the taken seats. Packets wait there until TakeOutbox swaps them out. Admit replays the stored
 * objects to a newcomer, so lasting changes to an object must be recorded before they are passed
 * on.
 */
#include "server/relay/Room.h"

#include <algorithm>

namespace Velk::Server {

using namespace Relay;

Room::Room(SessionInfo info) : _info(std::move(info)), _seats(static_cast<std::size_t>(_info.Size)) {}

bool Room::IsEmpty() const { return FirstSeat(true) == NoPlayer; }

bool Room::IsFull() const { return FirstSeat(false) == NoPlayer; }

// The snapshot goes into the newcomer's outbox while its seat still counts as free, so the list of
// players leaves it out. The closing broadcast then tells everyone, the newcomer included, that it
// has joined.
PlayerId Room::Admit()
{
    const PlayerId newcomer = FirstSeat(false);
    Outbox& outbox = SeatOf(newcomer).Outbox;
    // Leave does not reset NextSerial. A successor who is told 8 carries on from 8, so its ids
    // cannot collide with objects that the seat's last holder spawned.
    outbox.Add(Admitted{_info, newcomer, _host, SeatOf(newcomer).NextSerial});
    for (const Object* object : ObjectsInSpawnOrder())
        outbox.Add(object->State);
    for (PlayerId player = 0; player < _info.Size; ++player) {
        if (SeatOf(player).IsTaken)
            outbox.Add(PlayerJoined{player});
    }

    SeatOf(newcomer).IsTaken = true;
    Broadcast(PlayerJoined{newcomer});
    return newcomer;
}

void Room::Leave(PlayerId leaver)
{
    // Freed first, so that neither the search for an heir nor the broadcasts below can pick the
    // leaver.
    SeatOf(leaver).IsTaken = false;
    SeatOf(leaver).Outbox = {};
    SeatOf(leaver).ObjectCount = 0;
    const PlayerId heir = FirstSeat(true);
    if (heir == NoPlayer)
        return;

    for (Object* object : ObjectsInSpawnOrder()) {
        Spawn& state = object->State;
        // Copied because the erase below destroys what `state` refers to. The list points into a
        // std::map, so its other entries stay valid.
        const ObjectId id = state.Object;
        if (state.Authority != leaver)
            continue;
        if (!state.BelongsToSession) {
            Broadcast(Despawn{id});
            _objects.erase(id);
            continue;
        }
        state.Authority = heir;
        if (state.InputAuthority == leaver)
            state.InputAuthority = heir;
        Broadcast(Handover{id, state.Authority, state.InputAuthority});
    }

    if (_host == leaver)
        _host = heir;
    Broadcast(PlayerLeft{leaver, _host});
}

bool Room::Handle(PlayerId sender, Message& message)
{
    const eVerdict verdict = std::visit([&](auto& content) { return Apply(sender, content); }, message);
    if (verdict == eVerdict::PassOn)
        Broadcast(message, sender);
    return verdict != eVerdict::Violation;
}

Room::eVerdict Room::Apply(PlayerId sender, SetFlags& flags)
{
    if (sender != _host)
        return eVerdict::Ignore;
    _info.IsOpen = flags.IsOpen;
    _info.IsVisible = flags.IsVisible;
    return eVerdict::PassOn;
}

Room::eVerdict Room::Apply(PlayerId sender, Spawn& spawn)
{
    Seat& seat = SeatOf(sender);
    // The serial must be exactly the next one: after 1 comes 2, and a repeated or skipped serial
    // breaks the protocol.
    if (SpawnerOf(spawn.Object) != sender || SerialOf(spawn.Object) != seat.NextSerial ||
        seat.ObjectCount >= MaxObjectsPerPlayer)
        return eVerdict::Violation;

    ++seat.NextSerial;
    ++seat.ObjectCount;
    spawn.Authority = sender;
    _objects.emplace(spawn.Object, Object{spawn, _spawnCount++});
    return eVerdict::PassOn;
}

Room::eVerdict Room::Apply(PlayerId sender, Despawn& despawn)
{
    if (!FindOwned(sender, despawn.Object))
        return eVerdict::Ignore;
    _objects.erase(despawn.Object);
    // An object that was handed over was not counted for its new owner, so the count is kept from
    // going below zero.
    SeatOf(sender).ObjectCount = std::max(0, SeatOf(sender).ObjectCount - 1);
    return eVerdict::PassOn;
}

Room::eVerdict Room::Apply(PlayerId sender, Change& change)
{
    Spawn* state = FindOwned(sender, change.Object);
    if (!state)
        return eVerdict::Ignore;
    // The spawn fixes how many words an object has. With 8 words, a change of 3 from word 5 fits,
    // and one from word 6 is a violation.
    if (change.FirstWord + change.Words.size() > state->Words.size())
        return eVerdict::Violation;
    std::ranges::copy(change.Words, state->Words.begin() + change.FirstWord);
    return eVerdict::PassOn;
}

// An honest call can cross its object's despawn on the way.
Room::eVerdict Room::Apply(PlayerId sender, Call& call)
{
    call.Sender = sender;
    return _objects.contains(call.Object) ? eVerdict::PassOn : eVerdict::Ignore;
}

Room::eVerdict Room::Apply(PlayerId sender, Move& move)
{
    // Not kept: it may be older than a `Place` that overtook it, and a newcomer soon hears the next one.
    return FindOwned(sender, move.Object) ? eVerdict::PassOn : eVerdict::Ignore;
}

Room::eVerdict Room::Apply(PlayerId sender, Place& place)
{
    Spawn* state = FindOwned(sender, place.Object);
    if (!state)
        return eVerdict::Ignore;
    state->Pose = place.Pose;
    return eVerdict::PassOn;
}

PlayerId Room::FirstSeat(bool isTaken) const
{
    const auto seat = std::ranges::find(_seats, isTaken, &Seat::IsTaken);
    return seat != _seats.end() ? static_cast<PlayerId>(seat - _seats.begin()) : NoPlayer;
}

Spawn* Room::FindOwned(PlayerId owner, ObjectId id)
{
    const auto found = _objects.find(id);
    return found != _objects.end() && found->second.State.Authority == owner ? &found->second.State : nullptr;
}

std::vector<Room::Object*> Room::ObjectsInSpawnOrder()
{
    std::vector<Object*> objects;
    objects.reserve(_objects.size());
    for (auto& [id, object] : _objects)
        objects.push_back(&object);
    std::ranges::sort(objects, {}, &Object::Order);
    return objects;
}

void Room::Broadcast(const Message& message, PlayerId except)
{
    _encoded.clear();
    for (PlayerId player = 0; player < _info.Size; ++player) {
        if (player == except || !SeatOf(player).IsTaken)
            continue;
        // Encoded for the first recipient and reused for the others; with nobody to hear it,
        // nothing is encoded.
        if (_encoded.empty())
            Encode(message, _encoded);
        SeatOf(player).Outbox.AddEncoded(ChannelOf(message), _encoded);
    }
}

} // namespace Velk::Server
