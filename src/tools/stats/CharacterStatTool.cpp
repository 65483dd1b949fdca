/*
 * Lets one hero be driven with the stick while its numbers are edited in a panel. Configure loads
 * the starting values; OnCreate checks the list of heroes, wakes the chosen one and ties each
 * panel row to its variable. Each frame then reads the stick, copies all the stats to the hero and
 * moves it, and the late frame draws the camera after it. ForEachEditable is the one list behind
 * both loading and editing, so a number added there needs an attribute and a row of the same name.
 */
#include "base/Log.h"
#include "combat/input/NotifableJoyStick.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/ui/TextInput.h"
#include "tools/stats/TestCharacter.h"

namespace Tool = Velk::CharacterStatTool;

// Tunes a hero's stats by hand against a dummy. What is typed into the panel counts from the next frame.
class CharacterStatTool final : public Velk::Component {
    using Vec3 = Velk::Vec3;

    void Configure(Velk::Fields& fields) override
    {
        fields.Read("currCharacterID", _currCharacterID);
        fields.Read("enemyHP", _enemyHP);
        ForEachEditable([&](std::string_view name, auto& value) { fields.Read(name, value); });
    }

    void OnCreate() override
    {
        InitCamera();
        InitEnemy();
        // The tool plays whichever hero its stage names, so the stage holds one of each, in the order of their ids.
        for (const Velk::Mobile::eCharacterID hero : Velk::EnumValues<Velk::Mobile::eCharacterID>()) {
            // The size test has to come first: with three heroes in the list, id 3 gives 3 >= 3
            // and the || never reads place 3.
            if (Velk::ToInt(hero) >= std::ssize(ArrCharacter) || ArrCharacter[Velk::ToInt(hero)]->CharacterID() != hero)
                Velk::Fatal("Stages/Developer/CharacterStatTool has no StatHero for {} at place {}", hero,
                            Velk::ToInt(hero));
        }
        // The id can serve as an index only because the loop above has matched every place with
        // its hero.
        _userCharacter = ArrCharacter[Velk::ToInt(_currCharacterID)];
        _userCharacter->Init();
        ForEachEditable([this](std::string_view name, auto& value) { Expose(name, value); });
    }

    void OnFrame() override
    {
        UpdateJoystick();
        // Goes before the move, so that a number typed since the last frame already counts in this
        // one.
        UpdateCharacterStat();
        _userCharacter->UpdateCharacter(_currDir);
    }

    void OnLateFrame() override { UpdateCamera(_userCharacter->GetNode()); }

    void InitCamera()
    {
        _mainCam->SetFieldOfView(_fov);
        _mainCam->GetNode().SetPosition(_originPos);
        // The camera is turned only here. UpdateCamera just moves it, so editing the origin later
        // shifts the view without changing its angle.
        _mainCam->GetNode().LookAt(Vec3(0));
    }

    // Set once at the start, so hits wear the enemy down, while the hero's own HP is written anew
    // every frame by UpdateCharacterStat.
    void InitEnemy() { _enemy->HP = _enemyHP; }
    // The stick's y becomes z, because heroes move on the ground plane and y points up.
    void UpdateJoystick() { _currDir = {_joystick->Direction().x, 0, _joystick->Direction().y}; }
    void UpdateCharacterStat() { _userCharacter->UpdateCharacterStat(_stats); }

    void UpdateCamera(const Velk::Node& target)
    {
        Velk::Node& camera = _mainCam->GetNode();
        _mainCam->SetFieldOfView(_fov);
        // Covers a fixed share of the remaining way each frame: with 0.08 and 10 units to go it
        // moves 0.8, then 0.736. The _currDir term aims ahead of the hero, by 2.1 units for a
        // direction of length 1.
        camera.SetPosition(
            Velk::Lerp(camera.Position(), target.Position() + _originPos + _currDir * _diff, _lerpValue));
    }

    // Each name is both an attribute of the template and a row of the panel.
    template <class Visitor>
    void ForEachEditable(Visitor visit)
    {
        visit("hp", _stats.Hp);
        visit("atk", _stats.Atk);
        visit("atkSpd", _stats.AtkSpd);
        visit("walkSpd", _stats.WalkSpd);
        visit("moveSpd", _stats.MoveSpd);
        visit("sightRange", _stats.SightRange);
        visit("criticalPercent", _stats.CriticalPercent);
        visit("fov", _fov);
        visit("lerpValue", _lerpValue);
        visit("diff", _diff);
        visit("originX", _originPos.x);
        visit("originY", _originPos.y);
        visit("originZ", _originPos.z);
    }

    template <class Number>
    void Expose(std::string_view name, Number& value)
    {
        auto& input = *_panel->FindNode(name)->FindInTree<Velk::TextInput>();
        input.SetText(fmt::to_string(value));
        // The captured reference points at a member of this component, so it must not outlive the
        // component.
        input.Changed.Add(this, [&value](const std::string& text) {
            // Parsed into a separate variable, so text that ParseField refuses leaves the last
            // value in use.
            if (Number typed{}; Velk::ParseField(text, typed))
                value = typed;
        });
    }

    Velk::BoundList<Tool::TestCharacter> ArrCharacter{this, "ArrCharacter"};
    Velk::Bound<Tool::TestCharacter> _enemy{this, "_enemy"};
    Velk::Bound<Velk::Node> _panel{this, "_panel"};
    Velk::Mobile::eCharacterID _currCharacterID = Velk::Mobile::eCharacterID::Rurur;
    Tool::TestCharacter* _userCharacter = nullptr;
    Tool::Stats _stats;
    int _enemyHP = 0;

    Vec3 _originPos{0, 25, -22.5f};
    float _fov = 25;
    float _lerpValue = 0.08f;
    float _diff = 2.1f;
    Velk::Bound<Velk::Camera> _mainCam{this};

    Vec3 _currDir{0};
    Velk::Bound<Velk::Mobile::NotifableJoyStick> _joystick{this};
};

VELK_COMPONENT(CharacterStatTool);
