#include "lobby/cutscenes/BoxDirection.h"

#include "core/atlas/AtlasManager.h"
#include "core/sound/SoundManager.h"
#include "data/Constants.h"
#include "data/Models.h"
#include "engine/scene/Fields.h"

VELK_COMPONENT(BoxDirection);

using namespace Velk::Mobile;

void BoxDirection::Configure(Fields& fields)
{
    DirectionView::Configure(fields);
    _equipLoot = fields.Require<std::vector<SpritePtr>>("equipLoot");
    _armorLoot = fields.Require<std::vector<SpritePtr>>("armorLoot");
    _weaponLoot = fields.Require<std::vector<SpritePtr>>("weaponLoot");
    _goldLoot = fields.Require<std::vector<SpritePtr>>("goldLoot");
    _diaLoot = fields.Require<std::vector<SpritePtr>>("diaLoot");
    _craftLoot = fields.Require<std::vector<SpritePtr>>("craftLoot");
}

void BoxDirection::Init(int itemCode, Action onComplete)
{
    const std::string picture = "direction_" + Models::Items().ItemCodeToName(itemCode);
    const SpritePtr chest = AtlasManager::GetSprite(eAtlasID::DirectionTexture, picture);
    for (Image* image : {&*_boxImg, &*_lidImg, &*_trunkImg})
        image->SetSprite(chest);

    const std::vector<SpritePtr>& loot = LootOf(itemCode);
    for (std::size_t i = 0; i < _lootImg.size(); ++i)
        _lootImg[i]->SetSprite(loot.empty() ? nullptr : loot[i % loot.size()]);
    DirectionView::Init(std::move(onComplete));
}

void BoxDirection::Enter()
{
    SoundManager::PlaySound2D(eSoundName::Effect_Box);
    DirectionView::Enter();
}

void BoxDirection::Exit()
{
    SoundManager::StopSoundFX(eSoundName::Effect_Box);
    DirectionView::Exit();
}

const std::vector<SpritePtr>& BoxDirection::LootOf(int itemCode) const
{
    switch (itemCode) {
    case Constants::HIGHCLASS_ARMORBOX_CODE:
    case Constants::HIGHCLASS_ARMORBOX_10: return _armorLoot;
    case Constants::HIGHCLASS_WEAPONBOX_CODE:
    case Constants::HIGHCLASS_WEAPONBOX_10: return _weaponLoot;
    case Constants::Lv1_GOLDBOX_CODE:
    case Constants::Lv2_GOLDBOX_CODE:
    case Constants::Lv3_GOLDBOX_CODE: return _goldLoot;
    case Constants::Lv1_DIABOX_CODE:
    case Constants::Lv2_DIABOX_CODE:
    case Constants::Lv3_DIABOX_CODE: return _diaLoot;
    case Constants::CRAFTING_BOX: return _craftLoot;
    default: return _equipLoot;
    }
}
