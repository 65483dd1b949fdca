#include "lobby/hero/LobbyCharacter.h"

#include "data/Models.h"
#include "data/characters/CharacterSkinDataModel.h"
#include "engine/animation/Animator.h"
#include "engine/render/Model.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"

VELK_COMPONENT(LobbyCharacter);

namespace {

constexpr float SpecialIdleInterval = 10;
constexpr int SpecialIdleCount = 2;
constexpr float SkinOpacity = 0.8f;

CharacterInfoPtr CurrentHero() { return Models::User().UserCharacters().CurrentCharacterInfo(); }

void SetMaterial(ModelPart& part, const std::vector<std::string>& colors)
{
    for (std::size_t i = 0; i < colors.size(); ++i)
        if (const std::optional<Color> color = Color::Parse(colors[i]))
            part.OwnMaterial()->SetColor(fmt::format("_SkinColor_{}", i), color->WithAlpha(SkinOpacity));
}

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
}

void LobbyCharacter::Enter()
{
    _timer = 0;
    _isEnter = true;
    PlaySpecialIdle();
}

void LobbyCharacter::Exit()
{
    _isEnter = false;
    Hide(_fxIdle_0);
    Hide(_fxIdle_1);
}

void LobbyCharacter::OnFrame()
{
    if (!_isEnter)
        return;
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

int LobbyCharacter::GetIndex() { return std::exchange(_currIdx, (_currIdx + 1) % SpecialIdleCount); }

void LobbyCharacter::OnSpeicalIdle_0_FX() { Replay(_fxIdle_0); }

void LobbyCharacter::OnSpeicalIdle_1_FX() { Replay(_fxIdle_1); }

void LobbyCharacter::ChangeWeapon()
{
    if (_weapon)
        _weapon->Destroy();
    CreateWeapon();
}

void LobbyCharacter::CreateWeapon()
{
    const CharacterInfoPtr hero = CurrentHero();
    const std::string name = Models::Items().ItemCodeToName(hero->WeaponData->Code);
    _weapon = Instantiate(fmt::format("Prefabs/Weapon/{}_{}", hero->WeaponKind, name), {.Parent = _weaponRoot});
    UpdateWeapon();
}

void LobbyCharacter::UpdateWeapon() { _weapon->SetLayerOfTree(eLayer::LobbyPlayer); }

void LobbyCharacter::SetAwakeningCount(int) {}

void LobbyCharacter::SetSkin(int skinCode)
{
    const CharacterSkinSO::Data skin = DataModelManager::Require<CharacterSkinDataModel>().GetData(skinCode);
    SetMaterial(*_headSmr, skin.Head);
    SetMaterial(*_bodySmr, skin.Body);
    SetMaterial(*_handSmr, skin.Hand);
    SetMaterial(*_footSmr, skin.Foot);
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
