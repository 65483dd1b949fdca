/*
 * Swaps one scene for another, either directly or behind a curtain. ChangeScene counts the change
 * as running, Swap takes the old scene away and brings in the next, and the arrival step lifts any
 * curtain, records the new current scene and ends the count. The scenes themselves live in an
 * ElementRegistry.
 */
#include "core/registries/SceneManager.h"

#include "core/elements/AScene.h"

namespace Velk::Mobile {

VELK_COMPONENT(SceneManager);

void SceneManager::ChangeScene(eSceneName nextScene, eSceneUnregisterType currentUnregisterType,
                               eSceneRegisterType nextRegisterType, bool isFade)
{
    SceneManager& self = *Instance();
    // Raised before any waiting begins, so IsChanging is true from the call until the arrival step
    // lowers it.
    ++self._runningChangeCount;
    if (isFade)
        self.StartRoutine(self.ChangeBehindCurtain(nextScene, currentUnregisterType, nextRegisterType));
    else
        self.Swap(nextScene, currentUnregisterType, nextRegisterType, nullptr);
}

void SceneManager::LoadAsyncSceneToEnter(eSceneName sceneName, Action onComplete)
{
    // Filled in when this request creates the scene. For one already registered it stays empty, so
    // that scene is not entered a second time, though onComplete still runs.
    const auto created = std::make_shared<Ref<AElement>>();
    const auto remember = [created](AElement& scene) { *created = scene; };
    Instance()->_sceneMap.LoadAsync(EnumName(sceneName), nullptr, remember, [created, onComplete] {
        if (*created)
            (*created)->Enter();
        CallIfSet(onComplete);
    });
}

void SceneManager::Enter(eSceneName sceneName)
{
    if (AElement* scene = Instance()->_sceneMap.Find(EnumName(sceneName))) {
        // Set first, so that CurrentScene already names this scene while its Enter runs.
        Instance()->_currentScene = sceneName;
        scene->Enter();
    }
}

void SceneManager::Exit(eSceneName sceneName)
{
    if (AElement* scene = Instance()->_sceneMap.Find(EnumName(sceneName)))
        scene->Exit();
}

void SceneManager::UnloadScene(eSceneName sceneName)
{
    // Exit has to come first, since it finds the scene through the registry entry that Unload
    // erases.
    Exit(sceneName);
    Instance()->_sceneMap.Unload(EnumName(sceneName));
}

void SceneManager::SetScreenOrientation(eSceneName nextScene) { Screen::AllowRotation(IsBattleScene(nextScene)); }

Routine SceneManager::ChangeBehindCurtain(eSceneName nextScene, eSceneUnregisterType unregisterType,
                                          eSceneRegisterType registerType)
{
    // Rotation is ruled out before the curtain falls when the next scene is no battle, but allowed
    // for a battle only once that scene has arrived.
    if (!IsBattleScene(nextScene))
        SetScreenOrientation(nextScene);
    const bool showsTeam = TeamCurtainRule() && TeamCurtainRule()(nextScene);
    Message::Send(FadeInOutMsg{.IsFadeIn = true, .IsDefault = !showsTeam});
    // Waits out the fade, so that the old scene is not taken away in plain view.
    co_await WaitSeconds(FadeSeconds);

    Swap(nextScene, unregisterType, registerType, [nextScene] {
        Message::Send(FadeInOutMsg{.IsFadeIn = false});
        if (IsBattleScene(nextScene))
            SetScreenOrientation(nextScene);
    });
}

void SceneManager::Swap(eSceneName nextScene, eSceneUnregisterType unregisterType, eSceneRegisterType registerType,
                        Action onArrival)
{
    if (unregisterType == eSceneUnregisterType::Unload)
        UnloadScene(_currentScene);
    else if (unregisterType == eSceneUnregisterType::Exit)
        Exit(_currentScene);

    // May run many frames later, after a load, so it holds copies of what it needs. The old scene
    // stays current until then.
    const auto arrive = [this, nextScene, onArrival] {
        CallIfSet(onArrival);
        _currentScene = nextScene;
        --_runningChangeCount;
    };
    if (registerType == eSceneRegisterType::LoadToEnter) {
        LoadAsyncSceneToEnter(nextScene, arrive);
    } else {
        // Here arrival comes before Enter, whereas a loaded scene has been entered by the time
        // arrive is called.
        arrive();
        Enter(nextScene);
    }
}

} // namespace Velk::Mobile
