#pragma once

#include "tutorial/characters/TutorialCharacter.h"

namespace Velk::Mobile {

class NotifableJoyStick;
class RangeRender;

// The player's hero in the tutorial. It reports the lessons that it has learned.
class TutorialCharacterUser final : public TutorialCharacter {
public:
    TutorialCharacterUser();

    void Init() override;
    // As if that gesture had been made.
    void SetBtn(eNetworkButtonID button) { _prevBtn = button; }
    void AddBox(eTileSpawnType kind) override;

    void CharacterWalk() override;
    void CharacterRun() override;
    void CharacterStop() override;
    void CharacterDodge() override;

private:
    void OnChapterStart(const StartChapterMsg& msg) override;
    void OnShoot() override;
    void CheckInput() override;

    void OnPotionCooldown(const PotionCooldownMsg&);
    void LoadOptions();
    void CheckGesture(eNetworkButtonID button, eTutorialChapter lesson, eTutorialGuideAnim guide, float clearDelay);
    Vec3 CameraOffset() const;
    void Move(float speed);

    Bound<RangeRender> _sightRange;
    Bound<Node> _camPivot{this, "_camPivot"};
    Ref<NotifableJoyStick> _joystick;
    eNetworkButtonID _prevBtn = eNetworkButtonID::None;
    // Shots left until the lesson on attacking is done.
    int _atkCnt = 6;
};

} // namespace Velk::Mobile
