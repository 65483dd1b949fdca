/*
 * Swaps the tree of the current stage for another, at once through Open, or at a frame's start
 * when a prepared stage has been activated.
 */
#include "engine/scene/Stage.h"

#include "engine/scene/Engine.h"

namespace Velk {

void Stage::Open(std::string_view path) { Engine::Get<Stage>().Replace(*Resources::Require<Template>(path)); }

void Stage::Prepare(std::string path)
{
    Resources::LoadInBackground<Template>(path, [path](std::shared_ptr<Template> loaded) {
        if (!loaded)
            Fatal("The stage \"{}\" was not found", path);
        Engine::Get<Stage>()._prepared = std::move(loaded);
    });
}

bool Stage::IsPrepared() { return Engine::Get<Stage>()._prepared != nullptr; }
void Stage::Activate() { Engine::Get<Stage>()._isActivationAllowed = true; }

void Stage::BeginFrame()
{
    // The permission is used up only when a stage is ready, so an early Activate stays in force.
    if (_prepared && std::exchange(_isActivationAllowed, false))
        Replace(*std::exchange(_prepared, nullptr));
}

void Stage::Replace(const Template& next)
{
    if (_current)
        _current->Destroy();
    _current = next.Instantiate();
}

} // namespace Velk
