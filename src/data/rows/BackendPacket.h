#pragma once

#include "base/Enum.h"
#include "data/rows/Rows.h"

#include <optional>

namespace Velk::Mobile {

VELK_ENUM(ePacketState, Success, Error);

// How a backend operation ended. Each operation's own packet adds its results.
struct BackendPacket {
    bool IsSuccess() const { return PacketState == ePacketState::Success; }

    ePacketState PacketState = ePacketState::Success;
    std::string StatusCode;
};

// A hero's row with the rows of what it wears.
struct CharacterPacket : BackendPacket {
    CharacterDB Character;
    std::optional<EquipItemDB> Weapon;
    std::optional<EquipItemDB> Helmet;
    std::optional<EquipItemDB> Body;
    std::optional<EquipItemDB> Shoes;
    std::optional<EquipItemDB> Gloves;
    std::optional<EquipItemDB> Ring;
    std::optional<EquipItemDB> Earring;
    std::optional<EquipItemDB> Necklace;
};

} // namespace Velk::Mobile
