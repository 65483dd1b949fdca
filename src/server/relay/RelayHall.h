#pragma once

#include "base/BoundedLog.h"
#include "server/relay/Room.h"
#include "server/relay/TicketCheck.h"

#include <atomic>
#include <mutex>
#include <variant>

namespace Velk::Server {

// What the threads of one relay share: the door, the count of devices inside, and the rooms of every region. Every
// operation may be called from any thread.
class RelayHall {
public:
    static constexpr std::size_t DefaultMaxDevices = 4096;

    // A room with its own lock, held for its traffic.
    class Booth {
    public:
        explicit Booth(Relay::SessionInfo info) : _room(std::move(info)) {}

    private:
        friend class RelayHall;

        std::mutex _mutex;
        Room _room;
    };

    struct Seat {
        Booth* InBooth = nullptr;
        Relay::PlayerId Player = Relay::NoPlayer;
    };
    using Seating = std::variant<Seat, Relay::eRefusal>;

    RelayHall(TicketCheck redeemTicket, std::size_t maxDevices = DefaultMaxDevices);

    // Nothing when the device is let in; it then counts against the limit until `Exit`. The address is for the log.
    std::optional<Relay::eRefusal> Enter(const Relay::Hello& hello, std::string_view from);
    void Exit();
    std::size_t DeviceCount() const { return _deviceCount; }

    Seating Create(const std::string& region, const Relay::SessionInfo& session);
    Seating Join(const std::string& region, const std::string& name);
    void Leave(const std::string& region, const Seat& seat);

    // Stamps the message and passes it on, unless the sender lacks the right. False if it breaks the protocol.
    bool Handle(const std::string& region, const Seat& seat, Relay::Message& message);
    // As `Room::TakeOutbox`. The one that tries gives up at once, with false, while another thread holds the room.
    void TakeOutbox(const Seat& seat, Relay::Outbox& into);
    bool TryTakeOutbox(const Seat& seat, Relay::Outbox& into);

    // Counts every change of what the lobby of a region shows, so that a listing is sent only when it is new.
    std::uint64_t ChangesIn(const std::string& region) const;
    Relay::SessionList ListSessions(const std::string& region) const;

private:
    // Region and session name.
    using RoomKey = std::pair<std::string, std::string>;

    Seating SeatIn(const std::string& region, Booth& booth);
    void NoteChange(const std::string& region) { ++_changes[region]; }

    TicketCheck _redeemTicket;
    std::mutex _doorMutex;
    Log::Bounded _refusedTickets;
    Log::Bounded _turnedAway;
    const std::size_t _maxDevices;
    std::atomic<std::size_t> _deviceCount = 0;

    // Held for who is in which room and for the rooms' names and flags, before any booth's lock.
    mutable std::mutex _mutex;
    std::map<RoomKey, Booth> _booths;
    std::map<std::string, std::uint64_t, std::less<>> _changes;
};

} // namespace Velk::Server
