#pragma once

#include "core/Subscriptions.h"
#include "engine/scene/Node.h"

#include <map>

namespace Velk::Mobile {

class NetworkCharacter;
struct HitPlayerMsg;

// How far edge markers stand in from the screen's sides and from its top and bottom, in canvas units.
inline constexpr Vec2 EdgeMarkerInset{32, 43};

// Tells the battle screen where to mark what is off screen: team-mates, the centre of the map, and fights.
class BattleInfoAdmin final : public Component {
public:
    void Enter();
    void Exit();

    // The marker's place at the edge, in canvas units from the centre; nothing for a point that is on screen.
    std::optional<Vec2> IsShowBattleAlert(Vec3 worldPosition) const;

    bool isActiveCenterAlert = false;

private:
    // A leaver's character goes back to its pool, so what its marker is known by is kept beside it.
    struct TeamMate {
        Ref<NetworkCharacter> Character;
        int PlayerID;
    };

    void OnFrame() override;
    void OnHitPlayer(const HitPlayerMsg& msg);
    void MarkTeamMates();
    void AgeFights();

    float _imgOffsetX = EdgeMarkerInset.x;
    float _imgOffsetY = EdgeMarkerInset.y;
    std::map<std::string, float> _eachFightCharacterIDs;
    std::vector<TeamMate> _teamCharacterList;
    Subscriptions _subscriptions;
    bool _isEnter = false;
};

} // namespace Velk::Mobile
