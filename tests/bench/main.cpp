#include "app/LaunchOptions.h"
#include "bench/Benchmark.h"

#include <CLI/CLI.hpp>

#include <ctime>

namespace Velk::Bench {
namespace {

std::map<std::string, void (*)()>& Benchmarks()
{
    static std::map<std::string, void (*)()> benchmarks;
    return benchmarks;
}

double MillisecondsOn(clockid_t clock, const Action& work)
{
    timespec before{}, after{};
    clock_gettime(clock, &before);
    work();
    clock_gettime(clock, &after);
    return static_cast<double>(after.tv_sec - before.tv_sec) * 1e3 +
           static_cast<double>(after.tv_nsec - before.tv_nsec) / 1e6;
}

} // namespace

void Report(std::string_view figure, double value, std::string_view unit, std::optional<Goal> goal)
{
    fmt::print("{:<64} {:>10.{}f} {:<8}", figure, value, std::abs(value) < 100 ? 2 : 0, unit);
    if (goal) {
        const bool isMet = goal->IsUpperLimit ? value <= goal->Limit : value >= goal->Limit;
        fmt::print(" {} {}{}", goal->IsUpperLimit ? "at most" : "at least", goal->Limit, isMet ? "" : "  MISSED");
    }
    fmt::print("\n");
    std::fflush(stdout);
}

double WallMilliseconds(const Action& work) { return MillisecondsOn(CLOCK_MONOTONIC, work); }
double CpuMilliseconds(const Action& work) { return MillisecondsOn(CLOCK_THREAD_CPUTIME_ID, work); }
bool Register(std::string_view name, void (*run)()) { return Benchmarks().emplace(name, run).second; }

} // namespace Velk::Bench

// An exception that nothing expects ends the program with its message, as a crash should.
// NOLINTNEXTLINE(bugprone-exception-escape)
int main(int argc, char** argv)
{
    using namespace Velk;

    std::vector<std::string> chosen;
    CLI::App commandLine("Measures Velk against its budgets.", "velk-bench");
    commandLine.add_option("NAME", chosen, "The benchmarks to run (default: all)")
        ->check(CLI::IsMember(Bench::Benchmarks()));
    if (const std::optional<int> exitCode = ParseCommandLine(commandLine, argc, argv))
        return *exitCode;

    Log::SetPrintedLevel(eLogLevel::Warning);
    try {
        for (const auto& [name, run] : Bench::Benchmarks())
            if (chosen.empty() || std::ranges::count(chosen, name) > 0)
                run();
        return 0;
    } catch (const FatalError& error) {
        fmt::print(stderr, "velk-bench: {}\n", error.what());
        return 1;
    }
}
