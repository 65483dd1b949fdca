/*
 * Declares a box for one team member and the curtain's content, which shows or hides a panel of
 * such boxes.
 */
#pragma once

#include "combat/TeamMember.h"
#include "core/Namespaces.h"
#include "data/Enums.h"
#include "engine/scene/Bound.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class TeamInfoBox final : public Component {
public:
    void Enter(std::string_view playerName, eCharacterID characterID);
    void Exit() { GetNode().SetActive(false); }

private:
    Bound<Text> _playerNameTxt{this, "_playerNameTxt"};
    Bound<Image> _characterIcon{this, "_characterIcon"};
};

// What the curtain shows: its picture alone or, before a team match, the player's team.
class FadeImg final : public Component {
public:
    void EnterDefault() { _teamPanel->SetActive(false); }
    void EnterTeamMode();
    // The panel's active state is itself the record of the mode, so no separate flag has to be
    // kept in step.
    bool IsTeamMode() const { return _teamPanel->IsActive(); }

private:
    Bound<Node> _teamPanel{this, "_teamPanel"};
    BoundList<TeamInfoBox> _arrTeamInfoBox{this};
};
