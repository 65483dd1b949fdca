/*
 * Runs one meteor from spawn to crack in timed phases handed to AIndependentSkillBase: the stone
 * falls for 0.8 seconds, gives way to the crack with a sound, and FindTarget deals the damage.
 * PlayerID, TeamIDX and Value come from whoever spawned it.
 */
#include "combat/skills/AIndependentSkillBase.h"
#include "core/Messages.h"
#include "core/sound/SoundManager.h"
#include "engine/scene/Fields.h"

namespace Velk::Mobile {

// A stone from the sky. It hurts the caster's enemies once, hidden or rolling, and leaves a crack.
class SkillObjMeteor final : public AIndependentSkillBase {
    static constexpr float DropHeight = 15;
    static constexpr float RestingHeight = -1;
    static constexpr float FallSeconds = 0.8f;
    static constexpr float ImpactSeconds = 0.1f;
    static constexpr float CrackSeconds = 5;
    static constexpr float Radius = 2.5f;

    void Configure(Fields& fields) override { fields.Read("speed", _speed); }
    void OnCreate() override { _stoneOrigin = _stone->LocalPosition(); }

    void Spawned() override
    {
        // Starts from the saved origin, not the present position, so an object spawned again does
        // not begin where its last fall ended.
        _stone->SetLocalPosition(_stoneOrigin + Axis::Up * DropHeight);
        ShowFall(true);
        OnInit({.WaitAct = [this](float) { DropStone(); },
                .WaitTime = FallSeconds,
                .DurAct = [this](float) { FindTarget(); }});
        Enter();
    }

    void ShowFall(bool isFalling)
    {
        _stone->SetActive(isFalling);
        _crack->SetActive(!isFalling);
    }

    void DropStone()
    {
        const Vec3 position = _stone->Position();
        // _speed is a distance per call, not per second. MoveTowards does not overshoot, so the
        // stone stops at -1: from 1.5 with speed 1 it goes to 0.5, -0.5 and -1.
        _stone->SetPosition(MoveTowards(position, {position.x, RestingHeight, position.z}, _speed));
    }

    Routine ExitWaitActMotion() override
    {
        ShowFall(false);
        SoundManager::PlaySound3D(eSoundName::skill_meteor_explosion, GetNode().Position());
        if (HasInputAuthority())
            Message::Send(EnterVibrationMsg{.VibrationType = eVibrationType::Meteor});
        co_await WaitSeconds(ImpactSeconds);
    }

    void FindTarget()
    {
        for (NetworkCharacter* other : NetworkCharacter::Within(GetNode().Position(), Radius))
            if (other->PlayerID != PlayerID && other->TeamIdx != TeamIDX)
                other->DecreaseHp(PlayerID, Value, false);
    }

    Routine ExitDuration() override
    {
        // The wait comes before the base version, whose ending would otherwise follow without
        // leaving the crack its five seconds.
        co_await WaitSeconds(CrackSeconds);
        co_await AIndependentSkillBase::ExitDuration();
    }

    Bound<Node> _stone{this, "_stone"};
    Bound<Node> _crack{this, "_crack"};
    float _speed = 1;
    Vec3 _stoneOrigin{0};
};

VELK_COMPONENT(SkillObjMeteor);

} // namespace Velk::Mobile
