/*
 * Takes start-up from the default scenes to the first real scene. Configure settles which scene
 * that is and gives SceneManager its curtain rule; Run then works through its waits in order:
 * default scenes entered, sound ready, atlases ready, scene changed.
 */
#include "core/startup/SceneStarter.h"

#include "core/Message.h"
#include "core/Messages.h"
#include "core/atlas/AtlasManager.h"
#include "core/sound/SoundManager.h"
#include "data/DataModelManager.h"
#include "data/player/GameDataModel.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Fields.h"

namespace Velk::Mobile {

VELK_COMPONENT(SceneStarter);

void SceneStarter::Configure(Fields& fields)
{
    fields.Read("startScene", _startScene);
    fields.Read("defaultScenes", _defaultSceneList);
    // A StartSceneChoice set beforehand wins over the template's startScene.
    _startScene = Engine::Get<StartSceneChoice>().Scene.value_or(_startScene);
    // Everyone fights alone in a battle royal, so there is no team to show.
    SceneManager::SetTeamCurtainRule([](eSceneName nextScene) {
        // The scene is tested first, so the game model is required only for SoloGameScene;
        // BattleRoyal then gives false, other modes true.
        return nextScene == eSceneName::SoloGameScene &&
               DataModelManager::Require<GameDataModel>().GameMode() != eGameMode::BattleRoyal;
    });
}

Routine SceneStarter::Run()
{
    for (const eSceneName scene : _defaultSceneList)
        SceneManager::AdditiveLoadSceneToEnter(scene, Guard([this] { ++_enteredCount; }));
    // An empty list passes at once, since both sides are 0.
    co_await WaitUntil([this] { return _enteredCount == _defaultSceneList.size(); });
    GetNode().DestroyChildren();
    co_await WaitUntil(SoundManager::IsInit);
    co_await WaitUntil(AtlasManager::IsInit);

    SceneManager::ChangeScene(_startScene, SceneManager::eSceneUnregisterType::None,
                              SceneManager::eSceneRegisterType::LoadToEnter, false);

    // The title takes the start picture down itself.
    if (_startScene != eSceneName::TitleScene) {
        co_await WaitUntil([] { return SceneManager::CurrentScene() != eSceneName::None; });
        Message::Send(DisableStartImgMsg{});
    }
}

} // namespace Velk::Mobile
