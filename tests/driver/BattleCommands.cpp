#include "combat/Messages.h"
#include "combat/NetworkCharacter.h"
#include "combat/pickups/NetworkWealthBox.h"
#include "driver/Fighter.h"
#include "driver/MatchSeries.h"
#include "engine/scene/Fields.h"
#include "match/session/NetworkMatching.h"
#include "match/session/NimbraLauncher.h"
#include "match/table/GameInfoAdmin.h"

namespace Velk::Drive {
namespace {

using namespace Mobile;

constexpr int FatalDamage = 9'999'999;

NetworkCharacter& RequireHero()
{
    NetworkCharacter* hero = Fighter::Hero();
    if (!hero)
        Fatal("the player has no character");
    return *hero;
}

eGameMode ParseMode(std::string_view name)
{
    eGameMode mode{};
    if (!ParseField(name, mode))
        Fatal("there is no mode \"{}\"", name);
    return mode;
}

// From the lobby straight into a battle, past its buttons.
VELK_COMMAND("start-match MODE [MAP]")
{
    MatchSeries(driver).Start(ParseMode(arguments[0]), arguments.size() > 1 ? arguments[1] : "");
}

// Picks one of eGameMode in the lobby.
VELK_COMMAND("choose-mode MODE")
{
    const eGameMode mode = ParseMode(arguments[0]);
    driver.RunScript(fmt::format("tap _selectModeBtn\nuntil SelectGameModePopup\nwait 0.4\ntap _arrGameModeBtn[{}]\n"
                                 "until-gone SelectGameModePopup",
                                 ToInt(mode)));
}

// On the device that made the room: holds the room open until N players are in it, however long their way in takes,
// so that a slow machine or a bad network does not hand their seats to bots.
VELK_COMMAND("gather N")
{
    const std::size_t wanted = arguments.Integer(0);
    const bool isGathered = driver.RunUntil([wanted] {
        auto* runner = NimbraLauncher::Runner();
        NetworkMatching* matching = runner ? runner->FindFirst<NetworkMatching>() : nullptr;
        if (!matching || !matching->HasStateAuthority())
            Fatal("this device leads no matching");
        if (runner->Players().size() >= wanted)
            return true;
        matching->WaitTime = 0;
        return false;
    });
    if (!isGathered)
        Fatal("fewer than {} players came", wanted);
}

// Without S, a battle that never comes to a result is a failure.
VELK_COMMAND("fight [S]")
{
    if (!Fighter(driver).Fight(arguments.Number(0, 600)) && arguments.size() == 0)
        Fatal("the battle did not end");
}

// The player's character deals a fatal hit to the N nearest enemies, or to all of them, one after another.
VELK_COMMAND("slay [N]")
{
    const std::vector<NetworkCharacter*> living = Fighter::EnemiesOf(RequireHero());
    const std::vector<Ref<NetworkCharacter>> enemies(living.begin(), living.end());
    for (std::size_t i = 0; i < enemies.size() && (arguments.size() == 0 || std::cmp_less(i, arguments.Integer(0)));
         ++i) {
        const NetworkCharacter& hero = RequireHero();
        if (enemies[i] && enemies[i]->IsSpawned())
            enemies[i]->rpcAttackHit(hero.PlayerID, hero.Hero(), hero.Weapon(), FatalDamage, false, Vec3(0));
        driver.Wait(0.1);
    }
}

// Puts the player's character at one closed box after another, until it has opened one undisturbed.
VELK_COMMAND("take-box")
{
    for (const NetworkWealthBox* box : NimbraLauncher::Runner()->FindAll<NetworkWealthBox>()) {
        if (!box->IsLife)
            continue;
        RequireHero().CharacterTeleport(box->GetNode().Position() + Axis::Forward);
        if (driver.RunUntil([box] { return !box->GetNode().IsShown(); }, 3.5))
            return;
    }
    Fatal("no box opened");
}

// Brings the player's character and the N - 1 living characters nearest to it round the nearest closed box, a step
// apart, as a scramble for a box ends up.
VELK_COMMAND("crowd N")
{
    NetworkCharacter& hero = RequireHero();
    const Vec3 here = hero.Position();
    const NetworkWealthBox* box = nullptr;
    for (const NetworkWealthBox* each : NimbraLauncher::Runner()->FindAll<NetworkWealthBox>())
        if (each->IsLife &&
            (!box || glm::distance(each->GetNode().Position(), here) < glm::distance(box->GetNode().Position(), here)))
            box = each;
    if (!box)
        Fatal("no closed box is left");

    std::vector<NetworkCharacter*> others = NimbraLauncher::Runner()->FindAll<NetworkCharacter>();
    std::erase_if(others, [&hero](const NetworkCharacter* other) { return other == &hero || other->IsDead(); });
    std::ranges::stable_sort(others, {},
                             [here](const NetworkCharacter* other) { return glm::distance(other->Position(), here); });
    others.insert(others.begin(), &hero);
    const std::size_t count = std::min<std::size_t>(arguments.Integer(0), others.size());
    for (std::size_t i = 0; i < count; ++i) {
        const float turn = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(count);
        others[i]->CharacterTeleport(box->GetNode().Position() + 1.6f * Vec3(std::sin(turn), 0, std::cos(turn)));
    }
    driver.Step();
}

// Gives the player's character more HP than a script can lose.
VELK_COMMAND("toughen")
{
    NetworkCharacter& hero = RequireHero();
    hero.Hp = hero.OriginHp = FatalDamage / 10;
}

// The player's character dies as if in the zone, or with "slain" by the nearest enemy's hit.
VELK_COMMAND("perish [slain]")
{
    NetworkCharacter& hero = RequireHero();
    if (arguments.size() == 0) {
        hero.DecreaseHp(ZoneAttackerID, FatalDamage, false);
    } else {
        if (arguments[0] != "slain")
            Fatal("perish takes only \"slain\", not {}", arguments[0]);
        const std::vector<NetworkCharacter*> enemies = Fighter::EnemiesOf(hero);
        if (enemies.empty())
            Fatal("no enemy is left to slay the player");
        const NetworkCharacter& killer = *enemies.front();
        hero.rpcAttackHit(killer.PlayerID, killer.Hero(), killer.Weapon(), FatalDamage, false, Vec3(0));
    }
    driver.Step();
}

// This device's table of a versus match: name, kills and rank of each place.
VELK_COMMAND("standings")
{
    const GameInfoAdmin* table = Node::Root().FindInTree<GameInfoAdmin>();
    if (!table)
        Fatal("no versus match is running");
    Json places = Json::object();
    for (const auto& [id, place] : table->PlayerInfos())
        places[std::to_string(id)] = {{"Name", place.PlayerName}, {"Kills", place.KillCnt}, {"Rank", place.Ranking}};
    fmt::print("{}\n", ToJsonText(places));
}

} // namespace
} // namespace Velk::Drive
