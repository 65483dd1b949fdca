#include "driver/MatchSeries.h"

#include "combat/NetworkCharacter.h"
#include "core/registries/SceneManager.h"
#include "data/Models.h"
#include "data/characters/AIDataModel.h"
#include "data/characters/SkillDataModel.h"
#include "driver/Fighter.h"
#include "engine/device/Preferences.h"
#include "match/Messages.h"
#include "match/session/NimbraLauncher.h"

namespace Velk::Drive {
namespace {

using namespace Mobile;

constexpr double LongestBattleSeconds = 900;
constexpr int WatchSeconds = 4;
constexpr float LeastProgress = 0.3f;

bool IsSettledIn(bool (*isWanted)(eSceneName))
{
    return !SceneManager::IsChanging() && isWanted(SceneManager::CurrentScene());
}

std::vector<NetworkCharacter*> Living()
{
    std::vector<NetworkCharacter*> characters = NimbraLauncher::Runner()->FindAll<NetworkCharacter>();
    std::erase_if(characters, std::mem_fn(&NetworkCharacter::IsDead));
    return characters;
}

bool IsOneTeamLeft()
{
    const auto areRivals = [](const NetworkCharacter* a, const NetworkCharacter* b) {
        return a->TeamIdx.Get() != b->TeamIdx.Get();
    };
    const std::vector<NetworkCharacter*> living = Living();
    return std::ranges::adjacent_find(living, areRivals) == living.end();
}

bool MeansToMove(const NetworkCharacter& character)
{
    using enum eCharacterState;
    return character.CurrState() == Walk || character.CurrState() == Run || character.CurrState() == Chase;
}

} // namespace

// The modes take turns, so that a short series has some of each.
MatchSeries::MatchSeries(Driver& driver) : _driver(driver)
{
    for (std::size_t round = 0; round < NimbraLauncher::MapPathsOf(eGameMode::BattleRoyal).size(); ++round)
        for (const eGameMode mode : EnumValues<eGameMode>())
            if (const std::vector<std::string> paths = NimbraLauncher::MapPathsOf(mode); round < paths.size())
                _fixtures.push_back({mode, mode == eGameMode::Survival ? "" : paths[round]});
}

void MatchSeries::PlayNext()
{
    const auto& [mode, mapPath] = _fixtures[_played++ % _fixtures.size()];
    TakeAnyHero();
    Start(mode, mapPath);
    MapsPlayed.insert(*NimbraLauncher::SessionMapPath());

    // After the player's own death, the bots are watched until they have settled it among themselves.
    const double start = Engine::RealTime();
    _resultAt.reset();
    while (!Fighter::IsResultShown() || (mode != eGameMode::Survival && !IsOneTeamLeft())) {
        if (Engine::RealTime() - start > LongestBattleSeconds)
            Fatal("the match on {} did not end", *NimbraLauncher::SessionMapPath());
        WatchBots();
    }
    const double battleSeconds = Engine::RealTime() - start;
    const bool isWin = Models::Game().CurrentGameResult() == eGameResult::Win;
    Tally& tally = ByMode[mode];
    tally.Played += 1;
    tally.Wins += isWin;
    tally.ResultSeconds += _resultAt.value_or(Engine::RealTime()) - start;
    tally.BattleSeconds += battleSeconds;
    BattleSeconds += battleSeconds;
    Wins += isWin;
    Leave();
}

void MatchSeries::Start(eGameMode mode, const std::string& mapPath)
{
    if (!mapPath.empty() && std::ranges::count(NimbraLauncher::MapPathsOf(mode), mapPath) == 0)
        Fatal("{} is no map of {}", mapPath, mode);
    Models::User().AddStamina(Constants::StaminaPerMatch);
    Models::Game().SetGameMode(mode);
    for (;;) {
        NimbraLauncher::ConnectNimbra(mode);
        Require([] { return NimbraLauncher::SessionMapPath().has_value(); }, "no room was made");
        if (mapPath.empty() || NimbraLauncher::SessionMapPath() == mapPath)
            break;
        Leave();
    }
    Require([] { return IsSettledIn(SceneManager::IsBattleScene); }, "the battle did not begin");
}

// As by the result's button, or a versus scene would take the end of the session for a lost connection.
void MatchSeries::Leave()
{
    Message::Send(ClickBtnGoToLobbyMsg{});
    NimbraLauncher::LeaveSession();
    _driver.Wait(0.2);
    const auto isLobby = [](eSceneName scene) { return scene == eSceneName::LobbyScene; };
    Require([&] { return !NimbraLauncher::Runner() && IsSettledIn(isLobby); }, "the lobby did not return");
    if (Driver::FindShown("CheckPopup"))
        Fatal("a dialog was left open");
}

void MatchSeries::TakeHero(eCharacterID id, int doubleTapSkill, int swipeSkill, bool usesSkillButtons)
{
    const CharacterInfoPtr model = DataModelManager::Require<AIDataModel>().CreateAICharacter(id, 1);
    CharacterInfoData& hero = Models::CurrentHero();
    hero.CharacterID = id;
    hero.SkinCode = BasicSkinCode(id);
    hero.WeaponKind = model->WeaponKind;
    hero.WeaponData = model->WeaponData;
    hero.DoubletabSkillCode = doubleTapSkill;
    hero.SwipeSkillCode = swipeSkill;
    Preferences::SetInt(Constants::PREFS_SKILL_USE_MODE, usesSkillButtons);
}

void MatchSeries::TakeAnyHero()
{
    Random& random = _driver.GetRandom();
    const std::vector<eCharacterID> heroes = EnumValues<eCharacterID>();
    const eCharacterID id = random.Pick(heroes);
    const auto anySkill = [&](eNetworkButtonID button) {
        const std::vector<int> codes = DataModelManager::Require<SkillDataModel>().GetSkillCodes(id, button);
        return random.Pick(codes);
    };
    const int doubleTapSkill = anySkill(eNetworkButtonID::DoubleTab);
    TakeHero(id, doubleTapSkill, anySkill(eNetworkButtonID::Swipe), _played % 2 == 0);
}

void MatchSeries::Require(const std::function<bool()>& condition, std::string_view failure)
{
    if (!_driver.RunUntil(condition))
        Fatal("{}", failure);
}

void MatchSeries::WatchBots()
{
    std::vector<std::pair<Ref<NetworkCharacter>, Vec3>> suspects;
    for (NetworkCharacter* character : Living())
        if (character->IsBot())
            suspects.emplace_back(character, character->Position());

    Fighter fighter(_driver);
    const double end = Engine::RealTime() + WatchSeconds;
    while (Engine::RealTime() < end) {
        fighter.Act();
        if (!_resultAt && Fighter::IsResultShown())
            _resultAt = Engine::RealTime();
        std::erase_if(suspects, [](const auto& suspect) {
            const auto& [bot, place] = suspect;
            return !bot || !bot->IsSpawned() || !MeansToMove(*bot) ||
                   glm::distance(bot->Position(), place) > LeastProgress;
        });
    }
    for (const auto& [bot, place] : suspects)
        StuckBots.push_back(fmt::format("match {} on {}: {} at ({:.1f}, {:.1f})", _played,
                                        *NimbraLauncher::SessionMapPath(), bot->CurrState(), place.x, place.z));
}

} // namespace Velk::Drive
