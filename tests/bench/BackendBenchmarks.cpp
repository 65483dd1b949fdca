#include "bench/Benchmark.h"
#include "server/Backend.h"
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

VELK_BENCHMARK("backend-writes")
{
    constexpr int ClientCount = 200;
    constexpr int WritesEach = 100;
    // Beside the programs, because a temporary folder may be in memory, where syncing costs nothing.
    const Path data = Install::ProgramFolder().parent_path() / "bench-server";
    remove_all(data);
    ServerProcess server(ServerProcess::Serving(data));

    std::deque<TestDevice> devices;
    for (int i = 0; i < ClientCount; ++i) {
        TestDevice& device = devices.emplace_back(Online::MakeHttpTransport(server.FirstLine()));
        Require(device->SignIn(IdentityOf(std::to_string(i))));
        for (const char* table : {"A", "B", "C"})
            Require(device->Call(InsertRow{table, TypicalRow(0)}));
    }

    std::vector<double> delays(ClientCount * WritesEach);
    std::atomic<int> failures = 0;
    const auto write = [&](int client) {
        for (int n = 0; n < WritesEach; ++n) {
            const TransactionWrite transaction{{WriteEntry::Update("A", {}, TypicalRow(n + 1)),
                                                WriteEntry::Update("B", {}, {{"Column0", n + 1}}),
                                                WriteEntry::Update("C", {}, {{"Column0", n + 1}})}};
            delays[client * WritesEach + n] =
                WallMilliseconds([&] { failures += !devices[client]->Call(transaction); });
        }
    };
    const double elapsed = WallMilliseconds([&] {
        std::vector<std::jthread> clients;
        clients.reserve(ClientCount);
        for (int client = 0; client < ClientCount; ++client)
            clients.emplace_back(write, client);
    });
    server.Stop(SIGTERM);
    remove_all(data);

    std::ranges::sort(delays);
    Report("backend: durable three-row transactions, 200 clients", std::ssize(delays) * 1000.0 / elapsed, "/s",
           Goal::AtLeast(2000));
    Report("backend: transaction delay, median", delays[delays.size() / 2], "ms");
    Report("backend: transaction delay, p99", delays[delays.size() * 99 / 100], "ms", Goal::AtMost(100));
    Report("backend: transactions that failed", failures, "", Goal::AtMost(0));
}

VELK_BENCHMARK("backend-ranks")
{
    constexpr int PlayerCount = 100'000;
    constexpr int Repeats = 20;
    const TemporaryFolder data;
    const ManualClock clock({2025, 3, 5, 9});
    Server::Backend backend(
        {.DataFolder = data.Get(), .CatalogFolder = TestCatalog(), .Settings = ShippedSettings(), .Clock = clock});
    TestDevice last(Online::MakeMemoryTransport(backend));
    Require(last->SignInAsGuest());

    Server::Project& project = backend.Open(eProject::Development);
    Server::Transaction filling(project.Store);
    Random random(1);
    for (int i = 1; i < PlayerCount; ++i) {
        const auto account = project.Accounts.Create(Server::Credential::OfGuest(std::to_string(i)), clock.UtcNow());
        const std::string inDate = project.Rows.Insert(account, "RankingDB", {}, clock.UtcNow());
        project.Ranks.Update(
            account,
            {"kills", "RankingDB", inDate, {{"Kills", random.Range(1, 500)}, {"Extra", "PLAYER12345678,3,0"}}});
    }
    filling.Commit();
    Require(last->Call(UpdateScore{"kills", "RankingDB", last->Call(InsertRow{"RankingDB"})->InDate, {{"Kills", 0}}}));

    const auto measure = [&](std::string_view figure, const auto& request) {
        const double total = CpuMilliseconds([&] {
            for (int i = 0; i < Repeats; ++i)
                Require(last->Call(request));
        });
        Report(figure, total / Repeats, "ms", Goal::AtMost(10));
    };
    measure("backend: own rank, last of 100,000", GetMyRank{"kills"});
    measure("backend: first rank page of 100,000", GetRankPage{"kills"});
    measure("backend: last rank page of 100,000", GetRankPage{"kills", PlayerCount - 100});
}

} // namespace
} // namespace Velk::Bench
