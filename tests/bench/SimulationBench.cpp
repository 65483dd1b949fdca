/*
 * Measures the CPU time of three parts of the simulation: baking a navigation surface, stepping a
 * fight and computing a fog grid. The scenes are built from XML in one engine with a fixed seed
 * and a manual clock, and obstacles and figures are scattered at random. The figures walk on the
 * baked arena, so the bake has to come before the fight.
 */
#include "base/Install.h"
#include "bench/Benchmark.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/FogOfWar.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavSurface.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Template.h"

namespace Velk::Bench {
namespace {

Node& Build(std::string_view xml, const Placement& placement = {})
{
    return Template::Parse(xml)->Instantiate(placement);
}

Vec3 RandomSpot(float size)
{
    Random& random = Engine::GetRandom();
    return Vec3{random.Range(-0.5f, 0.5f), 0, random.Range(-0.5f, 0.5f)} * size;
}

NavSurface& BuildArena(float size, int obstacles)
{
    // The box is one unit high and centred at -0.5, so its top, the ground, lies at height 0,
    // where the obstacles are placed.
    Node& arena = Build(fmt::format(
        R"(<NavSurface><BoxCollider layer="Ground" size="{0} 1 {0}" center="0 -0.5 0"/></NavSurface>)", size));
    // Even indices give walls and odd ones pillars. A turn of 22.5 degrees per index leaves the
    // walls at multiples of 45, such as 45 for index 2.
    for (int index = 0; index < obstacles; ++index) {
        Build(index % 2 == 0 ? R"(<BoxCollider layer="Level" size="2.5 4 0.8"/>)"
                             : R"(<CylinderCollider layer="Prop" radius="0.4"/>)",
              {.Parent = &arena, .Position = RandomSpot(size), .Rotation = FromYaw(45.0f * index / 2)});
    }
    return arena.Get<NavSurface>();
}

// Does what a bot asks of the engine: it walks, sweeps a fan of rays, searches around itself and shoots.
class Skirmisher final : public Component {
    void OnFixedStep() override
    {
        Node& node = GetNode();
        const Vec3 chest = node.Position() + Axis::Up;
        if (_steps % 240 == 0)
            node.Get<NavAgent>().SetDestination(RandomSpot(50));
        // 21 rays, 3 degrees apart, cover 30 degrees to either side.
        for (int ray = -10; ray <= 10; ++ray)
            Physics::Raycast(chest, FromYaw(3.0f * ray) * node.Forward(), 6,
                             {eLayer::Player, eLayer::Level, eLayer::Prop});
        Physics::OverlapSphere(chest, 18, eLayer::Player);
        // Counted up before the test, so the first shot falls on the 40th call, whereas the first
        // destination is set on the very first.
        if (++_steps % 40 == 0)
            Shoot(chest + node.Forward());
    }

    void Shoot(Vec3 from)
    {
        Node& shot = _shot->Instantiate({.Position = from});
        Rigidbody& body = shot.Get<Rigidbody>();
        body.AddForce(GetNode().Forward() * 1300.0f);
        // The shot goes at its first touch or after 0.3 seconds. It is captured as a reference to
        // the node itself, not to a local of this function.
        body.CallLater(0.3f, [&shot] { shot.Destroy(); });
        shot.Get<Collider>().TriggerEntered.Add([&shot](Collider&) { shot.Destroy(); });
    }

    std::shared_ptr<Template> _shot = Template::Parse(
        R"(<Rigidbody component="SphereCollider" layer="Shot" trigger="true" gravity="false" radius="0.2"/>)");
    int _steps = 0;
};

VELK_BENCHMARK("simulation")
{
    const ManualClock clock(DateTime(2025, 3, 5, 9));
    Engine engine({.ResourceRoots = {Install::AssetFolder(), Install::BakedFolder()}, .Clock = clock, .Seed = 1});

    NavSurface& large = BuildArena(100, 600);
    Report("navigation bake, 100 x 100", CpuMilliseconds([&] { large.Bake().Require(); }), "ms");
    // Both arenas are centred on the origin, so the first goes before the second is built.
    large.GetNode().Destroy();
    NavSurface& arena = BuildArena(60, 300);
    Report("navigation bake, 60 x 60", CpuMilliseconds([&] { arena.Bake().Require(); }), "ms", Goal::AtMost(150));

    for (int index = 0; index < 12; ++index) {
        Node& figure = Build(R"(
            <Rigidbody component="CapsuleCollider NavAgent FogUnit" layer="Player" center="0 1 0" acceleration="100"/>)",
                             {.Position = RandomSpot(30)});
        // Integer division makes four teams of three: figures 0 to 2 are team 0, figures 9 to 11
        // are team 3.
        figure.Get<FogUnit>().SetTeam(index / 3);
        Build(R"(<Animator graph="Animators/Rurur"><Model source="Models/Heroes/Rurur"/></Animator>)",
              {.Parent = &figure})
            .Get<Animator>()
            .SetInteger("State", 1);
        figure.Add<Skirmisher>();
    }
    constexpr int Steps = 3600;
    const double fight = CpuMilliseconds([&] {
        for (int step = 0; step < Steps; ++step)
            engine.Step(Engine::FixedDeltaTime);
    });
    // At the limit of 0.25 the 3600 steps may take 900 ms in all.
    Report("step of a fight of twelve, undrawn", fight / Steps, "ms", Goal::AtMost(0.25));

    // Added after the fight, so that its cost is not in the figure for a step.
    FogOfWar& fog = Build("<FogOfWar/>").Get<FogOfWar>();
    Report("fog grid for a team of three", CpuMilliseconds([&] { fog.Grid(); }), "ms");
}

} // namespace
} // namespace Velk::Bench
