#include "app/Game.h"

#include "base/Install.h"
#include "engine/device/Input.h"
#include "engine/device/Screen.h"
#include "engine/scene/Stage.h"
#include "online/Services.h"

namespace Velk {
namespace {

Engine::Setup MakeEngineSetup(const LaunchOptions& options, const Game::Host& host)
{
    PrepareFolder(options.DataFolder).Require();
    std::vector<Path> roots{Install::AssetFolder(), Install::BakedFolder()};
    roots.insert(roots.end(), host.ExtraResourceRoots.begin(), host.ExtraResourceRoots.end());
    return {.ResourceRoots = std::move(roots),
            .DataFolder = options.DataFolder,
            .Clock = host.Clock,
            .Seed = host.Seed,
            .Settings = *Settings::Load(Install::SettingsFile())};
}

} // namespace

Game::Game(const LaunchOptions& options, const Host& host) : _engine(MakeEngineSetup(options, host))
{
    Engine::Add<Device>(Device::Setup{.Language = options.Language.value_or(Device::LocaleLanguage()),
                                      .NeedsNetwork = !options.Server.empty(),
                                      .Hardware = host.Hardware});
    Engine::Add<Input>();
    Engine::Add<Screen>().SetWindowSize(host.WindowSize);
    Engine::Add<Online::Services>(
        Online::Services::Setup{.ServerAddress = options.Server, .IsDurable = host.Hardware != nullptr});

    if (!options.Scene.empty())
        Stage::Open("Stages/Developer/" + options.Scene);
}

} // namespace Velk
