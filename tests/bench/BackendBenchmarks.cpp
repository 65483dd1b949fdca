#include "bench/Benchmark.h"
#include "server/Backend.h"
#include "server/http/HttpFront.h"
#include "support/LoopbackPeers.h"
#include "support/ServerProcess.h"
#include "support/TestDevice.h"

namespace Velk::Bench {
namespace {

using namespace Protocol;

void Require(const Online::Outcome& outcome)
{
    if (!outcome)
        Fatal("A request failed: {}", outcome.ErrorText());
}

// A row about the size of the player's own.
Columns TypicalRow(int value)
{
    Columns row;
    for (int column = 0; column < 20; ++column)
        row[fmt::format("Column{}", column)] = value;
    return row;
}

// Each of the clients makes its requests one after another, as a game does; returns the rate and the delays, sorted.
std::pair<double, std::vector<double>> Load(std::deque<TestDevice>& devices, int clientCount, int requestsEach,
                                            const std::function<bool(TestDevice&, int)>& request)
{
    std::vector<double> delays(clientCount * requestsEach);
    const double elapsed = WallMilliseconds([&] {
        std::vector<std::jthread> threads;
        threads.reserve(clientCount);
        for (int client = 0; client < clientCount; ++client) {
            threads.emplace_back([&, client] {
                for (int n = 0; n < requestsEach; ++n) {
                    delays[client * requestsEach + n] = WallMilliseconds([&] {
                        if (!request(devices[client], n))
                            Fatal("A request failed");
                    });
                }
            });
        }
    });
    std::ranges::sort(delays);
    return {std::ssize(delays) * 1000.0 / elapsed, std::move(delays)};
}

VELK_BENCHMARK("backend-writes")
{
    constexpr int MostClients = 200;
    // Beside the programs, because a temporary folder may be in memory, where syncing costs nothing.
    const Path data = Install::ProgramFolder().parent_path() / "bench-server";
    remove_all(data);
    ServerProcess server(ServerProcess::Serving(data));

    std::deque<TestDevice> devices;
    for (int i = 0; i < MostClients; ++i) {
        TestDevice& device = devices.emplace_back(Online::MakeHttpTransport(server.FirstLine()));
        Require(device->SignIn(IdentityOf(std::to_string(i))));
        for (const char* table : {"A", "B", "C"})
            Require(device->Call(InsertRow{table, TypicalRow(0)}));
    }

    const auto write = [](TestDevice& device, int n) {
        return static_cast<bool>(device->Call(TransactionWrite{{WriteEntry::Update("A", {}, TypicalRow(n + 1)),
                                                                WriteEntry::Update("B", {}, {{"Column0", n + 1}}),
                                                                WriteEntry::Update("C", {}, {{"Column0", n + 1}})}}));
    };
    const auto read = [](TestDevice& device, int) { return static_cast<bool>(device->Call(ReadRows{"A"})); };
    for (const int clients : {1, 8, 32, 64, MostClients}) {
        const bool isMost = clients == MostClients;
        const auto [writes, writeDelays] = Load(devices, clients, std::max(20, 500 / clients), write);
        Report(fmt::format("backend: durable three-row transactions, {} clients", clients), writes, "/s",
               isMost ? std::optional(Goal::AtLeast(2000)) : std::nullopt);
        Report(fmt::format("backend: transaction delay p99, {} clients", clients),
               writeDelays[writeDelays.size() * 99 / 100], "ms",
               isMost ? std::optional(Goal::AtMost(100)) : std::nullopt);
        const auto [reads, readDelays] = Load(devices, clients, std::max(50, 1000 / clients), read);
        Report(fmt::format("backend: reads of a row, {} clients", clients), reads, "/s");
        Report(fmt::format("backend: read delay p99, {} clients", clients), readDelays[readDelays.size() * 99 / 100],
               "ms");
    }
    server.Stop(SIGTERM);
    remove_all(data);
}

// Runs an attack on threads of its own until the player's reads have been timed, and gives their p99.
double ReadDelayBeside(TestDevice& player, const std::function<void(const std::atomic<bool>& isOver)>& attack,
                       int attackers)
{
    std::atomic<bool> isOver = false;
    std::vector<std::jthread> threads;
    threads.reserve(attackers);
    for (int i = 0; i < attackers; ++i)
        threads.emplace_back([&] { attack(isOver); });
    std::this_thread::sleep_for(std::chrono::seconds(1));
    std::vector<double> delays;
    // Fifty reads a second, half of what a player may make.
    for (int i = 0; i < 300; ++i) {
        delays.push_back(WallMilliseconds([&] { Require(player->Call(ReadRows{"UserDB"})); }));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    isOver = true;
    threads.clear();
    std::ranges::sort(delays);
    return delays[delays.size() * 99 / 100];
}

VELK_BENCHMARK("backend-attacks")
{
    const Path data = Install::ProgramFolder().parent_path() / "bench-server";
    remove_all(data);
    ServerProcess server(ServerProcess::Serving(data));
    const std::uint16_t port = PortOf(server.FirstLine());
    TestDevice ann(Online::MakeHttpTransport(server.FirstLine()));
    Require(ann->SignIn(IdentityOf("Ann")));
    Require(ann->Call(InsertRow{"UserDB", TypicalRow(1)}));
    // One player's requests should hold up another's by no more than a few milliseconds.
    const Goal fewMilliseconds = Goal::AtMost(10);

    Report("backend: a player's read p99, alone", ReadDelayBeside(ann, [](const auto&) {}, 0), "ms", fewMilliseconds);

    const std::string array = "[" + std::string(510'000, '1') + "]";
    const std::string flood = fmt::format("POST /v1/call HTTP/1.1\r\nHost: velk\r\nConnection: close\r\n"
                                          "Content-Length: {}\r\n\r\n{}",
                                          array.size(), array);
    const auto sendFlood = [&](const std::atomic<bool>& isOver) {
        while (!isOver) {
            const int connection = ConnectFrom("127.0.0.2", port);
            send(connection, flood.data(), flood.size(), MSG_NOSIGNAL);
            for (char answer[4096]; recv(connection, answer, sizeof answer, 0) > 0;) {
            }
            close(connection);
        }
    };
    Report("backend: a player's read p99, beside six floods of 510 kB that are no request",
           ReadDelayBeside(ann, sendFlood, 6), "ms", fewMilliseconds);

    auto* eavesdropper = new Overheard(server.FirstLine());
    TestDevice eve(std::unique_ptr<Online::Transport>(eavesdropper), std::chrono::seconds(60));
    Require(eve->SignIn(IdentityOf("Eve")));
    for (std::size_t i = 0; i < Server::PlayerRows::MaxBytesReadPerRequest / 32'000; ++i)
        Require(eve->Call(InsertRow{"Bag", {{"Level", 2}, {"Text", std::string(31'000, 'x')}}}));
    Require(eve->Call(ReadRows{"Bag", {{"Level", 2}, {"Text", "y"}}}));
    const auto readCostly = [&, costly = eavesdropper->Last](const std::atomic<bool>& isOver) {
        const auto line = Online::MakeHttpTransport(server.FirstLine());
        while (!isOver)
            line->Exchange(costly, std::chrono::seconds(60));
    };
    Report("backend: a player's read p99, beside twelve of another's reads of 8 MB of rows",
           ReadDelayBeside(ann, readCostly, 12), "ms", fewMilliseconds);

    // As many players as the server has threads for reads, each with four such reads at once, keep every thread busy.
    const int readers = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 2, 32);
    std::vector<std::string> costlyReads;
    for (int player = 0; player < readers; ++player) {
        auto* overheard = new Overheard(server.FirstLine());
        TestDevice mallory(std::unique_ptr<Online::Transport>(overheard), std::chrono::seconds(60));
        Require(mallory->SignIn(IdentityOf(fmt::format("Mallory {}", player))));
        std::vector<WriteEntry> rows(15, WriteEntry::Insert("Bag", {{"Level", 2}, {"Text", std::string(31'000, 'x')}}));
        for (std::size_t i = 0; i < Server::PlayerRows::MaxBytesReadPerRequest / 32'000 / rows.size() + 1; ++i)
            Require(mallory->Call(TransactionWrite{rows}));
        Require(mallory->Call(ReadRows{"Bag", {{"Level", 2}, {"Text", "y"}}}));
        costlyReads.push_back(overheard->Last);
    }
    std::atomic<int> nextAttacker = 0;
    const auto readCostlyAsMany = [&](const std::atomic<bool>& isOver) {
        const std::string& costly = costlyReads[nextAttacker++ % costlyReads.size()];
        const auto line = Online::MakeHttpTransport(server.FirstLine());
        while (!isOver)
            line->Exchange(costly, std::chrono::seconds(60));
    };
    Report(
        fmt::format("backend: a player's read p99, beside {} other players' reads of 8 MB of rows, four each", readers),
        ReadDelayBeside(ann, readCostlyAsMany, 4 * readers), "ms", fewMilliseconds);

    const auto sendSlowlyFrom = [&](int hosts) {
        return [&, hosts](const std::atomic<bool>& isOver) {
            std::vector<int> connections;
            for (int host = 2; host < 2 + hosts; ++host) {
                for (unsigned i = 0; i < Server::HttpFront::MaxConnectionsPerAddress + 16; ++i) {
                    connections.push_back(ConnectFrom(fmt::format("127.0.0.{}", host), port));
                    send(connections.back(), RequestStart.data(), RequestStart.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
                }
            }
            for (; !isOver; std::this_thread::sleep_for(std::chrono::milliseconds(500))) {
                for (const int connection : connections)
                    send(connection, "X", 1, MSG_NOSIGNAL | MSG_DONTWAIT);
            }
            for (const int connection : connections)
                close(connection);
        };
    };
    Report("backend: a player's read p99, beside eight addresses sending a byte at a time",
           ReadDelayBeside(ann, sendSlowlyFrom(8), 1), "ms", fewMilliseconds);
    // Enough of them to take more connections than there are.
    constexpr int ManyHosts = Server::HttpFront::MaxConnections / Server::HttpFront::MaxConnectionsPerAddress + 8;
    Report(fmt::format("backend: a player's read p99, beside {} addresses sending a byte at a time", ManyHosts),
           ReadDelayBeside(ann, sendSlowlyFrom(ManyHosts), 1), "ms", fewMilliseconds);

    server.Stop(SIGTERM);
    remove_all(data);
}

VELK_BENCHMARK("backend-ranks")
{
    constexpr int PlayerCount = 1'000'000;
    constexpr int TiedKills = 7;
    constexpr int Repeats = 20;
    const TemporaryFolder data;
    const ManualClock clock({2025, 3, 5, 9});
    Server::Backend backend(
        {.DataFolder = data.Get(), .CatalogFolder = TestCatalog(), .Settings = ShippedSettings(), .Clock = clock});
    TestDevice last(Online::MakeMemoryTransport(backend));
    Require(last->SignInAsGuest());

    // Half of the players share one score, and the rest are spread over 500 others, both above and below it.
    Server::Project& project = backend.Open(eProject::Development);
    Server::Transaction filling(project.Store);
    project.Store.Execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?)"
                          " INSERT INTO accounts (provider, credential_hash) SELECT 9, i FROM n",
                          PlayerCount - 1);
    project.Store.Execute("INSERT INTO scores (account, board, demerit, extra)"
                          " SELECT id, 1, CASE WHEN id % 2 = 0 THEN -? ELSE -(abs(random()) % 500) END,"
                          "        'PLAYER12345678,3,0' FROM accounts WHERE provider = 9",
                          TiedKills);
    filling.Commit();
    const std::string inDate = last->Call(InsertRow{"RankingDB"})->InDate;
    Require(last->Call(UpdateScore{"kills", "RankingDB", inDate, {{"Kills", TiedKills}, {"Extra", "LAST,1,0"}}}));
    const std::int64_t tieStart =
        last->Call(GetMyRank{"kills"})->Rows.at(0).at("rank").get<std::int64_t>() - PlayerCount / 2;

    const auto measure = [&](std::string_view figure, const auto& request) {
        const double total = CpuMilliseconds([&] {
            for (int i = 0; i < Repeats; ++i)
                Require(last->Call(request));
        });
        Report(figure, total / Repeats, "ms", Goal::AtMost(10));
    };
    measure("backend: own rank, last of 500,000 equals among 1,000,000", GetMyRank{"kills"});
    measure("backend: first rank page of 1,000,000", GetRankPage{"kills"});
    measure("backend: rank page amid 500,000 equals", GetRankPage{"kills", static_cast<int>(tieStart + 250'000)});
    measure("backend: last rank page of 1,000,000", GetRankPage{"kills", PlayerCount - 100});
}

} // namespace
} // namespace Velk::Bench
