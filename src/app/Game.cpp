/*
 * Builds a run in a fixed order: the engine first, then the subsystems registered on it, then the
 * first stage. The engine's setup is worked out in the constructor's initialiser, so the data
 * folder and the settings are dealt with before any subsystem is added. The launch options say
 * what to run, and the host supplies the clock, the seed and the hardware.
 */
#include "app/Game.h"

#include "base/Install.h"
#include "core/Config.h"
#include "core/sound/ButtonDirection.h"
#include "core/startup/SceneStarter.h"
#include "engine/device/Input.h"
#include "engine/device/Screen.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Control.h"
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
            .Settings = *Settings::Load(host.SettingsFile.empty() ? Install::SettingsFile() : host.SettingsFile)};
}

void ChooseBuildType(const std::string& name)
{
    // An empty name means that no type was asked for and keeps the configured one; a name that
    // matches nothing is fatal.
    const std::optional<eBuildType> type = EnumFromName<eBuildType>(name);
    if (!type && !name.empty())
        Fatal("There is no build type \"{}\"", name);
    Config::Get().CurrentBuildType = type.value_or(Config::Get().CurrentBuildType);
}

// A developer's stage stands alone; one of the game's own scenes is reached through the usual start-up.
void OpenFirstStage(const std::string& scene)
{
    // Tried first, so a developer's stage wins over a scene of the same name.
    if (const std::string path = "Stages/Developer/" + scene; Resources::Exists<Template>(path))
        return Stage::Open(path);
    if (!scene.empty()) {
        if (!Resources::Exists<Template>("Scenes/" + scene))
            Fatal("There is no scene \"{}\" (see --help)", scene);
        // The choice has to be stored before Stages/Start is opened below.
        Engine::Get<StartSceneChoice>().Scene = EnumFromName<eSceneName>(scene);
    }
    Stage::Open("Stages/Start");
}

} // namespace

Game::Game(const LaunchOptions& options, const Host& host) : _engine(MakeEngineSetup(options, host))
{
    Engine::Add<Device>(Device::Setup{.Language = options.Language.value_or(Device::LocaleLanguage()),
                                      .NeedsNetwork = !options.Server.empty(),
                                      .Hardware = host.Hardware});
    ChooseBuildType(options.BuildType);
    Engine::Add<Input>();
    Engine::Add<Screen>().SetWindowSize(host.WindowSize);
    // IsDurable holds only when the host lends hardware, as main does with its window.
    Engine::Add<Online::Services>(
        Online::Services::Setup{.ServerAddress = options.Server, .IsDurable = host.Hardware != nullptr});

    Engine::Add<ControlDressing>().Dress = [](Node& control) { control.FindOrAdd<ButtonDirection>(); };
    // Comes last, when the subsystems above are in place.
    OpenFirstStage(options.Scene);
}

} // namespace Velk
