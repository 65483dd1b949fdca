#include "match/screens/BattleAlerts.h"

#include "combat/CharacterState.h"
#include "match/screens/Pictures.h"

namespace Velk::Mobile {

VELK_COMPONENT(GameMarker);
VELK_COMPONENT(BattleAlerts);

void PlaceMarker(Node& marker, Vec2 position)
{
    marker.SetLocalPosition({position, 0});
    const float degrees = glm::degrees(std::atan2(position.y, position.x));
    marker.FindNode("arrow")->SetLocalRotation(AroundAxis(Axis::Forward, degrees));
}

void GameMarker::Enter(eCharacterID characterID, eCharacterState state, Vec2 position)
{
    const Vec2 characterIconSize{82.5f, 70};
    const Vec2 characterIconOffset{0, -7.5f};
    const Vec2 stateIconSize{38};

    const std::string_view stateIcon = state == eCharacterState::Attack ? "Img_Button_BattleStart_icon"
                                       : state == eCharacterState::Die  ? "Img_Icon_Kill_03"
                                                                        : "";
    const bool showsHero = stateIcon.empty();
    _stateIcon->SetSprite(showsHero ? Pictures::Hero(characterID) : Pictures::Named(stateIcon));
    _stateIcon->GetWidget().SetSize(showsHero ? characterIconSize : stateIconSize);
    _stateIcon->GetWidget().SetOffset(showsHero ? characterIconOffset : Vec2(0));
    PlaceMarker(GetNode(), position);
    SetActive(true);
}

void BattleAlerts::OnUpdateHitPlayerPos(const UpdateHitPlayerPosMsg& msg)
{
    if (!msg.IsActive) {
        if (const auto used = _usingBattleAlerts.extract(msg.Key))
            used.mapped()->SetActive(false);
        return;
    }
    Node*& pointer = _usingBattleAlerts[msg.Key];
    if (!pointer)
        pointer = &GetBattleAlert();
    PlaceMarker(*pointer, msg.ScreenPos);
    pointer->SetActive(true);
}

void BattleAlerts::OnUpdateMapCenterPos(const UpdateMapCenterPosMsg& msg)
{
    PlaceMarker(*_centerAlert, msg.ScreenPos);
    _centerAlert->SetActive(msg.IsActive);
}

void BattleAlerts::OnUpdateTeamCharacter(const UpdateTeamCharacterMsg& msg)
{
    GameMarker*& marker = _teamMarker[msg.PlayerID];
    if (!marker)
        marker = &_markerTemplate->Clone().Get<GameMarker>();
    if (msg.IsAlive)
        marker->Enter(msg.CharacterID, msg.State, msg.ScreenPos);
    else
        marker->SetActive(false);
}

Node& BattleAlerts::GetBattleAlert()
{
    const auto hidden = std::ranges::find(_battleAlertPool, false, &Node::IsActive);
    return hidden != _battleAlertPool.end() ? **hidden : *_battleAlertPool.emplace_back(&_battleAlert->Clone());
}

} // namespace Velk::Mobile
