#pragma once

#include "data/Enums.h"
#include "driver/Driver.h"

#include <map>
#include <set>

namespace Velk::Drive {

// Plays match after match against bots, from the lobby and back, going through every map of every mode in turn, with
// any hero and skills. A match that does not end is a failure, as is any logged error.
class MatchSeries {
public:
    explicit MatchSeries(Driver& driver);

    void PlayNext();
    // Returns when the battle scene is shown. Only a versus match can be had on a map of one's choice.
    void Start(Mobile::eGameMode mode, const std::string& mapPath = {});
    void Leave();

    // Turns the player's current hero into one of another kind, on this device only.
    static void TakeHero(Mobile::eCharacterID id, int doubleTapSkill, int swipeSkill, bool usesSkillButtons);

    // How the plain player fared in one mode. The result comes at the player's own death or win; the battle lasts
    // until one team is left.
    struct Tally {
        int Played = 0;
        int Wins = 0;
        double ResultSeconds = 0;
        double BattleSeconds = 0;
    };

    int Wins = 0;
    double BattleSeconds = 0;
    std::map<Mobile::eGameMode, Tally> ByMode;
    std::set<std::string> MapsPlayed;
    // Where and when a bot that meant to move got nowhere.
    std::vector<std::string> StuckBots;

private:
    struct Fixture {
        Mobile::eGameMode Mode;
        std::string MapPath;
    };

    void Require(const std::function<bool()>& condition, std::string_view failure);
    void TakeAnyHero();
    void WatchBots();

    Driver& _driver;
    std::vector<Fixture> _fixtures;
    std::size_t _played = 0;
    std::optional<double> _resultAt;
};

} // namespace Velk::Drive
