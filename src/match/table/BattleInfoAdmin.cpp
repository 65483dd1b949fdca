/*
 * Projects world points onto the canvas and sends the messages that place or hide markers at its
 * edge. Enter collects the team-mates and subscribes to hits; before it, and again after Exit,
 * OnFrame does nothing. In between, each frame sends the state of the team-mates and of the map's
 * centre anew, while a fight is announced when it begins and withdrawn when its time runs out.
 * They all share IsShowBattleAlert, whose empty answer means that no marker is wanted.
 */
#include "match/table/BattleInfoAdmin.h"

#include "base/Format.h"
#include "combat/Messages.h"
#include "combat/NetworkCharacter.h"
#include "core/registries/UIManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Widget.h"
#include "match/Messages.h"
#include "match/session/NimbraLauncher.h"

namespace Velk::Mobile {

VELK_COMPONENT(BattleInfoAdmin);

void BattleInfoAdmin::Enter()
{
    for (NetworkCharacter* character : NimbraLauncher::Runner()->FindAll<NetworkCharacter>())
        if (character->IsSameTeam && !character->IsMine())
            _teamCharacterList.push_back({character, character->PlayerID});
    _subscriptions.Add(this, &BattleInfoAdmin::OnHitPlayer);
    _isEnter = true;
}

void BattleInfoAdmin::Exit()
{
    _subscriptions.Clear();
    _teamCharacterList.clear();
    _eachFightCharacterIDs.clear();
    _isEnter = false;
}

std::optional<Vec2> BattleInfoAdmin::IsShowBattleAlert(Vec3 worldPosition) const
{
    const Vec2 half = UIManager::UIRootRect().Size() / 2.0f;
    // Viewport 0 to 1 becomes -half to +half. With a half of 640 by 360, a viewport point of
    // (0.75, 0.5) lands at (320, 0).
    const Vec2 point = (Vec2(Camera::Main()->WorldToViewport(worldPosition)) * 2.0f - 1.0f) * half;
    const float top = half.y - _imgOffsetY;
    const bool isBeside = std::abs(point.x) > half.x;
    if (!isBeside && std::abs(point.y) <= top)
        return std::nullopt;
    // With that half and insets of 32 and 43, a point at (900, 100) is marked at (608, 100), and
    // one at (100, -500) at (100, -317). copysign keeps the side that the point left by.
    return Vec2(isBeside ? std::copysign(half.x - _imgOffsetX, point.x) : point.x, std::clamp(point.y, -top, top));
}

void BattleInfoAdmin::OnFrame()
{
    if (!_isEnter)
        return;
    MarkTeamMates();
    const std::optional<Vec2> center = IsShowBattleAlert(Vec3(0));
    isActiveCenterAlert = center.has_value();
    Message::Send(UpdateMapCenterPosMsg{.IsActive = isActiveCenterAlert, .ScreenPos = center.value_or(Vec2(0))});
    AgeFights();
}

void BattleInfoAdmin::OnHitPlayer(const HitPlayerMsg& msg)
{
    constexpr float AlertSeconds = 0.2f;
    // Ordering the two ids gives a pair one key whoever strikes: 7 hitting 3 and 3 hitting 7 are
    // both "3_7".
    const auto [first, second] = std::minmax(msg.HitPlayerID, msg.AtkPlayerID);
    const auto [fight, isNew] = _eachFightCharacterIDs.insert_or_assign(Format("{0}_{1}", first, second), AlertSeconds);
    // A further hit only renews the time of a known fight. The marker is therefore decided by the
    // first hit, and stays where that hit put it.
    if (const std::optional<Vec2> marker = isNew ? IsShowBattleAlert(msg.HitPlayerPos) : std::nullopt)
        Message::Send(UpdateHitPlayerPosMsg{.Key = fight->first, .IsActive = true, .ScreenPos = *marker});
}

void BattleInfoAdmin::MarkTeamMates()
{
    for (const auto& [character, playerID] : _teamCharacterList) {
        if (!character || !character->IsSpawned()) {
            Message::Send(UpdateTeamCharacterMsg{.PlayerID = playerID, .IsAlive = false});
            continue;
        }
        // A living team-mate who is on screen yields no marker and so goes out with IsAlive false,
        // just as a missing one does.
        const std::optional<Vec2> marker = IsShowBattleAlert(character->GetNode().Position());
        Message::Send(UpdateTeamCharacterMsg{.PlayerID = playerID,
                                             .CharacterID = static_cast<eCharacterID>(int{character->CharacterID}),
                                             .State = character->CurrState(),
                                             .ScreenPos = marker.value_or(Vec2(0)),
                                             .IsAlive = marker.has_value()});
    }
}

void BattleInfoAdmin::AgeFights()
{
    for (auto& [key, secondsLeft] : _eachFightCharacterIDs) {
        secondsLeft -= Engine::DeltaTime();
        if (secondsLeft <= 0)
            Message::Send(UpdateHitPlayerPosMsg{.Key = key, .IsActive = false});
    }
    // Erased in a second pass, because the loop above still needs the key for its message and must
    // not lose entries while it walks the map.
    std::erase_if(_eachFightCharacterIDs, [](const auto& fight) { return fight.second <= 0; });
}

} // namespace Velk::Mobile
