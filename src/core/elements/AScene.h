#pragma once

#include "core/elements/AOwnerElement.h"
#include "core/registries/SceneManager.h"

namespace Velk::Mobile {

class SceneLightingSetting;

// One of the game's scenes. Its template is Scenes/<eSceneName member>, with a SceneLightingSetting on the root.
class AScene : public AOwnerElement {
public:
    void LoadAsync(Action onComplete) final;
    void Enter() final;
    void Exit() final;
    // The registry exits a scene before it unloads it.
    void Unload() final { UnloadWithChildren(); }

protected:
    virtual void AddControllerList() {}

private:
    Routine Load(Action onComplete);

    SceneLightingSetting* _sceneLightingSetting = nullptr;
};

} // namespace Velk::Mobile
