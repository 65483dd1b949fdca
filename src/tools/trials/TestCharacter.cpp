/*
 * Alternates a timed wait with an attack that the clip itself ends. While waiting, the timer runs
 * up to 1 / _atkSpd, which is 0.625 s at the default 1.6, and then _isAtk is raised. The attack
 * state is set on each frame until the clip's OnShoot event clears the flag.
 */
#include "core/Namespaces.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Bound.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Fields.h"

// Tries out the rhythm of attacks: the hero walks on the spot and strikes so many times a second.
class TestCharacter final : public Component {
    static constexpr int AttackState = 2;
    static constexpr int WalkState = 3;

    void Configure(Fields& fields) override
    {
        fields.Read("atkSpd", _atkSpd);
        fields.Read("weight", _weight);
    }

    void OnCreate() override { _anim->Listen("OnShoot", this, &TestCharacter::OnShoot); }

    void OnFrame() override
    {
        if (_isAtk) {
            _anim->SetInteger("State", AttackState);
            // At the defaults the clip plays at 1.6 * 1.6 = 2.56; below one attack a second it
            // keeps speed 1 and only the wait grows.
            _anim->SetFloat("AtkAnimSpd", _atkSpd < 1 ? 1 : _atkSpd * _weight);
            return;
        }
        // After OnShoot the clip may still be playing out, and that time does not count towards
        // the next wait.
        if (_anim->IsInState("Attack"))
            return;
        _timer += Engine::DeltaTime();
        if (_timer < 1 / _atkSpd)
            return _anim->SetInteger("State", WalkState);
        _isAtk = true;
        _timer = 0;
    }

    void OnShoot() { _isAtk = false; }

    Bound<Animator> _anim{this};
    float _atkSpd = 1.6f;
    float _weight = 1.6f;
    float _timer = 0;
    bool _isAtk = false;
};

VELK_COMPONENT(TestCharacter);
