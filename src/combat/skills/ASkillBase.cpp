/*
 * Creates skills by class name and gives them their common ties to the caster. A skill can use its
 * caster only between Init and Release, since the helpers here follow _character without checking
 * it.
 */
#include "combat/skills/ASkillBase.h"

#include "combat/NetworkCharacter.h"
#include "combat/skills/BuffSkills.h"
#include "combat/skills/HeroSkills.h"
#include "combat/skills/SwipeSkills.h"
#include "engine/animation/Animator.h"

namespace Velk::Mobile {
namespace {

template <class... Skills>
struct SkillList {
    // Compares the name with each listed type and builds the one that matches; an unknown name
    // gives null. A new skill has to join EverySkill to be found.
    static std::unique_ptr<ASkillBase> Create(std::string_view className)
    {
        std::unique_ptr<ASkillBase> skill;
        ((className == ShortTypeName<Skills>() ? void(skill = std::make_unique<Skills>()) : void()), ...);
        return skill;
    }

    static std::vector<std::string_view> Names() { return {ShortTypeName<Skills>()...}; }
};

using EverySkill = SkillList<AtkSpdBuffSkill, MoveSpdBuffSkill, AtkBuffSkill, HpBuffSkill, RageSkill, MultiShotSkill,
                             CrossThrowSkill, ChargingShotSkill, HealBoardSkill, MeteorSkill, DodgeSkill, FlashSkill,
                             DummySkill, HideSkill, BarrierSkill>;

} // namespace

std::unique_ptr<ASkillBase> ASkillBase::Create(std::string_view className) { return EverySkill::Create(className); }

std::vector<std::string_view> ASkillBase::ClassNames() { return EverySkill::Names(); }

void ASkillBase::Init(NetworkCharacter& character)
{
    _character = &character;
    // Runs after the caster is set, so OnInit may use it.
    OnInit();
}

void ASkillBase::Release()
{
    _character = nullptr;
    // The caster is already gone here, so OnRelease must not reach for it.
    OnRelease();
}

void ASkillBase::ReturnToIdle() const { _character->SetCharacterStateIdx(eCharacterState::Idle); }

void ASkillBase::EndAfterAnimation(std::string_view animatorState) const
{
    constexpr float NearlyOver = 0.9f;
    const Animator& anim = _character->Anim();
    // Looks only at the present moment, so a skill has to call this repeatedly until it takes
    // effect. The state is checked first, because the time of another animation says nothing about
    // this one: 0.95 in the named state ends it, 0.85 does not.
    if (anim.IsInState(animatorState) && anim.NormalizedTime() > NearlyOver)
        _character->CheckCharacterStateDefault();
}

bool ASkillBase::IsCasterHere() const { return _character->HasStateAuthority(); }

} // namespace Velk::Mobile
