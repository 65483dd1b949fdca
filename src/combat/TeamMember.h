#pragma once

#include "core/Namespaces.h"
#include "data/Enums.h"

#include <optional>
#include <string>

// Implemented by whatever can be shown on the curtain as a member of the player's team.
class TeamMember {
public:
    struct Card {
        std::string PlayerName;
        eCharacterID CharacterID;
    };

    // Nothing for one who is not on the local player's team.
    virtual std::optional<Card> TeamCard() const = 0;

protected:
    ~TeamMember() = default;
};
