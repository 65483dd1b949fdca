#pragma once

#include "base/Strings.h"
#include "engine/scene/Bound.h"
#include "engine/ui/Image.h"
#include "match/Messages.h"

#include <span>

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

// A piece of a battle screen that edge markers keep off while it shows. One that slides across the screen, as a
// banner does, takes its whole band from side to side while it shows, so that markers move once and not with it.
class HudPiece final : public Component {
public:
    bool IsSliding() const { return _slides; }
    // Those of a screen, hidden ones too.
    static std::vector<Widget*> AllOf(Node& screen);

private:
    void Configure(Fields& fields) override;

    bool _slides = false;
};

// Moves an edge marker there, from the screen's centre, and turns its part named "arrow" that way. Along the edge it
// gives way to the screen's pieces, and unless they may pile up, to the markers shown before it, to the nearest free
// place.
enum class eMarkers { Apart, Piled };
void PlaceMarker(Node& marker, Vec2 position, eMarkers others = eMarkers::Apart);

// Of the rectangle round the origin with corners at -reach and reach, the point of its edge nearest to the point along
// the edge that lies in none of the covered rectangles. A point off the edge, or one that is free, stays; so does any
// point when all of the edge is covered.
Vec2 ClearOfPieces(Vec2 point, Vec2 reach, std::span<const Rect> covered);

} // namespace Velk::Mobile
