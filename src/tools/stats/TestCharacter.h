#pragma once

#include "data/Enums.h"
#include "engine/scene/Bound.h"

namespace Velk {
class Animator;
class Rigidbody;
} // namespace Velk
namespace Velk::Mobile {
class CharacterModel;
class RangeRender;
} // namespace Velk::Mobile

namespace Velk::CharacterStatTool {

struct Stats {
    int Hp = 0;
    int Atk = 0;
    float AtkSpd = 0;
    float WalkSpd = 0;
    float MoveSpd = 0;
    float SightRange = 0;
    float CriticalPercent = 0;
};

// A hero of the stat tool: it walks where the stick points and, left alone, attacks whoever else stands near.
class TestCharacter final : public Component {
public:
    enum class eState { Idle, Run, Attack, Walk };

    int HP = 0;
    int AtkCnt = 0;

    TestCharacter();

    void Init();
    void Release();
    void UpdateCharacterStat(const Stats& stats);
    void UpdateCharacter(Vec3 stick);
    void SetAnimState(eState state);
    void RigidbodyRotate(Vec3 direction);
    void RigidbodyMove(Vec3 direction, float speed);
    void OnShoot();
    Mobile::eCharacterID CharacterID() const { return _characterID; }

private:
    void Configure(Fields& fields) override;
    void OnFrame() override;
    void Stand();

    Mobile::eCharacterID _characterID = Mobile::eCharacterID::Rurur;
    Bound<Mobile::RangeRender> _sightRangeRender{this};
    Rigidbody* _rb = nullptr;
    Animator* _anim = nullptr;
    Mobile::CharacterModel* _characterModel = nullptr;
    Ref<TestCharacter> _enemy;
    eState _currStateIdx = eState::Idle;
    Stats _stats;
    bool _isEnter = false;
    // Seconds since the attack began.
    float _deltaTime = 0;
};

} // namespace Velk::CharacterStatTool
