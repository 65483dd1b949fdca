#pragma once

#include "protocol/relay/Link.h"
#include "protocol/relay/SessionInfo.h"

namespace Velk::Protocol::Relay {

constexpr std::uint32_t Version = 1;
constexpr int SilenceLimitSeconds = 10;

constexpr std::size_t MaxNameBytes = 64;
constexpr std::size_t MaxTicketBytes = 512;
constexpr std::size_t MaxProperties = 8;
constexpr std::size_t MaxObjectWords = 256;
constexpr std::size_t MaxArgumentBytes = 16 * 1024;
constexpr std::size_t MaxListedSessions = 64;

// A sender starts a new packet once the current one is full; the largest message still fits behind that.
constexpr std::size_t FullPacketBytes = 1100;
constexpr std::size_t MaxPacketBytes = 128 * 1024;

// A position in centimetres, or a velocity in centimetres a second.
struct GridVector {
    std::int32_t X = 0, Y = 0, Z = 0;

    bool operator==(const GridVector&) const = default;
    static auto Members(auto& m) { return std::tie(m.X, m.Y, m.Z); }
};

struct GridPose {
    GridVector Position;
    // Yaw, pitch and roll from the lowest bits up: whatever stands upright needs two bytes.
    std::uint64_t Rotation = 0;

    bool operator==(const GridPose&) const = default;
    static auto Members(auto& m) { return std::tie(m.Position, m.Rotation); }
};

// From a device to the relay.

struct Hello {
    std::uint32_t Version = Relay::Version;
    std::string Ticket;
    std::string Region;

    static auto Members(auto& m) { return std::tie(m.Version, m.Ticket, m.Region); }
};

struct EnterLobby {
    static auto Members(auto&) { return std::tie(); }
};

struct CreateSession {
    SessionInfo Session;

    static auto Members(auto& m) { return std::tie(m.Session); }
};

struct JoinSession {
    std::string Name;

    static auto Members(auto& m) { return std::tie(m.Name); }
};

// From the relay to a device.

enum class eRefusal : std::uint8_t {
    WrongVersion,
    BadTicket,
    NameTaken,
    NoSuchSession,
    SessionClosed,
    SessionFull,
    // The relay has as many devices as it takes.
    RelayFull,
    Last = RelayFull
};

struct Refused {
    eRefusal Reason{};

    static auto Members(auto& m) { return std::tie(m.Reason); }
};

struct SessionList {
    std::vector<SessionInfo> Sessions;

    static auto Members(auto& m) { return std::tie(m.Sessions); }
};

// Followed by the session's objects, then by a `PlayerJoined` for each player, the newcomer last.
struct Admitted {
    SessionInfo Session;
    PlayerId Player = 0;
    PlayerId Host = 0;
    // Objects of an earlier player with the same id may still be around.
    std::uint32_t FirstSerial = 1;

    static auto Members(auto& m) { return std::tie(m.Session, m.Player, m.Host, m.FirstSerial); }
};

struct PlayerJoined {
    PlayerId Player = 0;

    static auto Members(auto& m) { return std::tie(m.Player); }
};

struct PlayerLeft {
    PlayerId Player = 0;
    PlayerId Host = 0;

    static auto Members(auto& m) { return std::tie(m.Player, m.Host); }
};

struct Handover {
    ObjectId Object = NoObject;
    PlayerId Authority = 0;
    PlayerId InputAuthority = NoPlayer;

    static auto Members(auto& m) { return std::tie(m.Object, m.Authority, m.InputAuthority); }
};

// From a device through the relay to the others in its session.

struct SetFlags {
    bool IsOpen = true;
    bool IsVisible = true;

    static auto Members(auto& m) { return std::tie(m.IsOpen, m.IsVisible); }
};

struct Spawn {
    ObjectId Object = NoObject;
    TemplateId Template = 0;
    // Stamped by the relay.
    PlayerId Authority = 0;
    PlayerId InputAuthority = NoPlayer;
    bool BelongsToSession = false;
    GridPose Pose;
    std::vector<Word> Words;

    static auto Members(auto& m)
    {
        return std::tie(m.Object, m.Template, m.Authority, m.InputAuthority, m.BelongsToSession, m.Pose, m.Words);
    }
};

struct Despawn {
    ObjectId Object = NoObject;

    static auto Members(auto& m) { return std::tie(m.Object); }
};

// One property's new value.
struct Change {
    ObjectId Object = NoObject;
    std::uint16_t FirstWord = 0;
    std::vector<Word> Words;

    static auto Members(auto& m) { return std::tie(m.Object, m.FirstWord, m.Words); }
};

struct Call {
    ObjectId Object = NoObject;
    std::uint8_t Index = 0;
    // Stamped by the relay.
    PlayerId Sender = 0;
    Bytes Arguments;

    static auto Members(auto& m) { return std::tie(m.Object, m.Index, m.Sender, m.Arguments); }
};

// Where a moving object was at a tick of its authority. The only message of the motion channel.
struct Move {
    ObjectId Object = NoObject;
    std::uint32_t Tick = 0;
    GridPose Pose;

    static auto Members(auto& m) { return std::tie(m.Object, m.Tick, m.Pose); }
};

// A pose that must not be lost: where an object came to rest, was teleported to, or set off on a straight course.
struct Place {
    ObjectId Object = NoObject;
    std::uint32_t Tick = 0;
    GridPose Pose;
    GridVector Velocity;
    bool IsTeleport = false;

    static auto Members(auto& m) { return std::tie(m.Object, m.Tick, m.Pose, m.Velocity, m.IsTeleport); }
};

// A packet is a run of messages, each led by its place in this list. `Hello` and `Refused` keep theirs in every
// version, so that an old device is told why it is turned away.
using Message = std::variant<Hello, Refused, EnterLobby, CreateSession, JoinSession, SessionList, Admitted,
                             PlayerJoined, PlayerLeft, Handover, SetFlags, Spawn, Despawn, Change, Call, Move, Place>;

eChannel ChannelOf(const Message& message);
void Encode(const Message& message, Bytes& packet);

// Nothing when any part of the packet is malformed or beyond the limits above.
std::optional<std::vector<Message>> Decode(ByteView packet);

} // namespace Velk::Protocol::Relay
