#pragma once

#include "tools/preview/ToolCharacterController.h"

namespace Velk {
class Collider;
class Rigidbody;
} // namespace Velk

namespace Velk::Mobile::Tool {

// Something of one hero's that the preview keeps in a pool.
class ToolPooled : public Component {
public:
    eCharacterID CharacterID() const { return _characterID; }

protected:
    void Configure(Fields& fields) override;

    eCharacterID _characterID = NoCharacter;
    eWeaponKind _weaponKind = eWeaponKind::Bow;
    bool _isEnter = false;
};

// An effect that ends by itself after its lifetime.
class ToolTimedFX : public ToolPooled {
public:
    void Enter();
    void Exit();

protected:
    void Configure(Fields& fields) override;

private:
    void OnFrame() override;
    virtual void ReturnToPool() = 0;

    float _lifeTime = 0;
    float _timer = 0;
};

class ToolFlashFX final : public ToolTimedFX {
    void ReturnToPool() override;
};

class ToolHitFX final : public ToolTimedFX {
    void ReturnToPool() override;
};

// The flourish of one of the two special idles.
class ToolFxBase final : public ToolTimedFX {
public:
    void Enter(eToolCharacterState kind);

private:
    void ReturnToPool() override;

    eToolCharacterState _fxKind = eToolCharacterState::SpeicalIdle_0;
};

// A shot that flies until it has come far enough or touches a hero.
class ToolProjectileController final : public ToolPooled {
public:
    void Init();
    void Enter(Vec3 firePosition, Vec3 direction, float distance);
    void Exit();

private:
    void OnFixedStep() override;
    void OnTouch(Collider& other);

    Rigidbody* _rigid = nullptr;
    Vec3 _firePos{0};
    float _dist = 0;
};

} // namespace Velk::Mobile::Tool
