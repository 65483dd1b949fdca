/*
 * Fills the two cards of the awakening scene, plays its sound while it runs, and closes the
 * awakening popup once the animation reaches its "SkipPossible" moment.
 */
#include "roster/awakening/AwakeningDirection.h"

#include "core/registries/PopupManager.h"
#include "core/sound/SoundManager.h"

VELK_COMPONENT(AwakeningDirection);

void AwakeningDirection::OnCreate()
{
    DirectionView::OnCreate();
    _animation->Moment("SkipPossible").Add(this, &AwakeningDirection::OnAnimSkipPossible);
}

void AwakeningDirection::Init(const CharacterInfoData& hero, Action onComplete)
{
    _beforeCharacter->Enter(hero.CharacterID, hero.AwakeningCount, hero.Level, false);
    // The hero still has its old values, so the result is worked out here: 1 awakening at level 40
    // shows as 2 at level 41.
    _afterCharacter->Enter(hero.CharacterID, hero.AwakeningCount + 1, hero.Level + 1, false);
    DirectionView::Init(std::move(onComplete));
}

void AwakeningDirection::Enter()
{
    GetNode().SetActive(true);
    SoundManager::PlaySound2D(eSoundName::sfx_awakening);
}

void AwakeningDirection::Exit()
{
    SoundManager::StopSoundFX(eSoundName::sfx_awakening);
    DirectionView::Exit();
}

void AwakeningDirection::OnAnimSkipPossible()
{
    _isEnter = true;
    PopupManager::ExitPopup<class CharacterAwakeningPopup>();
}
