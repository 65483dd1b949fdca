/*
 * Lets devices in up to a limit and seats them in rooms, each in a booth with its own lock. A
 * device passes `Enter`, gets a seat from `Create` or `Join`, exchanges messages through `Handle`
 * and the outbox calls, and gives everything back with `Leave` and `Exit`. Seating takes the
 * hall's lock and then the booth's, while ordinary traffic takes the booth's alone, so busy rooms
 * do not hold each other up. A counter per region tells callers when its lobby has changed.
 */
#include "server/relay/RelayHall.h"

#include "base/Strings.h"

namespace Velk::Server {

using Relay::eRefusal;

RelayHall::RelayHall(TicketCheck redeemTicket, std::size_t maxDevices)
    : _redeemTicket(std::move(redeemTicket)), _maxDevices(maxDevices)
{}

// A full relay turns a device away before its ticket is spent, so that the next try needs no new one.
std::optional<eRefusal> RelayHall::Enter(const Relay::Hello& hello, std::string_view from)
{
    if (hello.Version != Relay::Version)
        return eRefusal::WrongVersion;
    // Takes a place first and looks afterwards, so two threads cannot both get the last one. With
    // a limit of 4096, the device that finds 4095 inside enters, and one that finds 4096 gives its
    // place back.
    if (_deviceCount.fetch_add(1) >= _maxDevices) {
        --_deviceCount;
        _turnedAway.Warning("Relay: turned away the device at {}, because it holds {}, the most it takes", from,
                            Counted(static_cast<std::int64_t>(_maxDevices), "device", "devices"));
        return eRefusal::RelayFull;
    }

    // Ticket checks run one at a time, so a check that keeps state needs no lock of its own. A
    // refusal returns the place here, so the caller must not call `Exit` for it.
    const std::scoped_lock lock(_doorMutex);
    if (const Status admitted = _redeemTicket(hello.Ticket, hello.Region); !admitted) {
        --_deviceCount;
        _refusedTickets.Warning("Relay: refused the ticket of the device at {} for the region {:?}: {}", from,
                                hello.Region, admitted.Reason());
        return eRefusal::BadTicket;
    }
    return std::nullopt;
}

void RelayHall::Exit() { --_deviceCount; }

RelayHall::Seating RelayHall::Create(const std::string& region, const Relay::SessionInfo& session)
{
    const std::scoped_lock lock(_mutex);
    // An existing booth is left untouched. The region is part of the key, so two regions may use
    // the same session name.
    const auto [booth, isNew] = _booths.try_emplace({region, session.Name}, session);
    if (!isNew)
        return eRefusal::NameTaken;
    return SeatIn(region, booth->second);
}

RelayHall::Seating RelayHall::Join(const std::string& region, const std::string& name)
{
    const std::scoped_lock lock(_mutex);
    const auto found = _booths.find({region, name});
    if (found == _booths.end())
        return eRefusal::NoSuchSession;

    // Read without the booth's lock: seating, leaving and changing flags also take the hall's
    // lock, which is held here.
    const Room& room = found->second._room;
    if (!room.Info().IsOpen)
        return eRefusal::SessionClosed;
    if (room.IsFull())
        return eRefusal::SessionFull;
    return SeatIn(region, found->second);
}

// The caller must hold the hall's lock, which guards the change counters. The pointer handed out
// stays good because a map does not move its entries.
RelayHall::Seating RelayHall::SeatIn(const std::string& region, Booth& booth)
{
    const std::scoped_lock lock(booth._mutex);
    NoteChange(region);
    return Seat{&booth, booth._room.Admit()};
}

void RelayHall::Leave(const std::string& region, const Seat& seat)
{
    const std::scoped_lock lock(_mutex);
    Booth& booth = *seat.InBooth;
    {
        // This lock ends with the inner block, because the erase below destroys the mutex.
        const std::scoped_lock boothLock(booth._mutex);
        booth._room.Leave(seat.Player);
        if (!booth._room.IsEmpty())
            return NoteChange(region);
    }
    _booths.erase({region, booth._room.Info().Name});
    NoteChange(region);
}

// The flags show in the lobby, so they change under the hall's lock too.
bool RelayHall::Handle(const std::string& region, const Seat& seat, Relay::Message& message)
{
    Booth& booth = *seat.InBooth;
    if (std::holds_alternative<Relay::SetFlags>(message)) {
        // Takes both locks together without risk of deadlock. The change is counted even if the
        // room then ignores the message, which costs no more than a needless listing.
        const std::scoped_lock lock(_mutex, booth._mutex);
        NoteChange(region);
        return booth._room.Handle(seat.Player, message);
    }
    const std::scoped_lock lock(booth._mutex);
    return booth._room.Handle(seat.Player, message);
}

void RelayHall::TakeOutbox(const Seat& seat, Relay::Outbox& into)
{
    const std::scoped_lock lock(seat.InBooth->_mutex);
    seat.InBooth->_room.TakeOutbox(seat.Player, into);
}

bool RelayHall::TryTakeOutbox(const Seat& seat, Relay::Outbox& into)
{
    const std::unique_lock lock(seat.InBooth->_mutex, std::try_to_lock);
    if (lock)
        seat.InBooth->_room.TakeOutbox(seat.Player, into);
    return lock.owns_lock();
}

std::uint64_t RelayHall::ChangesIn(const std::string& region) const
{
    const std::scoped_lock lock(_mutex);
    const auto found = _changes.find(region);
    return found != _changes.end() ? found->second : 0;
}

// Running matches far outnumber those that wait for players, so the open ones come first and are never cut off.
Relay::SessionList RelayHall::ListSessions(const std::string& region) const
{
    const std::scoped_lock lock(_mutex);
    Relay::SessionList list;
    for (const bool isOpen : {true, false}) {
        // Keys sort by region and then name, so the walk starts at the region's first session and
        // stops at the next region or when the list is full.
        for (auto entry = _booths.lower_bound({region, ""}); entry != _booths.end(); ++entry) {
            const auto& [key, booth] = *entry;
            if (key.first != region || list.Sessions.size() == Relay::MaxListedSessions)
                break;
            const Room& room = booth._room;
            if (room.Info().IsVisible && room.Info().IsOpen == isOpen && !room.IsFull())
                list.Sessions.push_back(room.Info());
        }
    }
    return list;
}

} // namespace Velk::Server
