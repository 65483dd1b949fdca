/*
 * Dresses the four parts of a fighter's body for being hit, flashing, hiding and wearing a skin.
 * OnCreate keeps the shared materials, and Init takes from them the own materials in _matList,
 * which Hit, Flash and SetSkin change. Parts, _originMats and _matList share one order, head,
 * body, hand, foot, and are matched by index alone.
 */
#include "combat/models/CharacterModel.h"

#include "combat/models/AfterImage.h"
#include "combat/models/CharacterAwakeningEffect.h"
#include "combat/models/SkinColors.h"
#include "engine/render/MeshVisual.h"
#include "engine/scene/Fields.h"

namespace Velk::Mobile {
namespace {

constexpr float HitFlashSeconds = 0.1f;
constexpr float DissolveSeconds = 1;

} // namespace

VELK_COMPONENT(CharacterModel);

CharacterModel::CharacterModel() = default;

void CharacterModel::Configure(Fields& fields) { _hideMat = fields.Require<std::shared_ptr<Material>>("hideMat"); }

void CharacterModel::OnCreate() { std::ranges::transform(Parts(), _originMats.begin(), &MeshVisual::SharedMaterial); }

void CharacterModel::Init(bool isSameSide)
{
    // The original goes back on first, so that the own material comes from it and not from one
    // that an earlier life tinted, flashed or hid.
    for (std::size_t i = 0; MeshVisual * part : Parts()) {
        part->SetMaterial(_originMats[i]);
        _matList[i++] = part->OwnMaterial();
    }
    _awakeningEffect->SetActive(true);
    _isHit = _isDie = false;
    SetLayer(isSameSide ? eLayer::Player : eLayer::EnemyPlayer);
}

void CharacterModel::Release()
{
    _skinnedMeshAfterImage->SetEnabled(false);
    _skinnedMeshAfterImage->DestroyImages();
    StopTweens();
}

void CharacterModel::SetLayer(eLayer layer)
{
    for (MeshVisual* part : Parts())
        part->GetNode().SetLayer(layer);
}

void CharacterModel::Hit()
{
    // A hit during a running flash is ignored. The first of the four tweens to finish opens the
    // way for the next one, and Init clears the flag as well, since Release stops the tweens.
    if (std::exchange(_isHit, true))
        return;
    for (const std::shared_ptr<Material>& material : _matList)
        TweenFloat(*this, material, "_Use_Hit", 1, HitFlashSeconds).OnComplete([this, material] {
            material->Hit = 0;
            _isHit = false;
        });
}

void CharacterModel::Roll(bool isRolling) { _skinnedMeshAfterImage->SetEnabled(isRolling); }

void CharacterModel::Flash(bool isOn)
{
    for (const std::shared_ptr<Material>& material : _matList) {
        if (isOn) {
            material->Flash = 1;
            continue;
        }
        // Switching off takes a second: the material dissolves first, and only then is Flash
        // cleared and FlashDissolve put back to 1 for the next time.
        TweenFloat(*this, material, "_Flash_Dissolve", -1, DissolveSeconds).OnComplete([material] {
            material->FlashDissolve = 1;
            material->Flash = 0;
        });
    }
}

void CharacterModel::Hide(bool isHidden)
{
    for (std::size_t i = 0; i < PartCount; ++i)
        Parts()[i]->SetMaterial(isHidden ? _hideMat : _matList[i]);
    _awakeningEffect->SetActive(!isHidden);
}

void CharacterModel::SetAwakeningCount(int count) { _awakeningEffect->Enter(count); }

void CharacterModel::SetSkin(int skinCode)
{
    // The names bind by position, so they have to follow the order of Parts.
    const auto& [head, body, hand, foot] = _matList;
    ApplySkin(skinCode, {*head, *body, *hand, *foot});
}

} // namespace Velk::Mobile
