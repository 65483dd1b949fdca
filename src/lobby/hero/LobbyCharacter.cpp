/*
 * Runs a hero's model in the lobby: Load hooks up the animator, Enter and Exit switch the timed
 * special idles on and off, and the remaining methods dress the hero. A special idle is started
 * through the animator, whose events then start the matching particles. Load has to come before
 * Enter, which already uses _anim, and UpdateWeapon needs a weapon that was created before.
 */
#include "lobby/hero/LobbyCharacter.h"

#include "combat/models/CharacterAwakeningEffect.h"
#include "combat/models/SkinColors.h"
#include "combat/models/WeaponModel.h"
#include "data/Models.h"
#include "engine/animation/Animator.h"
#include "engine/render/Model.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"

VELK_COMPONENT(LobbyCharacter);

namespace {

constexpr float SpecialIdleInterval = 10;
// Has to agree with the number of special idles that the animator can choose by SpecialIndex.
constexpr int SpecialIdleCount = 2;

CharacterInfoPtr CurrentHero() { return Models::User().UserCharacters().CurrentCharacterInfo(); }

void Hide(Node* effect)
{
    if (effect)
        effect->SetActive(false);
}

// Particles start afresh when their node is shown.
void Replay(Node* effect)
{
    Hide(effect);
    if (effect)
        effect->SetActive(true);
}

} // namespace

LobbyCharacter::LobbyCharacter() = default;

void LobbyCharacter::Configure(Fields& fields) { _characterID = fields.Require<eCharacterID>("characterID"); }

void LobbyCharacter::Load()
{
    _anim = &GetNode().Get<Animator>();
    _anim->Listen("OnSpeicalIdle_0_FX", this, &LobbyCharacter::OnSpeicalIdle_0_FX);
    _anim->Listen("OnSpeicalIdle_1_FX", this, &LobbyCharacter::OnSpeicalIdle_1_FX);
    _awakeningEffect->Exit();
}

void LobbyCharacter::Enter()
{
    // Entering plays a special idle at once, so the wait for the next one starts from zero.
    _timer = 0;
    _isEnter = true;
    PlaySpecialIdle();
}

void LobbyCharacter::Exit()
{
    _isEnter = false;
    Hide(_fxIdle_0);
    Hide(_fxIdle_1);
    _awakeningEffect->Exit();
}

void LobbyCharacter::OnFrame()
{
    if (!_isEnter)
        return;
    // The interval must be exceeded, not just reached. With frames of 0.5 seconds the timer stands
    // at 10 after 20 frames and at 10.5 after 21, and the 22nd plays the idle.
    if (_timer > SpecialIdleInterval) {
        _timer = 0;
        PlaySpecialIdle();
    } else {
        _timer += Engine::DeltaTime();
    }
}

void LobbyCharacter::PlaySpecialIdle()
{
    _anim->SetInteger("SpecialIndex", GetIndex());
    _anim->SetTrigger("OnSpecial");
}

// Hands out the stored index and stores its successor, which gives 0, 1, 0 and so on. Each call
// uses up a turn, so it is no plain getter.
int LobbyCharacter::GetIndex() { return std::exchange(_currIdx, (_currIdx + 1) % SpecialIdleCount); }

void LobbyCharacter::OnSpeicalIdle_0_FX() { Replay(_fxIdle_0); }

void LobbyCharacter::OnSpeicalIdle_1_FX() { Replay(_fxIdle_1); }

void LobbyCharacter::ChangeWeapon()
{
    // HoldPlainWeapon only overwrites the reference, so an earlier weapon is destroyed here;
    // before the first one there is nothing to destroy.
    if (_weapon)
        _weapon->Destroy();
    CreateWeapon();
}

void LobbyCharacter::CreateWeapon()
{
    HoldPlainWeapon(CurrentHero()->WeaponData->Code);
    // The weapon has just been set up with a reinforcement count of 0, and this applies the real
    // one.
    UpdateWeapon();
}

void LobbyCharacter::HoldPlainWeapon(int itemCode)
{
    const auto kind = static_cast<eWeaponKind>(ItemDataModel::ItemCodeToKindNum(itemCode));
    const std::string name = Models::Items().ItemCodeToName(itemCode);
    _weapon = Instantiate(fmt::format("Prefabs/Weapon/Lobby/{}_{}", kind, name), {.Parent = _weaponRoot});
    _weapon->Get<WeaponModel>().InitFromLobby(/*reinforceCount=*/0);
}

void LobbyCharacter::UpdateWeapon()
{
    _weapon->Get<WeaponModel>().InitFromLobby(CurrentHero()->WeaponData->ReinforceCount);
}

void LobbyCharacter::SetAwakeningCount(int count) { _awakeningEffect->Enter(count); }

void LobbyCharacter::SetSkin(int skinCode)
{
    ApplySkin(skinCode,
              {*_headSmr->OwnMaterial(), *_bodySmr->OwnMaterial(), *_handSmr->OwnMaterial(), *_footSmr->OwnMaterial()});
}

// Marks the camera that films a hero. The template aims it at its render texture, so there is nothing to set.
class LobbyCharacterCamera final : public Component {
public:
    void SetTargetTexture() {}

private:
    void Configure(Fields& fields) override { _characterName = fields.Require<eCharacterID>("characterName"); }

    eCharacterID _characterName = eCharacterID::Rurur;
};

VELK_COMPONENT(LobbyCharacterCamera);
