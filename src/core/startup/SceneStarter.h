#pragma once

#include "core/registries/SceneManager.h"

namespace Velk::Mobile {

// Set before start-up to begin somewhere other than the template says.
struct StartSceneChoice {
    std::optional<eSceneName> Scene;
};

// The second half of start-up: brings up the global scene, waits for sound and atlases, and opens the first scene.
class SceneStarter final : public Component {
    void Configure(Fields& fields) override;
    void OnStart() override { StartRoutine(Run()); }
    Routine Run();

    eSceneName _startScene = eSceneName::TitleScene;
    std::vector<eSceneName> _defaultSceneList;
    std::size_t _enteredCount = 0;
};

} // namespace Velk::Mobile
