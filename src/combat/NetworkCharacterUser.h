/*
 * Adds the local player's input to NetworkCharacter by overriding its movement and input hooks.
 * States call the movement overrides through the base class, and the click handlers pass skills on
 * to TriggerSkill.
 */
#pragma once

#include "combat/NetworkCharacter.h"

namespace Velk::Mobile {

class AttackBtn;
struct ClickDoubleTabMsg;
struct ClickPotionMsg;
struct ClickSwipeMsg;

// A human player's character, steered by stick and buttons and followed by the camera.
class NetworkCharacterUser final : public NetworkCharacter {
public:
    Replicated<int> PrevButton{this, Range{0, 0}};

    bool IsBot() const override { return false; }

    void CharacterRotate() override;
    void CharacterStop() override;
    void CharacterWalk() override;
    void CharacterRun() override;
    void CharacterDodge() override;
    void CharacterTeleport(Vec3 position) override;

private:
    void Spawned() override;
    void OnDespawned() override { _atkBtn = nullptr; }
    void AttackAlert(int attackerID) override;
    void CheckInput() override;

    void UpdateCamera() const;
    void RigidbodyMove(Vec3 direction, float speed) const;

    void OnClickPotion(const ClickPotionMsg&);
    void OnClickDoubleTab(const ClickDoubleTabMsg&);
    void OnClickSwipe(const ClickSwipeMsg&);
    void TriggerSkill(eNetworkButtonID button, eCharacterState state);

    Bound<Node> _camPivot{this, "_camPivot"};
    // Empty until CheckInput finds the button in the scene, and cleared on despawning so that the
    // next spawn looks it up again.
    Ref<AttackBtn> _atkBtn;
};

} // namespace Velk::Mobile
