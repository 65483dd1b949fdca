#pragma once

#include "data/Enums.h"
#include "engine/scene/Bound.h"

namespace Velk {
class Animator;
}

namespace Velk::Mobile::Tool {

VELK_ENUM(eToolCharacterState, Idle, Run, Attack, Dodge, Die, SpeicalIdle_0, SpeicalIdle_1);

// What a template is for until it names a hero.
constexpr auto NoCharacter = static_cast<eCharacterID>(5);

class ToolWeaponController final : public Component {
public:
    Node& FireTr() const { return *_fireTr; }
    Node& FlashTr() const { return *_flashTr; }

private:
    Bound<Node> _fireTr{this, "_fireTr"};
    Bound<Node> _flashTr{this, "_flashTr"};
};

// A hero on show in the effect preview. It turns its clips' events into effects and sounds.
class ToolCharacterController final : public Component {
public:
    void Init();
    void Enter(Node& target);
    void Exit() { GetNode().SetActive(false); }

    void SetAnimState(eToolCharacterState state, bool isForced);
    void ReplayAnim();

    eCharacterID CharacterID() const { return _characterID; }
    Node& BodyTr() const { return *_bodyTr; }

private:
    void Configure(Fields& fields) override;

    void OnShoot();
    void OnFlashFX();
    void OnFootStepRun();
    void OnSpeicalIdle_0_FX();
    void OnSpeicalIdle_1_FX();

    eCharacterID _characterID = NoCharacter;
    Bound<Node> _bodyTr{this, "_bodyTm"};
    ToolWeaponController* _weaponCtrl = nullptr;
    Animator* _anim = nullptr;
    eToolCharacterState _animState = eToolCharacterState::Idle;
    Ref<Node> _target;
};

} // namespace Velk::Mobile::Tool
