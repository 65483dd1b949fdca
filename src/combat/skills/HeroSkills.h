#pragma once

#include "combat/skills/ASkillBase.h"
#include "core/Messages.h"
#include "core/sound/SoundName.h"
#include "engine/scene/Template.h"

// The double-tap skills that play a hero's own animation.
namespace Velk::Mobile {

// Plays the skill animation, strikes at its event on the caster's device, and ends with it.
class AHeroSkill : public ASkillBase {
public:
    void ExecuteByAnim() override;
    void Exit() override;

protected:
    void Describe(float cooldown, float executeValue);
    void PlayAnimation(float speed, eSoundName sound, int inherenceID = 0);
    // The skill's multiple of the present attack.
    int Damage() const;
    void HitEnemiesWithin(float radius) const;
    void Announce(eSoundName sound, eVibrationType vibration) const;

    virtual void Strike() {}

private:
    void OnUpdateByFrame() override { EndAfterAnimation("InherenceSkill_0"); }
};

class RageSkill final : public AHeroSkill {
    void OnInit() override;
    void ExecuteByEnter() override;
    void Strike() override;
};

class MultiShotSkill final : public AHeroSkill {
    void OnInit() override;
    void ExecuteByEnter() override;
    void Strike() override;
};

class CrossThrowSkill final : public AHeroSkill {
    void OnInit() override;
    void ExecuteByEnter() override;
    void Strike() override;

    int _cnt = 0;
};

class ChargingShotSkill final : public AHeroSkill {
    void OnInit() override;
    void OnRelease() override { _shot = nullptr; }
    void ExecuteByEnter() override;
    void Strike() override;

    std::shared_ptr<Template> _shot;
};

// Ends by time, and heals the caster's team round it once a second meanwhile.
class HealBoardSkill final : public AHeroSkill {
    void OnInit() override;
    void ExecuteByEnter() override;
    void ExecuteByAnim() override;
    void OnExectueByUpdate() override;
    void OnExitByTime() override { ReturnToIdle(); }
    void Exit() override;
};

class MeteorSkill final : public AHeroSkill {
    void OnInit() override;
    void OnRelease() override { _meteor = nullptr; }
    void ExecuteByEnter() override;
    void Strike() override;

    Routine DropMeteors() const;

    std::shared_ptr<Template> _meteor;
};

} // namespace Velk::Mobile
