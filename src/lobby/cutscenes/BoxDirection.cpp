#include "lobby/cutscenes/BoxDirection.h"

#include "core/atlas/AtlasManager.h"
#include "core/sound/SoundManager.h"
#include "data/Models.h"

VELK_COMPONENT(BoxDirection);

void BoxDirection::Init(int itemCode, Action onComplete)
{
    const std::string picture = "direction_" + Models::Items().ItemCodeToName(itemCode);
    _boxImg->SetSprite(AtlasManager::GetSprite(eAtlasID::DirectionTexture, picture));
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
