/*
 * Hands the controllers, UIs and popups held in the engine's shared TestSceneContent to the
 * scene's own lists, so a test fills that content before the scene loads.
 */
#include "driver/TestScene.h"

#include "engine/scene/Engine.h"

namespace Velk::Drive {

class TestScene final : public AScene {
    void AddControllerList() override { _ctrlList = Engine::Get<TestSceneContent>().Controllers; }
    void AddUIList() override { _uiList = Engine::Get<TestSceneContent>().UIs; }
    void AddPopupList() override { _popupList = Engine::Get<TestSceneContent>().Popups; }
    void OnEnter() override {}
    void OnExit() override {}
};
VELK_COMPONENT(TestScene);

} // namespace Velk::Drive
