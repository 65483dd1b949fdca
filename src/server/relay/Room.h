#pragma once

#include "protocol/relay/Outbox.h"

#include <utility>

namespace Velk::Server {

namespace Relay = Protocol::Relay;

// One session on the relay: its players, and the latest state of every object, kept for those who join later. It
// knows who owns what, and nothing of what the objects mean.
class Room {
public:
    static constexpr int MaxObjectsPerPlayer = 2048;

    explicit Room(Relay::SessionInfo info);

    const Relay::SessionInfo& Info() const { return _info; }
    bool IsEmpty() const;
    bool IsFull() const;

    // The room must not be full.
    Relay::PlayerId Admit();
    void Leave(Relay::PlayerId leaver);

    // Swaps what has gathered for a player since the last call with `into`, which must have been flushed: the two
    // outboxes' buffers then serve again, on whichever thread.
    void TakeOutbox(Relay::PlayerId player, Relay::Outbox& into) { std::swap(SeatOf(player).Outbox, into); }

    // Stamps the message and passes it on, unless the sender lacks the right. False if it breaks the protocol.
    bool Handle(Relay::PlayerId sender, Relay::Message& message);

private:
    enum class eVerdict { PassOn, Ignore, Violation };

    struct Seat {
        bool IsTaken = false;
        Relay::Outbox Outbox;
        std::uint32_t NextSerial = 1;
        int ObjectCount = 0;
    };

    struct Object {
        Relay::Spawn State;
        std::uint64_t Order = 0;
    };

    eVerdict Apply(Relay::PlayerId sender, Relay::SetFlags& flags);
    eVerdict Apply(Relay::PlayerId sender, Relay::Spawn& spawn);
    eVerdict Apply(Relay::PlayerId sender, Relay::Despawn& despawn);
    eVerdict Apply(Relay::PlayerId sender, Relay::Change& change);
    eVerdict Apply(Relay::PlayerId sender, Relay::Call& call);
    eVerdict Apply(Relay::PlayerId sender, Relay::Move& move);
    eVerdict Apply(Relay::PlayerId sender, Relay::Place& place);
    eVerdict Apply(Relay::PlayerId, auto&) { return eVerdict::Violation; }

    Seat& SeatOf(Relay::PlayerId player) { return _seats[static_cast<std::size_t>(player)]; }
    Relay::PlayerId FirstSeat(bool isTaken) const;
    Relay::Spawn* FindOwned(Relay::PlayerId owner, Relay::ObjectId id);
    std::vector<Object*> ObjectsInSpawnOrder();
    void Broadcast(const Relay::Message& message, Relay::PlayerId except = Relay::NoPlayer);

    Relay::SessionInfo _info;
    std::vector<Seat> _seats;
    Relay::PlayerId _host = 0;
    std::map<Relay::ObjectId, Object> _objects;
    std::uint64_t _spawnCount = 0;
    Relay::Bytes _encoded;
};

} // namespace Velk::Server
