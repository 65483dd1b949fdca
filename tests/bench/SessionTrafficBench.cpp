/*
 * Measures the session layer under twelve fighters that never rest, once for traffic and once for
 * processor time. For traffic, twelve runners in one engine join a room on a UDP relay, and the
 * last of them connects through a proxy that counts the bytes sent to it. For processor time, a
 * single runner owns all twelve fighters on a relay in memory. In both, a `Finder` that picks the
 * route is set before the first runner enters, and the fighters spawn shots that end in a remote
 * call.
 */
#include "base/Install.h"
#include "bench/Benchmark.h"
#include "online/session/NetComponent.h"
#include "online/session/SessionSystem.h"
#include "server/relay/MemoryRelay.h"
#include "server/relay/UdpRelay.h"
#include "support/UdpProxy.h"

namespace Velk::Bench {
namespace {

using Online::SessionRunner;

constexpr int RoomSize = 12;
constexpr int TicksPerSecond = Engine::FixedStepsPerSecond;

// Flies for a quarter of a second, then hits somebody.
class BenchShot final : public Online::NetComponent {
public:
    Replicated<int> Shooter{this, Range{0, 99}}, Team{this, Range{0, 99}}, Hero{this, Range{0, 4}},
        Weapon{this, Range{0, 4}}, Damage{this, Range{0, 99'999}};
    Replicated<float> LifeDistance{this, Range{0, 99}};
    Replicated<Vec3> FirePos{this, Range{-999, 999}};
    Replicated<bool> IsCritical{this};

private:
    void Tick() override;

    int _age = 0;
};

// The busiest of players: it never stops, its stick is never still, and it lands two shots a second.
class BenchFighter final : public Online::NetComponent {
public:
    Replicated<Vec3> Direction{this, Range{-1, 1}};
    Replicated<int> Hp{this, Range{0, 999'999}};
    Replicated<bool> IsAttacking{this};

    // Anyone may call this, because a hit comes from the owner of the shot and not from the owner
    // of the fighter that it strikes. The three ranges belong to the two numbers and the vector;
    // the flag has none.
    RemoteCall<int, int, bool, Vec3> rpcHit{this,         &BenchFighter::OnHit, eCaller::Anyone,
                                            Range{0, 99}, Range{0, 99'999},     Range{0, 540}};
    RemoteCall<int> rpcSetState{this, &BenchFighter::OnSetState, eCaller::Authority, Range{0, 10}};

private:
    void Tick() override
    {
        if (!HasStateAuthority())
            return;
        // The offset sets the players' rhythms apart, so that their shots don't all fall on one
        // tick: with the runners' ticks equal, player 1 shoots 7 ticks before player 0. Fighters
        // of one runner share the offset and shoot together.
        const std::uint32_t tick = Runner().CurrentTick() + 7 * Runner().LocalPlayer();
        // The yaw grows by one with each tick, so direction and pose have something new to send
        // every time.
        const Quat facing = FromYaw(static_cast<float>(tick));
        Direction = facing * Axis::Forward;
        GetNode().SetPose(GetNode().Position() + Direction.Get() * 0.05f, facing);

        // The flag is flipped first, so the call carries the new state: 3 when an attack begins, 2
        // when it ends.
        if (tick % 15 == 0) {
            IsAttacking = !IsAttacking;
            rpcSetState(IsAttacking ? 3 : 2);
        }
        if (tick % 30 == 8)
            Shoot();
    }

    void Shoot()
    {
        const Vec3 muzzle = GetNode().Position() + Axis::Up;
        Runner().Spawn<BenchShot>("Prefabs/Network/Bench/Shot", {muzzle, GetNode().Rotation()}, [&](BenchShot& shot) {
            shot.Damage = 450;
            shot.LifeDistance = 5.5f;
            shot.FirePos = muzzle;
        });
    }

    void OnHit(int, int damage, bool, Vec3) { Hp -= damage; }
    void OnSetState(int) {}
};

void BenchShot::Tick()
{
    // Only the owner moves and ages the shot, so it makes its call and despawns once, not once on
    // each device.
    if (!HasStateAuthority())
        return;
    GetNode().SetPosition(GetNode().Position() + GetNode().Forward() * 0.36f);
    // The move comes before this check, so at 60 ticks a second the shot ends on its 15th tick,
    // after 15 x 0.36 = 5.4 units.
    if (++_age < TicksPerSecond / 4)
        return;
    const std::vector<BenchFighter*> fighters = Runner().FindAll<BenchFighter>();
    // The victim follows from the shot's id and not from where it flew: id 40 among 12 fighters
    // strikes index 4. The remainder needs at least one fighter in the list.
    fighters[Object().Id() % fighters.size()]->rpcHit(Shooter, Damage, false, ToEuler(GetNode().Rotation()));
    Despawn();
}

VELK_COMPONENT(BenchShot);
VELK_COMPONENT(BenchFighter);

struct Arena {
    // Adds a device and returns once it is in the session and has its fighter. The caller passes
    // `play` because the session comes about only while the engine steps, and each benchmark paces
    // its steps differently.
    void Enter(const Callback<int>& play)
    {
        auto& runner = Node::Create("Device").Add<SessionRunner>();
        // The count rises before the session is asked for, so during its own entry the twelfth
        // device finds 12 here, which the traffic benchmark's `Finder` relies on.
        if (PlayerCount++ == 0)
            runner.CreateSession({.Name = "Room", .Size = RoomSize, .Properties = {}}, &Status::Require);
        else
            runner.JoinSession("Room", &Status::Require);
        while (!runner.IsInSession())
            play(1);
        Runner = &runner;
        SpawnFighter();
    }

    // Spawns for the device that entered last, so `Enter` must have run before. Hp of 99'999
    // leaves room for 222 hits of 450 above the range's lower end of 0.
    void SpawnFighter() const
    {
        Runner->Spawn<BenchFighter>("Prefabs/Network/Bench/Fighter", {.Position = Vec3(20, 0, -20)},
                                    [](BenchFighter& fighter) { fighter.Hp = 99'999; });
    }

    // The engine is built from the folder and the clock, so both are declared before it; they also
    // outlive it, as members are destroyed in reverse order.
    TemporaryFolder Folder;
    ManualClock Clock{DateTime(2025, 3, 5, 9)};
    Engine Game{{.ResourceRoots = {Install::SourceFolder() / "tests/assets"},
                 .DataFolder = Folder.Get(),
                 .Clock = Clock,
                 .Settings = {}}};
    SessionRunner* Runner = nullptr;
    int PlayerCount = 0;
};

Status AdmitAll(std::string_view, std::string_view) { return {}; }

} // namespace

VELK_BENCHMARK("session-traffic")
{
    const auto relay = *Server::UdpRelay::Start({.RedeemTicket = AdmitAll});
    const UdpProxy scales(relay->Port(), {});
    Arena arena;
    Engine::Get<Online::SessionSystem>().Finder = [&](const std::string&, auto answer) {
        // Only the last device to enter goes through the proxy, so its bytes alone are counted.
        const std::uint16_t port = arena.PlayerCount == RoomSize ? scales.Port() : relay->Port();
        answer(Online::RelayRoute{Online::OpenUdpLink("127.0.0.1", port), "", ""});
    };

    auto nextFrame = std::chrono::steady_clock::now();
    const auto play = [&](int frames) {
        for (; frames > 0; --frames) {
            // The relay runs in real time, so the frames must too. The due time advances by a
            // fixed step, and after a late frame the next ones follow without sleep until they
            // have caught up.
            std::this_thread::sleep_until(nextFrame += std::chrono::microseconds(1'000'000 / TicksPerSecond));
            arena.Game.Step(Engine::FixedDeltaTime);
        }
    };
    while (arena.PlayerCount < RoomSize)
        arena.Enter(play);
    // A second of play keeps the traffic of joining out of the count.
    play(TicksPerSecond);

    constexpr int Seconds = 8;
    const std::size_t before = scales.BytesToDevice();
    play(Seconds * TicksPerSecond);
    // 96,000 bytes in the 8 seconds make 12 kB/s, the most that the goal allows.
    Report("session: received by one of 12 players, with all headers",
           static_cast<double>(scales.BytesToDevice() - before) / Seconds / 1000, "kB/s", Goal::AtMost(12));
}

VELK_BENCHMARK("session-embedded")
{
    Arena arena;
    Server::MemoryRelay relay(AdmitAll, &Engine::RealTime);
    Engine::Get<Online::SessionSystem>().Finder = [&](const std::string&, auto answer) {
        answer(Online::RelayRoute{relay.Connect(), "", ""});
    };
    // Nothing sleeps here, unlike in the traffic benchmark: the relay is given the engine's time,
    // so a minute of play takes only as long as its work.
    const auto play = [&](int frames) {
        for (; frames > 0; --frames)
            arena.Game.Step(Engine::FixedDeltaTime);
    };
    arena.Enter(play);
    // `Enter` has spawned the first fighter, so eleven more make twelve.
    for (int bot = 1; bot < RoomSize; ++bot)
        arena.SpawnFighter();

    constexpr int Frames = 60 * TicksPerSecond;
    Report("session: a frame of 12 fighters on the embedded relay",
           CpuMilliseconds([&] { play(Frames); }) * 1000 / Frames, "us");
}

} // namespace Velk::Bench
