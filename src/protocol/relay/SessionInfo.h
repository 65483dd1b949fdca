#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <variant>

namespace Velk::Protocol::Relay {

// Players are numbered from 0 and stay below the size of their session.
using PlayerId = int;
constexpr PlayerId NoPlayer = -1;
constexpr int MaxSessionSize = 16;

// An object's id is made of its spawner's id and a serial number, so devices name objects without asking the relay.
using ObjectId = std::uint32_t;
constexpr ObjectId NoObject = 0;

constexpr ObjectId MakeObjectId(PlayerId spawner, std::uint32_t serial)
{
    return serial * MaxSessionSize + static_cast<ObjectId>(spawner);
}

constexpr PlayerId SpawnerOf(ObjectId object) { return static_cast<PlayerId>(object % MaxSessionSize); }
constexpr std::uint32_t SerialOf(ObjectId object) { return object / MaxSessionSize; }

using TemplateId = std::uint32_t;
using Word = std::int32_t;

using SessionProperty = std::variant<int, std::string>;

// What the lobby and the players know about a session.
struct SessionInfo {
    std::string Name;
    int Size = 0;
    bool IsOpen = true;
    bool IsVisible = true;
    std::map<std::string, SessionProperty, std::less<>> Properties;

    // Nothing when the property is missing or of the other type: its creator may be any peer.
    template <class T>
    std::optional<T> Property(std::string_view key) const
    {
        const auto found = Properties.find(key);
        const T* value = found != Properties.end() ? std::get_if<T>(&found->second) : nullptr;
        return value ? std::optional(*value) : std::nullopt;
    }

    static auto Members(auto& m) { return std::tie(m.Name, m.Size, m.IsOpen, m.IsVisible, m.Properties); }
};

} // namespace Velk::Protocol::Relay
