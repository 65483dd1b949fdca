/*
 * Lets a test run several devices in one engine and read what each was told. A Device pairs a
 * runner with a Journal on the same node; the runner's events and the TestPawn callbacks append
 * lines there, and Take empties them. The fixture routes connections to its in-memory relay, and
 * at a shutdown the journal is copied to LastWords. Nothing is delivered until frames run, which
 * is why Create and Join settle before they return.
 */
#pragma once

#include "online/session/NetTransform.h"
#include "online/session/SessionSystem.h"
#include "server/relay/MemoryRelay.h"
#include "support/EngineTest.h"

namespace Velk::Online {

VELK_ENUM(eMood, Calm, Angry);

// Everything that one device was told, in order.
struct Journal final : Component {
    std::vector<std::string> Take() { return std::exchange(Lines, {}); }

    std::vector<std::string> Lines;
};

// A networked component with one of everything.
class TestPawn final : public NetComponent {
public:
    Replicated<int> Hp{this, Range{0, 1000}, &TestPawn::OnHpChanged};
    Replicated<float> Speed{this, Range{-100, 100}};
    Replicated<Vec3> Direction{this, Range{-1, 1}};
    Replicated<std::string> Name{this};
    Replicated<eMood> Mood{this};
    Replicated<bool> IsHidden{this};

    RemoteCall<int> rpcHit{this, &TestPawn::OnHit, eCaller::Anyone, Range{1, 500}};
    RemoteCall<> rpcDie{this, &TestPawn::OnDie, eCaller::Authority};
    RemoteCall<eMood> rpcOrder{this, &TestPawn::OnOrder, eCaller::Host};
    RemoteCall<TestPawn*, std::string> rpcTell{this, &TestPawn::OnTell, eCaller::Anyone};

    // Plain members, so each device has its own; HitCount tells how often the call ran there.
    Vec3 Velocity{0};
    std::string Heard;
    int HitCount = 0;

private:
    void Spawned() override { Note("spawned"); }
    void AuthorityGained() override { Note("is mine"); }
    void Despawned() override { Note("despawned"); }

    void Tick() override
    {
        // Null when there is no input for this pawn, and then the direction keeps its value.
        if (const Vec3* input = FindInput<Vec3>())
            Direction = *input;
        if (HasStateAuthority())
            GetNode().SetPosition(GetNode().Position() + Velocity * Engine::DeltaTime());
    }

    void OnHpChanged(int hp) { Note(fmt::format("hp {}", hp)); }
    void OnDie() { Note("dies"); }
    void OnOrder(eMood mood) { Note(fmt::format("ordered {}", mood)); }

    void OnHit(int damage)
    {
        ++HitCount;
        Note(fmt::format("hit by {}", Runner().Caller()));
        // Every device runs this, but what a copy writes here gives way to the owner's value. A
        // copy that reaches 0 also calls rpcDie, which is the authority's alone and so starts
        // nothing.
        Hp -= damage;
        if (Hp == 0)
            rpcDie();
    }

    void OnTell(TestPawn* about, const std::string& text)
    {
        Heard = text;
        Note(fmt::format("told of {}", about ? about->Name.Get() : "nobody"));
    }

    void Note(std::string_view what)
    {
        // All pawns of a runner share its journal, so the lines keep the order between pawns too.
        Runner().GetNode().Get<Journal>().Lines.push_back(fmt::format("{} {}", Name, what));
    }
};

// Several devices in one engine, each a runner, over a relay in memory.
class SessionTest : public EngineTest {
protected:
    using Lines = std::vector<std::string>;

    struct Device {
        Lines Take() const { return Log->Take(); }

        TestPawn* Find(std::string_view name) const
        {
            const std::vector<TestPawn*> pawns = Runner->FindAll<TestPawn>();
            const auto found = std::ranges::find(pawns, name, [](const TestPawn* pawn) { return pawn->Name.Get(); });
            return found != pawns.end() ? *found : nullptr;
        }

        TestPawn& Spawn(std::string name, std::string_view kind = "Pawn") const
        {
            const SpawnOptions options{.InputAuthority = Runner->LocalPlayer()};
            // The values are set before the pawn is announced, so that they travel with the spawn
            // and no change to 100 is reported.
            return *Runner->Spawn<TestPawn>(fmt::format("Prefabs/Network/Test/{}", kind), options, [&](TestPawn& pawn) {
                pawn.Name = name;
                pawn.Hp = 100;
            });
        }

        Callback<const Status&> NoteOutcome() const
        {
            // Holds the journal and not the device, whose copies may be gone when the answer
            // comes.
            return [log = Log](const Status& status) { log->Lines.push_back(status ? "ok" : status.Reason()); };
        }

        Ref<SessionRunner> Runner;
        // Its memory is the runner's, so it is emptied into `LastWords` at the shutdown.
        Journal* Log;
        // Shared, since a Device is copied freely and the shutdown handler must reach the same
        // lines.
        std::shared_ptr<Lines> LastWords = std::make_shared<Lines>();
    };

    SessionTest()
    {
        // Reads the relay and the ticket at each connection, so a test may change either between
        // devices.
        Engine::Get<SessionSystem>().Finder = [this](const std::string& region, auto answer) {
            answer(RelayRoute{_relay->Connect(), _ticket, region});
        };
    }

    static Device NewDevice()
    {
        Node& node = Node::Create("Device");
        const Device device{&node.Add<SessionRunner>(), &node.Add<Journal>()};
        // Stays valid after a Take, which swaps the contents and not the vector.
        Lines& lines = device.Log->Lines;
        SessionRunner& runner = *device.Runner;
        runner.PlayerJoined.Add([&lines](PlayerId player) { lines.push_back(fmt::format("{} joined", player)); });
        runner.PlayerLeft.Add([&lines](PlayerId player) { lines.push_back(fmt::format("{} left", player)); });
        runner.ConnectFailed.Add([&lines](eConnectFailure why) { lines.push_back(fmt::format("no relay: {}", why)); });
        runner.Disconnected.Add([&lines] { lines.emplace_back("disconnected"); });
        runner.ShutDown.Add([&lines, last = device.LastWords](eShutdownReason reason) {
            lines.push_back(fmt::format("shut down: {}", reason));
            *last = lines;
        });
        return device;
    }

    static SessionInfo Room(int size) { return {.Name = "Room", .Size = size, .Properties = {{"MapPath", "Ice"}}}; }

    // When the start fails, the returned device has no runner left and only LastWords may be read.
    Device Create(SessionInfo session)
    {
        const Device device = NewDevice();
        device.Runner->CreateSession(std::move(session), device.NoteOutcome());
        Settle();
        return device;
    }

    Device Join(std::string name = "Room")
    {
        const Device device = NewDevice();
        device.Runner->JoinSession(std::move(name), device.NoteOutcome());
        Settle();
        return device;
    }

    // With empty journals.
    std::vector<Device> Gather(int count)
    {
        // The first device is the host, player 0, and the joiners follow in order.
        std::vector<Device> devices{Create(Room(12))};
        while (std::ssize(devices) < count)
            devices.push_back(Join());
        for (const Device& device : devices)
            device.Take();
        return devices;
    }

    // 12 frames at 60 a second.
    void Settle() { Run(0.2); }

    std::string _ticket = "good";
    std::optional<Server::MemoryRelay> _relay{
        std::in_place,
        [](std::string_view ticket, std::string_view) { return ticket == "good" ? Status() : Fail("not good"); },
        &Engine::RealTime};
};

} // namespace Velk::Online
