#pragma once

#include "data/Enums.h"
#include "driver/Driver.h"
#include "engine/device/Input.h"

namespace Velk::Mobile {
class NetworkCharacter;
}

namespace Velk::Drive {

// Plays a battle with two thumbs, as a plain player would: it keeps in the zone, picks up the boxes on its way, goes
// for the nearest enemy, and uses skills and potions when they are ready.
class Fighter {
public:
    explicit Fighter(Driver& driver) : _driver(driver) {}
    ~Fighter();

    // Ends early, with true, once a result is shown.
    bool Fight(double seconds);
    // One decision, and the moment that passes until the next.
    void Act();
    void UseSkill(Mobile::eNetworkButtonID button, Vec3 direction);

    static bool IsResultShown();
    // Null outside a battle.
    static Mobile::NetworkCharacter* Hero();
    // The living, nearest first.
    static std::vector<Mobile::NetworkCharacter*> EnemiesOf(const Mobile::NetworkCharacter& hero);

private:
    struct Thumb {
        void Press(Vec2 point);
        void Move(Vec2 point);
        void Lift();

        int Finger;
        std::optional<Vec2> PressedAt;
        Vec2 Point{0};
    };

    void Decide(const Mobile::NetworkCharacter& hero);
    void Steer(Vec3 direction);
    void HoldAttack(bool isHeld);
    void UseReadySkill(const Mobile::NetworkCharacter& hero, Vec3 direction);
    bool Tap(std::string_view path);

    Driver& _driver;
    Thumb _left{.Finger = 20};
    Thumb _right{.Finger = 21};
    double _nextSkillTime = 0;
};

} // namespace Velk::Drive
