/*
 * Carries a match from connecting to the return to the lobby. ConnectNimbra makes a runner and
 * either creates a survival session at once or joins the lobby, whose session list leads to
 * joining a fitting session or creating one. Failures along the way end in LeaveSession, and the
 * runner's shutdown event brings control to OnShutdown. That clears the session's references and
 * either connects again after a refused join or starts the routine that returns to the lobby.
 * Flags set on the way tell these last steps what to do and say.
 */
#include "match/session/NimbraLauncher.h"

#include "backend/analytics/AnalyticsManager.h"
#include "core/Config.h"
#include "core/Message.h"
#include "core/Messages.h"
#include "core/registries/PopupManager.h"
#include "core/registries/SceneManager.h"
#include "data/DataModelManager.h"
#include "data/EnumExtention.h"
#include "data/Util.h"
#include "data/player/GameDataModel.h"
#include "engine/device/Preferences.h"
#include "match/DurationSystem.h"
#include "match/map/Messages.h"
#include "match/session/NetworkMatching.h"
#include "match/session/NetworkSpawnerAdmin.h"
#include "online/session/SessionSystem.h"

// Has to stay outside the namespace below, where the same declaration would name a different
// class.
class MatchingPopup;

namespace Velk::Mobile {
namespace {

using namespace Online;

constexpr std::string_view RegionKey = "NimbraRegion";

GameDataModel& Game() { return DataModelManager::Require<GameDataModel>(); }

// The count is raised before it is compared: refusals 1, 2 and 3 each start matching again, and
// the fourth goes back to the lobby.
constexpr int MaxRefusedJoins = 3;

bool Fits(const SessionInfo& session)
{
    // The part before the first underscore is the build type that CreateSession puts there, so
    // builds of different types do not meet. A property that a session lacks equals no value and
    // rules it out.
    return Split(session.Name, '_').front() == EnumName(Config::Get().CurrentBuildType) && session.IsOpen &&
           session.Property<int>("SessionLevel") == Util::GetSessionLevel() &&
           session.Property<int>("GameMode") == ToInt(Game().GameMode());
}

std::string MapPath(eGameMode mode, eMapThema thema, int number)
{
    switch (mode) {
    case eGameMode::BattleRoyal: return Format("Map/{0}/{1}_{2}", thema, thema, number);
    case eGameMode::Survival: return Format("Map/Survival/{0}_1", thema);
    default: return Format("Map/Team/{0}_{1}_{2}", thema, mode, number);
    }
}

} // namespace

VELK_COMPONENT(NimbraLauncher);

void NimbraLauncher::OnInit()
{
    for (const eCharacterID id : EnumValues<eCharacterID>())
        for (const char* path : {"Prefabs/Network/NetworkCharacterUser_{0}", "Prefabs/Network/NetworkCharacterAI_{0}"})
            if (Resources::Exists<Template>(Format(path, id)))
                _characterTemplates.push_back(Resources::Load<Template>(Format(path, id)));

    const std::string stored = Preferences::GetText(RegionKey);
    // The code "auto" is tested by hand because the enum's member is called auto_, which it does
    // not match.
    const bool isAutomatic = stored.empty() || stored == RegionCode(eNimbraRegion::auto_);
    SetRegion(isAutomatic ? eNimbraRegion::auto_ : EnumExtention::Parse<eNimbraRegion>(stored));
}

std::string_view NimbraLauncher::RegionCode(eNimbraRegion region)
{
    return region == eNimbraRegion::auto_ ? "auto" : EnumName(region);
}

void NimbraLauncher::SetRegion(eNimbraRegion region)
{
    // The choice goes to the field that Region() gives, to the preference that OnInit reads back,
    // and to the session system.
    Instance()->_region = region;
    Preferences::SetText(RegionKey, RegionCode(region));
    Engine::Get<SessionSystem>().FixedRegion = region == eNimbraRegion::auto_ ? "" : RegionCode(region);
}

void NimbraLauncher::ConnectNimbra(eGameMode mode)
{
    NimbraLauncher& self = *Instance();
    // OnShutdown empties the reference, so connecting after a session has ended makes a new
    // runner.
    if (!Runner())
        self.CreateRunner();
    // Two teams of five make 10; the other modes get 12 places. CreateSession reads this as the
    // room's size, so it has to be set first.
    self._maxPlayerCount = mode == eGameMode::Team_5 ? 10 : 12;

    if (mode == eGameMode::Survival)
        return self.CreateSession(mode);
    Runner()->JoinLobby([](const Status& joined) {
        if (!joined)
            LeaveSession();
    });
}

void NimbraLauncher::LeaveSession(eShutdownReason reason)
{
    if (Runner())
        Runner()->Shutdown(reason);
}

void NimbraLauncher::ReturnToLobby()
{
    // A second call while the first is still waiting does nothing, so the scene is not changed
    // twice.
    if (NimbraLauncher& self = *Instance(); !self._returning.IsRunning())
        self._returning = self.StartRoutine(self.ReturnOnceSettled());
}

std::vector<std::string> NimbraLauncher::MapPathsOf(eGameMode mode)
{
    const bool hasOneMap = mode == eGameMode::Team_5 || mode == eGameMode::Survival;
    // One path per thema for Team_5 and Survival, four for BattleRoyal, otherwise two. MapPath
    // leaves the number out for Survival, so a higher count there would only repeat the same path.
    const int countPerThema = hasOneMap ? 1 : mode == eGameMode::BattleRoyal ? 4 : 2;
    std::vector<std::string> paths;
    for (const eMapThema thema : EnumValues<eMapThema>())
        for (int number = 1; number <= countPerThema; ++number)
            paths.push_back(MapPath(mode, thema, number));
    return paths;
}

std::string NimbraLauncher::CreateMapPath(eGameMode mode)
{
    const std::vector<std::string> paths = MapPathsOf(mode);
    return Engine::GetRandom().Pick(paths);
}

std::optional<std::string> NimbraLauncher::SessionMapPath()
{
    const auto path = Runner() ? Runner()->Session().Property<std::string>("MapPath") : std::nullopt;
    // The path may come from another device, so it counts only if this device's own list for the
    // mode has it.
    return path && std::ranges::count(MapPathsOf(Game().GameMode()), *path) > 0 ? path : std::nullopt;
}

void NimbraLauncher::CreateNetworkInputController()
{
    Instance()->_networkInputCtrlInstance = Instantiate("Prefabs/NetworkInputController");
}

void NimbraLauncher::CreateGraveStone(Vec3 position)
{
    if (Runner())
        Runner()->Spawn("Prefabs/Network/GraveStone", {position, NoRotation, Runner()->LocalPlayer()});
}

void NimbraLauncher::CreateRunner()
{
    SessionRunner& runner = Instantiate("Prefabs/SessionRunner", {.Parent = &GetNode()}).Get<SessionRunner>();
    runner.SessionListUpdated.Add(this, &NimbraLauncher::OnSessionListUpdated);
    runner.PlayerJoined.Add(this, &NimbraLauncher::OnPlayerJoined);
    runner.PlayerLeft.Add(this, &NimbraLauncher::OnPlayerLeft);
    runner.ConnectFailed.Add(this, &NimbraLauncher::OnConnectFailed);
    runner.Disconnected.Add(this, &NimbraLauncher::OnDisconnected);
    runner.ShutDown.Add(this, &NimbraLauncher::OnShutdown);
    runner.ProvidesInput = true;
    _runnerInstance = runner;
}

// The room starts closed; the matching object opens it.
void NimbraLauncher::CreateSession(eGameMode mode)
{
    SessionInfo session{
        .Name = Format("{0}_{1}", Config::Get().CurrentBuildType, Util::GetNonHyphenGUID()),
        .Size = _maxPlayerCount,
        .IsOpen = false,
        .Properties = {{"MapPath", CreateMapPath(mode)},
                       {"SessionLevel", Util::GetSessionLevel()},
                       {"GameMode", ToInt(mode)}},
    };
    Runner()->CreateSession(std::move(session), [this, mode](const Status& started) {
        SetActiveLoading(false);
        if (!started)
            return LeaveSession();
        // Set before the spawns, since the spawner object asks IsMaster to decide whether to place
        // pickups.
        _isMaster = true;
        const SpawnOptions atOrigin{.Position = Vec3(0), .InputAuthority = Runner()->LocalPlayer()};
        _networkSpawnerAdminInstance =
            Runner()->Spawn<NetworkSpawnerAdmin>("Prefabs/Network/NetworkSpawnerAdmin", atOrigin);
        if (mode != eGameMode::Survival)
            _networkMatchingInstance = Runner()->Spawn<NetworkMatching>("Prefabs/Network/NetworkMatching", atOrigin);
    });
}

void NimbraLauncher::JoinSession(const std::string& name)
{
    Runner()->JoinSession(name, [this](const Status& joined) {
        if (joined) {
            _isMaster = false;
            _refusedJoins = 0;
            return;
        }
        // A join that ends with the runner, as when the player gives up matching, is no refusal to match again after.
        _isMatchingAgain = !Runner()->IsShuttingDown() && ++_refusedJoins <= MaxRefusedJoins;
        // The flag has to be set by now, because OnShutdown reads it to choose between matching
        // again and the lobby.
        LeaveSession();
    });
}

void NimbraLauncher::OnSessionListUpdated(const std::vector<SessionInfo>& sessions)
{
    const auto fitting = std::ranges::find_if(sessions, Fits);
    if (fitting != sessions.end())
        JoinSession(fitting->Name);
    else
        CreateSession(Game().GameMode());
}

void NimbraLauncher::OnPlayerJoined(PlayerId player)
{
    OnPlayerJoinedCallback.Raise(*Runner(), player);
    if (Game().GameMode() == eGameMode::Survival) {
        SceneManager::ChangeScene(eSceneName::SurvivalScene);
    } else if (player == Runner()->LocalPlayer() && !_isMaster) {
        // A device that joins looks up the objects that the creator spawned; the creator has kept
        // them since CreateSession.
        _networkMatchingInstance = Runner()->FindFirst<NetworkMatching>();
        _networkSpawnerAdminInstance = Runner()->FindFirst<NetworkSpawnerAdmin>();
    }
}

void NimbraLauncher::OnPlayerLeft(PlayerId player)
{
    OnPlayerLeftCallback.Raise(*Runner(), player);
    DurationSystem::StopAllForce(player);
}

void NimbraLauncher::OnConnectFailed(eConnectFailure failure)
{
    AnalyticsManager::LogEventFormat(eEventID::error_nimbra, Format("connect_failed_{0}", failure));
    // Waiting would not help, so the player is told rather than left to watch the matching screen give up.
    _tellsRelayFull = failure == eConnectFailure::RelayFull;
}

// The reason lets OnShutdown tell a lost connection from a session that was left by choice.
void NimbraLauncher::OnDisconnected() { LeaveSession(eShutdownReason::ServerDisconnect); }

// The runner has despawned every object by now, and destroys itself afterwards.
void NimbraLauncher::OnShutdown(eShutdownReason reason)
{
    // A lost connection ends a match at once, before the battle's own check could say why.
    _tellsLostConnection =
        reason == eShutdownReason::ServerDisconnect && SceneManager::CurrentScene() != eSceneName::LobbyScene;
    if (_networkInputCtrlInstance)
        _networkInputCtrlInstance->Destroy();
    _networkMatchingInstance = nullptr;
    _networkSpawnerAdminInstance = nullptr;
    // Emptied before ConnectNimbra is called below, which would otherwise go on with the runner
    // that has just shut down.
    _runnerInstance = nullptr;
    Message::Send(DeleteMapRequestMsg{});
    Game().SetGameResult(eGameResult::None);
    // Reading the flag also clears it, so one refused join leads to one new attempt. The count of
    // refusals lives on through that attempt and is reset below only when matching is not tried
    // again.
    if (std::exchange(_isMatchingAgain, false))
        return ConnectNimbra(Game().GameMode());
    _refusedJoins = 0;
    ReturnToLobby();
}

// A session may end during the fade into battle, while the lobby still counts as the current scene.
Routine NimbraLauncher::ReturnOnceSettled()
{
    co_await WaitUntil([] { return !SceneManager::IsChanging(); });
    if (SceneManager::CurrentScene() != eSceneName::LobbyScene) {
        SceneManager::ChangeScene(eSceneName::LobbyScene);
        if (std::exchange(_tellsLostConnection, false)) {
            // The message is sent once the lobby has taken over, not during the change of scene.
            co_await WaitUntil([] { return !SceneManager::IsChanging(); });
            Message::Send(ShowCheckPopupMsg{.Title = Util::GetLocalizingText("alertid_error"),
                                            .Info = Util::GetLocalizingText("error_disconnect_gotolobby")});
        }
        co_return;
    }
    PopupManager::ExitPopup<MatchingPopup>();
    if (std::exchange(_tellsRelayFull, false)) {
        Message::Send(ShowCheckPopupMsg{.Title = Util::GetLocalizingText("alert"),
                                        .Info = Util::GetLocalizingText("error_relay_full")});
    }
    // The lobby lets the curtain fall as soon as a survival run is asked for.
    if (Game().GameMode() == eGameMode::Survival)
        Message::Send(FadeInOutMsg{.IsFadeIn = false});
}

} // namespace Velk::Mobile
