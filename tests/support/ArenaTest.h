#pragma once

#include "combat/Messages.h"
#include "combat/NetworkCharacter.h"
#include "combat/input/AttackBtn.h"
#include "combat/input/NetworkInputController.h"
#include "data/player/GameDataModel.h"
#include "engine/navigation/NavSurface.h"
#include "match/Messages.h"
#include "match/map/MagneticController.h"
#include "online/session/SessionSystem.h"
#include "server/relay/MemoryRelay.h"
#include "support/GameDataTest.h"

namespace Velk::Mobile {

// A running session on a bare floor, with real characters but no scene or screens. All are run by this one device.
class ArenaTest : public GameDataTest {
protected:
    static constexpr int FullHp = 1000;

    struct Fighter {
        eCharacterID Hero = eCharacterID::Rurur;
        int Team = 0;
        Vec3 Position{0};
        float Yaw = 0;
        int Skill = 1000;
        int Atk = 100;
        float Critical = 0;
    };

    ArenaTest()
    {
        _hero = MakePlayer();
        Model<GameDataModel>().SetGameMode(eGameMode::Team_5);
        Build("<Node><ResourcesManager/><SoundManager/><FxManager/><DurationSystem/></Node>");
        Build(R"(<Node template="Prefabs/Looks/Zone" component="MagneticController"/>)")
            .Get<MagneticController>()
            .Init();
        _surface = &Build(R"(<NavSurface><BoxCollider layer="Ground" size="40 1 40" center="0 -0.5 0"/></NavSurface>)")
                        .Get<NavSurface>();
        _attackBtn =
            Build(R"(<Canvas><Image name="_mainImg" component="AttackBtn"/></Canvas>)").FindInTree<AttackBtn>();

        Engine::Get<Online::SessionSystem>().Finder = [this](const std::string& region, auto answer) {
            answer(Online::RelayRoute{_relay.Connect(), "ticket", region});
        };
        _runner = Instantiate("Prefabs/SessionRunner").Get<Online::SessionRunner>();
        _runner->ProvidesInput = true;
        _runner->InputRequested.Add(
            [this](Online::TickInput& input) { input.Set(NetworkInputController::NetworkInputData{_stick}); });
        _runner->CreateSession({.Name = "Arena", .Size = 12}, nullptr);
        Run(0.1);
    }

    ~ArenaTest() override
    {
        EXPECT_THAT(_log.Errors, testing::IsEmpty());
        _engine.reset();
    }

    NetworkCharacter& SpawnPlayer(const Fighter& fighter) { return Spawn("User", _runner->LocalPlayer(), fighter); }
    NetworkCharacter& SpawnBot(const Fighter& fighter) { return Spawn("AI", _nextID++, fighter); }

    // Counts as a bot, but stands still and does nothing.
    NetworkCharacter& SpawnDummy(Vec3 position, int team = 1)
    {
        NetworkCharacter& dummy = SpawnBot({.Team = team, .Position = position});
        dummy.SetEnabled(false);
        return dummy;
    }

    void AddWall(Vec3 center, Vec3 size = {4, 3, 0.5f})
    {
        Build(fmt::format(R"(<BoxCollider layer="Level" position="{} 1 {}" size="{} {} {}"/>)", center.x, center.z,
                          size.x, size.y, size.z),
              &_surface->GetNode());
    }

    void Start()
    {
        Step();
        Message::Send(GameStartMsg{});
        Step();
    }

    void HoldAttack(bool isHeld) const { isHeld ? _attackBtn->OnPointerDown({}) : _attackBtn->OnPointerUp({}); }

    Server::MemoryRelay _relay{[](std::string_view, std::string_view) { return Status(); }, &Engine::RealTime};
    Ref<Online::SessionRunner> _runner;
    CharacterInfoPtr _hero;
    NavSurface* _surface = nullptr;
    Vec3 _stick{0};

private:
    NetworkCharacter& Spawn(std::string_view kind, int playerID, const Fighter& fighter)
    {
        const std::string path = fmt::format("Prefabs/Network/NetworkCharacter{}_{}", kind, fighter.Hero);
        const Online::SpawnOptions options{fighter.Position, FromYaw(fighter.Yaw), _runner->LocalPlayer()};
        return *_runner->Spawn<NetworkCharacter>(path, options, [&](NetworkCharacter& character) {
            character.PlayerID = playerID;
            character.PlayerName = fmt::format("{}{}", kind, playerID);
            character.TeamIdx = fighter.Team;
            character.CharacterID = ToInt(fighter.Hero);
            character.WeaponKind = ToInt(fighter.Hero);
            character.WeaponName = "../no such weapon";
            character.Hp = FullHp;
            character.Atk = fighter.Atk;
            character.AtkSpd = 1;
            character.MoveSpd = 180;
            character.CriticalPercent = fighter.Critical;
            character.AtkRange = 10;
            character.SightRange = 10;
            character.CurrPotionCnt = 2;
            character.DoubletabSkillCode = fighter.Skill < 2000 ? fighter.Skill : 1000;
            character.SwipeSkillCode = fighter.Skill < 2000 ? 2000 : fighter.Skill;
        });
    }

    PointerListener* _attackBtn = nullptr;
    int _nextID = 20;
};

} // namespace Velk::Mobile
