#pragma once

#include "base/Strings.h"
#include "engine/scene/Bound.h"
#include "engine/ui/Image.h"
#include "match/Messages.h"

namespace Velk::Mobile {

// Shows a team-mate who is off the screen, and whether it fights or has fallen.
class GameMarker final : public WidgetPart {
public:
    void Enter(eCharacterID characterID, eCharacterState state, Vec2 position);

private:
    Bound<Image> _stateIcon{this, "_stateIcon"};
};

// The marks along the screen's edge for what lies beyond it: fights, the map's centre and team-mates.
class BattleAlerts final : public Component {
public:
    void OnUpdateHitPlayerPos(const UpdateHitPlayerPosMsg& msg);
    void OnUpdateMapCenterPos(const UpdateMapCenterPosMsg& msg);
    void OnUpdateTeamCharacter(const UpdateTeamCharacterMsg& msg);

private:
    Node& GetBattleAlert();

    Bound<Node> _centerAlert{this, "_centerAlert"};
    Bound<Node> _battleAlert{this, "_battleAlert"};
    Bound<Node> _markerTemplate{this, "_markerTemplate"};
    std::vector<Node*> _battleAlertPool;
    StringMap<Node*> _usingBattleAlerts;
    std::map<int, GameMarker*> _teamMarker;
};

// Moves an edge marker there, from the screen's centre, and turns its part named "arrow" outwards.
void PlaceMarker(Node& marker, Vec2 position);

} // namespace Velk::Mobile
