#pragma once

#include "core/ManagerSingleton.h"
#include "core/registries/ElementRegistry.h"

#include <functional>

namespace Velk::Mobile {

VELK_ENUM(eSceneName, None = -1, TitleScene, LobbyScene, SoloGameScene, SurvivalScene, GlobalScene, TutorialScene,
          TutorialLobbyScene, TutorialGameScene, Max);

// The loaded scenes, which of them is current, and the changes between them.
class SceneManager final : public ManagerSingleton<SceneManager> {
public:
    static constexpr const char* ROOT = "Scenes";
    static constexpr float FadeSeconds = 0.5f;

    enum class eSceneUnregisterType { None, Unload, Exit };
    enum class eSceneRegisterType { LoadToEnter, Enter };

    // The defaults are the usual change: behind the curtain, the current scene is unloaded and the next one loaded.
    // A change neither waits for nor cancels one that is still running.
    static void ChangeScene(eSceneName nextScene,
                            eSceneUnregisterType currentUnregisterType = eSceneUnregisterType::Unload,
                            eSceneRegisterType nextRegisterType = eSceneRegisterType::LoadToEnter, bool isFade = true);

    // A scene that is already registered is left as it is. Neither makes the scene current.
    static void LoadAsyncSceneToEnter(eSceneName sceneName, Action onComplete);
    static void AdditiveLoadSceneToEnter(eSceneName nextScene, Action onComplete)
    {
        LoadAsyncSceneToEnter(nextScene, std::move(onComplete));
    }

    // These do nothing for a scene that is not registered.
    static void Enter(eSceneName sceneName);
    static void Exit(eSceneName sceneName);
    static void UnloadScene(eSceneName sceneName);

    static bool IsExistScene(eSceneName sceneName) { return Instance()->_sceneMap.Contains(EnumName(sceneName)); }
    // During a change this still names the old scene, until the new one has been entered.
    static eSceneName CurrentScene() { return Instance()->_currentScene; }
    static bool IsChanging() { return Instance()->_runningChangeCount > 0; }

    static bool IsBattleScene(eSceneName scene)
    {
        return scene == eSceneName::SoloGameScene || scene == eSceneName::SurvivalScene;
    }
    static void SetScreenOrientation(eSceneName nextScene);

    // Whether the curtain before a scene shows the player's team. Only the layers above know the game mode; without a
    // rule every curtain is the default one.
    static void SetTeamCurtainRule(std::function<bool(eSceneName)> showsTeam)
    {
        TeamCurtainRule() = std::move(showsTeam);
    }

private:
    static std::function<bool(eSceneName)>& TeamCurtainRule()
    {
        static std::function<bool(eSceneName)> rule;
        return rule;
    }

    Routine ChangeBehindCurtain(eSceneName nextScene, eSceneUnregisterType unregisterType,
                                eSceneRegisterType registerType);
    void Swap(eSceneName nextScene, eSceneUnregisterType unregisterType, eSceneRegisterType registerType,
              Action onArrival);

    ElementRegistry _sceneMap{ROOT};
    eSceneName _currentScene = eSceneName::None;
    int _runningChangeCount = 0;
};

} // namespace Velk::Mobile
