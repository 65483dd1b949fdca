/*
 * Plays a battle by reading the game's state directly and answering with touch events, as two
 * fingers would send them. Fight repeats Act until a result shows or the time runs out; Act takes
 * one decision, then lets the game run on for a moment. A decision steers with the left thumb and
 * attacks with the right, which also taps the potion and skill buttons. Both thumbs stay down from
 * one decision to the next, so steering and attacking must look at what is already pressed before
 * they push anything.
 */
#include "driver/Fighter.h"

#include "combat/NetworkCharacter.h"
#include "combat/input/AttackBtn.h"
#include "combat/input/NotifableJoyStick.h"
#include "combat/pickups/NetworkWealthBox.h"
#include "data/Models.h"
#include "engine/device/Screen.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "match/map/MagneticController.h"
#include "match/session/NimbraLauncher.h"

namespace Velk::Drive {
namespace {

using namespace Mobile;

constexpr double ReactionSeconds = 0.1;
constexpr float StickPull = 200;
constexpr float ZoneMargin = 4;
constexpr float BoxDetour = 7;
constexpr float CalmDistance = 9;

template <class T>
Vec2 CenterOf()
{
    return Widget::Of(Node::Root().FindInTree<T>()->GetNode()).ScreenCenter();
}

// Under the left thumb, with room to pull all round.
Vec2 StickCenter() { return {StickPull + 25, Screen::Height() - StickPull - 35}; }

// World z runs up the screen while screen y runs down, hence the minus: (0, 0, 1) becomes (0,
// -200).
Vec2 Pull(Vec3 direction) { return Vec2(direction.x, -direction.z) * StickPull; }

// Tests a point further out from the world's origin, so the hero turns back before the edge: at 10
// units out, the point at 14 must still be in the zone. Survival skips the test.
bool IsSafe(Vec3 position)
{
    return Models::Game().GameMode() == eGameMode::Survival ||
           MagneticController::CheckInMagneticField(position + Normalized(position) * ZoneMargin);
}

// Needs a flat distance below 0.47 of the sight range, 4.7 for a range of 10, and no level
// geometry between them at 0.8 above the hero's position.
bool CanHit(const NetworkCharacter& hero, const NetworkCharacter& enemy)
{
    const Vec3 line = Flattened(enemy.Position() - hero.Position());
    return glm::length(line) < hero.SightRange * 0.47f &&
           !Physics::Raycast(hero.Position() + Axis::Up * 0.8f, Normalized(line), glm::length(line), eLayer::Level);
}

// Takes the first box that qualifies, which need not be the nearest.
std::optional<Vec3> BoxNear(Vec3 position)
{
    for (const NetworkWealthBox* box : NimbraLauncher::Runner()->FindAll<NetworkWealthBox>())
        if (Vec3 place = box->GetNode().Position(); box->IsLife.Get() && IsSafe(place))
            if (glm::distance(place, position) < BoxDetour)
                return place;
    return std::nullopt;
}

// Zero at the goal.
Vec3 WayTo(Vec3 from, Vec3 goal)
{
    if (glm::length(Flattened(goal - from)) < 1.1f)
        return Vec3(0);
    // Without a mesh, or when the start cannot be placed on it, the way is a straight line to the
    // goal.
    if (const std::shared_ptr<const NavMesh> mesh = Engine::Get<Navigation>().Mesh())
        if (NavPath path(mesh); path.PlaceAt(from)) {
            path.SetGoal(goal);
            goal = path.NextCorner();
        }
    return Normalized(Flattened(goal - from));
}

} // namespace

Fighter::~Fighter()
{
    // A finger left down would stay pressed in the game after the fighter is gone.
    _left.Lift();
    _right.Lift();
}

bool Fighter::Fight(double seconds)
{
    const double end = Engine::RealTime() + seconds;
    while (!IsResultShown() && Engine::RealTime() < end)
        Act();
    return IsResultShown();
}

void Fighter::Act()
{
    const NetworkCharacter* hero = Hero();
    if (hero && !hero->IsDead() && Node::Root().FindInTree<AttackBtn>() && !IsResultShown())
        Decide(*hero);
    // Waits even when there was nothing to decide; otherwise Fight would loop without letting the
    // game advance.
    _driver.Wait(ReactionSeconds);
}

bool Fighter::IsResultShown() { return Driver::FindShown("ResultPopup") || Driver::FindShown("SurvivalResultPopup"); }

NetworkCharacter* Fighter::Hero()
{
    if (const Online::SessionRunner* runner = NimbraLauncher::Runner())
        for (NetworkCharacter* character : runner->FindAll<NetworkCharacter>())
            if (character->IsMine())
                return character;
    return nullptr;
}

// Needs a running session, which a hero from Hero() implies.
std::vector<NetworkCharacter*> Fighter::EnemiesOf(const NetworkCharacter& hero)
{
    std::vector<NetworkCharacter*> enemies = NimbraLauncher::Runner()->FindAll<NetworkCharacter>();
    std::erase_if(enemies, [](const NetworkCharacter* other) { return other->IsSameTeam || other->IsDead(); });
    std::ranges::stable_sort(enemies, {}, [&hero](const NetworkCharacter* enemy) {
        return glm::distance(enemy->Position(), hero.Position());
    });
    return enemies;
}

void Fighter::Decide(const NetworkCharacter& hero)
{
    const Vec3 here = hero.Position();
    const std::vector<NetworkCharacter*> enemies = EnemiesOf(hero);
    const NetworkCharacter* enemy = enemies.empty() ? nullptr : enemies.front();
    const bool isInReach = enemy && CanHit(hero, *enemy);
    const bool isCalm = !enemy || glm::distance(enemy->Position(), here) > CalmDistance;
    const Vec3 aim = isInReach ? Normalized(Flattened(enemy->Position() - here)) : Vec3(0);
    // Within about 32 degrees of the aim. Out of reach the aim is zero, so the product is 0 and
    // the attack is let go.
    const bool isFacing = glm::dot(aim, hero.GetNode().Forward()) > 0.85f;

    HoldAttack(isFacing);
    // An enemy in reach comes before the zone: the hero turns to it, then stands still to attack.
    // The world's origin is the goal when the zone is near its edge or nothing better is left.
    if (!IsSafe(here) && !isInReach)
        Steer(WayTo(here, Vec3(0)));
    else if (isInReach)
        Steer(isFacing ? Vec3(0) : aim);
    else if (const std::optional<Vec3> box = isCalm ? BoxNear(here) : std::nullopt)
        Steer(WayTo(here, *box));
    else
        Steer(WayTo(here, enemy && IsSafe(enemy->Position()) ? enemy->Position() : Vec3(0)));

    if (hero.CurrPotionCnt > 0 && hero.Hp < hero.OriginHp / 2)
        Tap("_potionBtn");
    else if (isFacing && Engine::RealTime() >= _nextSkillTime)
        UseReadySkill(hero, aim);
}

void Fighter::Steer(Vec3 direction)
{
    if (direction == Vec3(0)) {
        // Lifting the thumb so soon after a pull could count as a swipe.
        if (_left.PressedAt)
            _left.Move(*_left.PressedAt);
        return;
    }
    // A thumb that came down on the curtain never reached the stick.
    const NotifableJoyStick& stick = *Node::Root().FindInTree<NotifableJoyStick>();
    // Lifting here lets the next decision press afresh.
    if (_left.PressedAt && _left.Point != *_left.PressedAt && stick.Direction() == Vec2(0))
        return _left.Lift();
    if (!_left.PressedAt)
        _left.Press(StickCenter());
    _left.Move(*_left.PressedAt + Pull(direction));
}

void Fighter::HoldAttack(bool isHeld)
{
    if (!isHeld)
        _right.Lift();
    else if (!_right.PressedAt)
        _right.Press(CenterOf<AttackBtn>());
}

void Fighter::UseReadySkill(const NetworkCharacter& hero, Vec3 direction)
{
    for (const eNetworkButtonID button : {eNetworkButtonID::DoubleTab, eNetworkButtonID::Swipe})
        if (!hero.IsCooling(button)) {
            // One pause for both skills: after a use at 10 s, neither is tried before 12 s.
            _nextSkillTime = Engine::RealTime() + 2;
            return UseSkill(button, direction);
        }
}

// By its button where the player has chosen buttons, and otherwise by its gesture on the stick.
void Fighter::UseSkill(eNetworkButtonID button, Vec3 direction)
{
    const bool isDoubleTap = button == eNetworkButtonID::DoubleTab;
    if (Tap(isDoubleTap ? "_doubletabBtn" : "_swipeBtn"))
        return;

    const Vec2 stick = StickCenter();
    // The gesture needs a press of its own, so steering lets go first; the next Steer presses
    // again.
    _left.Lift();
    for (int touch = 0; touch < (isDoubleTap ? 2 : 1); ++touch) {
        _left.Press(stick);
        // Gives the press a frame of its own before the move or the lift.
        _driver.Step();
        if (!isDoubleTap) {
            _left.Move(stick + Pull(direction));
            _driver.Wait(0.05);
        }
        _left.Lift();
        _driver.Step();
    }
    _driver.Wait(0.2);
}

bool Fighter::Tap(std::string_view path)
{
    Node* button = Driver::FindShown(path);
    if (!button)
        return false;
    // The same finger may be holding the attack, so that ends first; the next decision that wants
    // it presses again.
    _right.Lift();
    _right.Press(Widget::Of(*button).ScreenCenter());
    _driver.Step();
    _right.Lift();
    return true;
}

void Fighter::Thumb::Press(Vec2 point)
{
    PressedAt = Point = point;
    Input::Push(TouchEvent{eTouchPhase::Began, Finger, point});
}

void Fighter::Thumb::Move(Vec2 point)
{
    Point = point;
    Input::Push(TouchEvent{eTouchPhase::Moved, Finger, point});
}

void Fighter::Thumb::Lift()
{
    // Clearing PressedAt in the same step makes a second lift do nothing.
    if (std::exchange(PressedAt, std::nullopt))
        Input::Push(TouchEvent{eTouchPhase::Ended, Finger, Point});
}

} // namespace Velk::Drive
