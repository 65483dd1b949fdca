/*
 * Loads a scene hidden, then shows and hides it, with the shared light reset when loading ends and
 * installed at each entry.
 */
#include "core/elements/AScene.h"

#include "core/elements/SceneLightingSetting.h"

namespace Velk::Mobile {

void AScene::LoadAsync(Action onComplete)
{
    _sceneLightingSetting = &GetNode().FindOrAdd<SceneLightingSetting>();
    AddControllerList();
    AddUIList();
    AddPopupList();
    StartRoutine(Load(std::move(onComplete)));
}

Routine AScene::Load(Action onComplete)
{
    co_await LoadWithChildren();
    GetNode().SetActive(false);
    _sceneLightingSetting->LightingInit();
    CallIfSet(onComplete);
}

void AScene::Enter()
{
    GetNode().SetActive(true);
    // Subscribed before OnEnter, so that messages sent during OnEnter find the scene listening.
    AddMessage();
    OnEnter();
    _sceneLightingSetting->UpdateLighting();
}

void AScene::Exit()
{
    Unsubscribe();
    OnExit();
    GetNode().SetActive(false);
}

} // namespace Velk::Mobile
