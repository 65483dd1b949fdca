/*
 * Runs devices against a velk-server process over UDP on the local machine, through loss, delay, a
 * cut connection, a hasty leave and a relay of its own for a region. The fixture's finder signs a
 * fresh guest in for each connection, asks the server for a ticket and routes the link through a
 * new proxy. Time here is real, so tests wait with Play and PlayUntil, which sleep between steps,
 * and gather devices with Meet.
 */
#include "online/Services.h"
#include "online/session/SessionTest.h"
#include "protocol/backend/HostPort.h"
#include "protocol/relay/Messages.h"
#include "support/ServerProcess.h"
#include "support/TestDevice.h"
#include "support/UdpProxy.h"

namespace Velk::Online {

using namespace std::chrono_literals;

namespace {

// Devices that meet on a real velk-server, in real time, each behind a proxy of its own.
class UdpSessionTest : public SessionTest {
protected:
    UdpSessionTest()
    {
        Engine::Get<SessionSystem>().Finder = [this](const std::string& region, auto answer) {
            TestDevice player(MakeHttpTransport(_server.FirstLine()));
            player->SignInAsGuest();
            const auto admission = player->Call(Protocol::IssueTicket{region});
            const std::uint16_t port = Protocol::HostPort::Parse(admission->Address).value().Port;
            // The link ends at the proxy's port and not at the server's. A deque keeps the earlier
            // proxies in place as it grows.
            const UdpProxy& proxy = _proxies.emplace_back(port, _weather);
            answer(RelayRoute{OpenUdpLink("127.0.0.1", proxy.Port()), admission->Ticket, admission->Region});
        };
    }

    // The runners and links must end while the server and proxies still live. Those belong to this
    // class and would otherwise go before the base's engine.
    ~UdpSessionTest() override { _engine.reset(); }

    void Play()
    {
        std::this_thread::sleep_for(16ms);
        Step();
    }

    bool PlayUntil(const std::function<bool()>& condition)
    {
        // At most 1800 frames, which is at least 28.8 seconds of sleep, before it gives up.
        for (int frame = 0; frame < 30 * 60 && !condition(); ++frame)
            Play();
        return condition();
    }

    std::vector<Device> Meet(std::size_t count)
    {
        std::vector<Device> devices{Create(Room(12))};
        // The room must exist before anyone asks to join it, and with delay the settling in Create
        // may be too short.
        PlayUntil([&] { return devices[0].Runner->IsInSession(); });
        while (devices.size() < count)
            devices.push_back(Join());
        PlayUntil([&] {
            return std::ranges::all_of(devices, [&](const Device& d) { return d.Runner->Players().size() == count; });
        });
        return devices;
    }

    static Lines WorldOf(const Device& device)
    {
        Lines world;
        for (const TestPawn* pawn : device.Runner->FindAll<TestPawn>()) {
            // Positions are compared on the relay's grid, since raw floats could differ slightly
            // between devices.
            const Relay::GridVector at = ToGrid(pawn->GetNode().Position());
            world.push_back(fmt::format("{} of {}: hp {}, {} hits, speed {}, at {} {}", pawn->Name,
                                        pawn->StateAuthority(), pawn->Hp, pawn->HitCount, pawn->Speed, at.X, at.Z));
        }
        std::ranges::sort(world);
        return world;
    }

    UdpProxy::Weather _weather;
    TemporaryFolder _serverData;
    // Declared after its folder and before the proxies, so it starts on an existing folder and
    // outlives the proxies.
    ServerProcess _server{ServerProcess::Serving(_serverData.Get())};
    std::deque<UdpProxy> _proxies;
};

} // namespace

TEST_F(UdpSessionTest, DevicesAgreeThroughLossAndDelay)
{
    _weather = {.Loss = 0.1, .Delay = 150ms};
    const std::vector<Device> devices = Meet(3);
    const std::string names[] = {"Ann", "Bob", "Cy"};
    for (int player = 0; player < 3; ++player)
        devices[player].Spawn(names[player]).Velocity = Vec3(player, 0, 2);
    ASSERT_TRUE(
        PlayUntil([&] { return std::ranges::all_of(devices, [](auto& d) { return WorldOf(d).size() == 3; }); }));

    constexpr int Rounds = 60;
    for (int round = 0; round < Rounds; ++round) {
        for (int player = 0; player < 3; ++player) {
            const Device& device = devices[player];
            // Each shot lives five rounds: round 59 removes that of round 54 and leaves 55 to 59.
            // In the first five rounds the number is negative and nothing is found.
            if (TestPawn* shot = device.Find(fmt::format("Shot {} {}", player, round - 5)))
                shot->Despawn();
            device.Spawn(fmt::format("Shot {} {}", player, round), "Shot");
            // Everyone hits the next one, so each pawn takes 60 hits of 1 and ends at 40, never
            // reaching 0.
            device.Find(names[(player + 1) % 3])->rpcHit(1);
            device.Find(names[player])->Speed += 0.25f;
        }
        Play();
    }
    // The worlds can only become equal once nothing moves.
    for (int player = 0; player < 3; ++player)
        devices[player].Find(names[player])->Velocity = Vec3(0);
    devices[1].Find("Ann")->rpcTell(nullptr, std::string(8000, 'x'));

    PlayUntil([&] {
        const Lines world = WorldOf(devices[0]);
        return world == WorldOf(devices[1]) && world == WorldOf(devices[2]) && !devices[2].Find("Ann")->Heard.empty();
    });
    EXPECT_EQ(WorldOf(devices[0]).size(), 3u + 3 * 5);
    EXPECT_EQ(devices[2].Find("Ann")->Heard.size(), 8000u);
    for (const Device& device : devices) {
        EXPECT_EQ(WorldOf(device), WorldOf(devices[0]));
        EXPECT_EQ(device.Find("Bob")->Hp, 100 - Rounds);
        EXPECT_EQ(std::ranges::count_if(device.Take(), [](auto& line) { return line.starts_with("Bob hp"); }), Rounds);
    }
}

TEST_F(UdpSessionTest, ASilentDeviceIsDroppedButABlockedOneIsNot)
{
    const std::vector<Device> devices = Meet(2);
    devices[0].Spawn("Bot", "Bot");
    ASSERT_TRUE(PlayUntil([&] { return devices[1].Find("Bot"); }));
    devices[0].Take();
    devices[1].Take();

    _proxies.front().Cut();
    // The sleep blocks both devices for longer than the limit, but only the host, whose proxy came
    // first and is cut, may be dropped.
    std::this_thread::sleep_for(std::chrono::seconds(Relay::SilenceLimitSeconds) + 300ms);
    ASSERT_TRUE(PlayUntil([&] { return !devices[0].Runner && devices[1].Runner->Host() == 1; }));
    EXPECT_EQ(*devices[0].LastWords, (Lines{"disconnected", "Bot despawned", "shut down: ServerDisconnect"}));
    EXPECT_EQ(devices[1].Take(), (Lines{"Bot is mine", "0 left"}));
}

TEST_F(UdpSessionTest, ALeaversLastCallStillArrives)
{
    const std::vector<Device> devices = Meet(2);
    devices[0].Spawn("Ann").rpcDie();
    devices[1].Take();
    // No frame has run since the spawn, so the spawn, the call and the leaving all have to go out
    // with the shutdown.
    devices[0].Runner->Shutdown(eShutdownReason::GameClosed);
    ASSERT_TRUE(PlayUntil([&] { return devices[1].Runner->Host() == 1; }));
    EXPECT_EQ(devices[1].Take(), (Lines{"Ann spawned", "Ann dies", "Ann despawned", "0 left"}));
}

TEST_F(UdpSessionTest, ARegionPlaysOnItsOwnRelay)
{
    const TemporaryFolder folder;
    const Path secret = folder.Get() / "relay.key";
    ASSERT_TRUE(WriteFile(secret, std::string(32, 's')));
    ServerProcess relay({"relay", "--listen", "127.0.0.1:0", "--relay-secret", secret, "--region", "eu"});
    // Swaps the scheme in the printed address for the region's name, the form in which the home
    // server takes its regions.
    const std::string region = ReplaceAll(relay.FirstLine(), "udp://", "eu=");
    const ServerProcess home(ServerProcess::Serving(folder.Get(), {"--relay-secret", secret, "--region", region}));

    BackendClient& backend = Engine::Add<Services>(Services::Setup{.ServerAddress = home.FirstLine()}).Backend();
    backend.Start(ShippedKeys(), {});
    ASSERT_TRUE(backend.SignInAsGuest());
    Engine::Get<SessionSystem>().Finder = nullptr;
    Engine::Get<SessionSystem>().FixedRegion = "eu";
    const std::vector<Device> devices = Meet(2);
    EXPECT_EQ(devices[0].Runner->Players().size(), 2u);
    // The ticket must name the relay process and not the home server.
    EXPECT_EQ("udp://" + backend.Call(Protocol::IssueTicket{"eu"})->Address, relay.FirstLine());
}

} // namespace Velk::Online
