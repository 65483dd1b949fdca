/*
 * Keeps benchmarks by name, runs each chosen one in a child process and prints their figures in
 * one table. The same program plays both parts: the parent starts itself again with --rows, and
 * the child runs one benchmark, whose calls of Report append tab-separated lines to the row file.
 * The parent waits for the child, reads the file back with ReadRow and hands the rows to
 * PrintTable. Report and ReadRow therefore have to agree on the five fields and their order.
 */
#include "app/LaunchOptions.h"
#include "base/Files.h"
#include "base/Strings.h"
#include "bench/Benchmark.h"

#include <CLI/CLI.hpp>
#include <fmt/ranges.h>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <ctime>
#include <fstream>

namespace Velk::Bench {
namespace {

std::map<std::string, void (*)()>& Benchmarks()
{
    // A static inside the function is made on the first call, so Register works even while the
    // statics of other files are still being set up. The map keeps the names sorted, which is also
    // the order of the runs.
    static std::map<std::string, void (*)()> benchmarks;
    return benchmarks;
}

// Where a benchmark run by another velk-bench writes its rows; none when it runs alone.
std::optional<std::ofstream>& RowFile()
{
    static std::optional<std::ofstream> file;
    return file;
}

double MillisecondsOn(clockid_t clock, const Action& work)
{
    timespec before{}, after{};
    clock_gettime(clock, &before);
    work();
    clock_gettime(clock, &after);
    // The nanoseconds may come out negative and the sum is still right: from 1.9 s to 2.1 s gives
    // 1000 - 800 = 200 ms.
    return static_cast<double>(after.tv_sec - before.tv_sec) * 1e3 +
           static_cast<double>(after.tv_nsec - before.tv_nsec) / 1e6;
}

double LoadAverage()
{
    double load = 0;
    // getloadavg returns the number of samples it got, or -1; without one the load counts as 0.
    return getloadavg(&load, 1) == 1 ? load : 0;
}

// 3.14159 becomes 3.14, and 250.4 becomes 250.
std::string FormatValue(double value) { return fmt::format("{:.{}f}", value, std::abs(value) < 100 ? 2 : 0); }

struct Row {
    std::string Figure;
    std::string Measured;
    std::string Goal;
    std::string Holds;
    std::string Load;
};

// One line of a row file: figure, value, unit, "<=" or ">=" or nothing, and the limit.
Row ReadRow(std::string_view line, double load)
{
    const std::vector<std::string_view> fields = Split(line, '\t');
    // A wrong number of fields or an unreadable value leaves the limit empty too, so one check
    // covers every case.
    const std::optional<double> value = fields.size() == 5 ? ParseDouble(fields[1]) : std::nullopt;
    const std::optional<double> limit = value ? ParseDouble(fields[4]) : std::nullopt;
    if (!limit)
        Fatal("A benchmark wrote a row that cannot be read: {}", line);
    const auto withUnit = [&](const std::string& number) {
        return fields[2].empty() ? number : fmt::format("{} {}", number, fields[2]);
    };
    // The fields are copied because they are views into a line that the caller reuses.
    Row row{std::string(fields[0]), withUnit(FormatValue(*value)), "", "", fmt::format("{:.1f}", load)};
    if (!fields[3].empty()) {
        const bool isUpperLimit = fields[3] == "<=";
        row.Goal = fmt::format("{} {}", isUpperLimit ? "at most" : "at least", withUnit(fmt::format("{}", *limit)));
        // Compares the unrounded value: 150.4 against at most 150 is shown as 150 and still gets
        // NO.
        row.Holds = (isUpperLimit ? *value <= *limit : *value >= *limit) ? "yes" : "NO";
    }
    return row;
}

// Each benchmark runs in a process of its own, so that the peak of memory is its own and no engine outlives it.
std::vector<Row> RunAlone(const std::string& name, bool& isFailed)
{
    const TemporaryFolder folder;
    const std::string rowPath = folder.Get() / "rows";

    fmt::print(stderr, "{}\n", name);
    const pid_t child = fork();
    if (child < 0)
        Fatal("Cannot start a benchmark");
    if (child == 0) {
        // The setting survives execl, so the benchmark is killed when the parent that waits for it
        // dies.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // What the benchmark prints goes to the error stream and stays out of the table on
        // standard output.
        dup2(STDERR_FILENO, STDOUT_FILENO);
        execl("/proc/self/exe", "velk-bench", name.c_str(), "--rows", rowPath.c_str(), nullptr);
        // Reached only if execl fails. _exit skips flushing the output buffers copied from the
        // parent, which would print their text twice; the 127 becomes a failed row below.
        _exit(127);
    }
    int status = 0;
    // The file is read only after the child has ended, when no more rows can come.
    waitpid(child, &status, 0);
    const double load = LoadAverage();

    std::vector<Row> rows;
    std::ifstream file(rowPath);
    for (std::string line; std::getline(file, line);)
        rows.push_back(ReadRow(line, load));
    // A signal or a non-zero exit adds this row after those the benchmark managed to write. A
    // missed goal alone does not count as a failure.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        rows.push_back({name, "failed", "", "NO", fmt::format("{:.1f}", load)});
        isFailed = true;
    }
    return rows;
}

void PrintTable(const std::vector<Row>& rows)
{
    const std::array<std::string, 5> headings{"Figure", "Measured", "Goal", "Holds", "Load"};
    std::array<std::size_t, 5> widths{};
    const auto fieldsOf = [](const Row& row) {
        return std::array<const std::string*, 5>{&row.Figure, &row.Measured, &row.Goal, &row.Holds, &row.Load};
    };
    // A column is as wide as its longest text, heading included, so the subtraction for the
    // padding below cannot go under zero.
    for (std::size_t column = 0; column < widths.size(); ++column) {
        widths[column] = headings[column].size();
        for (const Row& row : rows)
            widths[column] = std::max(widths[column], fieldsOf(row)[column]->size());
    }
    const auto printLine = [&](const std::array<const std::string*, 5>& fields) {
        std::string line;
        for (std::size_t column = 0; column < fields.size(); ++column) {
            const std::string& text = *fields[column];
            const std::string padding(widths[column] - text.size(), ' ');
            // Numbers line up on the right.
            line += column == 1 || column == 4 ? padding + text : text + padding;
            line += column + 1 < fields.size() ? "  " : "";
        }
        fmt::print("{}\n", line);
    };

    printLine({&headings[0], &headings[1], &headings[2], &headings[3], &headings[4]});
    std::array<std::string, 5> rules;
    for (std::size_t column = 0; column < rules.size(); ++column)
        rules[column] = std::string(widths[column], '-');
    printLine({&rules[0], &rules[1], &rules[2], &rules[3], &rules[4]});
    for (const Row& row : rows)
        printLine(fieldsOf(row));
}

} // namespace

void Report(std::string_view figure, double value, std::string_view unit, std::optional<Goal> goal)
{
    fmt::print("{:<64} {:>10} {:<8}", figure, FormatValue(value), unit);
    if (goal) {
        const bool isMet = goal->IsUpperLimit ? value <= goal->Limit : value >= goal->Limit;
        fmt::print(" {} {}{}", goal->IsUpperLimit ? "at most" : "at least", goal->Limit, isMet ? "" : "  MISSED");
    }
    fmt::print("\n");
    // Shows the line as soon as it is measured, even when the output is a pipe.
    std::fflush(stdout);

    // Without a goal the limit is written as 0, since ReadRow wants five fields and a number in
    // the last. Flushing keeps the row if the benchmark crashes later.
    if (std::optional<std::ofstream>& file = RowFile()) {
        *file << fmt::format("{}\t{}\t{}\t{}\t{}\n", figure, value, unit,
                             goal ? (goal->IsUpperLimit ? "<=" : ">=") : "", goal ? goal->Limit : 0);
        file->flush();
    }
}

double WallMilliseconds(const Action& work) { return MillisecondsOn(CLOCK_MONOTONIC, work); }
// Counts the calling thread only, so waiting and the work of other threads are left out.
double CpuMilliseconds(const Action& work) { return MillisecondsOn(CLOCK_THREAD_CPUTIME_ID, work); }
// Returns false and keeps the first function if the name is already taken.
bool Register(std::string_view name, void (*run)()) { return Benchmarks().emplace(name, run).second; }

} // namespace Velk::Bench

// An exception that nothing expects ends the program with its message, as a crash should.
// NOLINTNEXTLINE(bugprone-exception-escape)
int main(int argc, char** argv)
{
    using namespace Velk;

    std::vector<std::string> chosen;
    std::string rowPath;
    CLI::App commandLine("Measures Velk against its budgets, and prints them in one table.", "velk-bench");
    std::vector<std::string> names;
    for (const auto& [name, run] : Bench::Benchmarks())
        names.push_back(name);
    commandLine
        .add_option("NAME", chosen,
                    fmt::format("The benchmarks to run: all (the default) or some of {}", fmt::join(names, ", ")))
        ->check(CLI::IsMember(Bench::Benchmarks()) | CLI::IsMember({"all"}));
    // The empty group hides the option from the help.
    commandLine.add_option("--rows", rowPath, "Runs one benchmark here and writes its rows to this file")->group("");
    if (const std::optional<int> exitCode = ParseCommandLine(commandLine, argc, argv))
        return *exitCode;
    if (chosen.empty() || std::ranges::count(chosen, "all") > 0)
        chosen = names;

    Log::SetPrintedLevel(eLogLevel::Warning);
    try {
        if (!rowPath.empty()) {
            // "all" has been replaced by the names above, so it passes here only if a single
            // benchmark is registered.
            if (chosen.size() != 1)
                Fatal("--rows takes one benchmark");
            Bench::RowFile().emplace(rowPath, std::ios::app);
            Bench::Benchmarks().at(chosen.front())();
            return 0;
        }

        fmt::print("velk-bench on {} cores, load {:.1f} at the start\n\n", sysconf(_SC_NPROCESSORS_ONLN),
                   Bench::LoadAverage());
        bool isFailed = false;
        std::vector<Bench::Row> rows;
        // Walks the names instead of the choice, so a benchmark given twice runs once.
        for (const std::string& name : names)
            if (std::ranges::count(chosen, name) > 0)
                std::ranges::move(Bench::RunAlone(name, isFailed), std::back_inserter(rows));
        Bench::PrintTable(rows);
        // A goal that does not hold shows in the table but leaves the exit code at 0.
        return isFailed ? 1 : 0;
    } catch (const FatalError& error) {
        fmt::print(stderr, "velk-bench: {}\n", error.what());
        return 1;
    }
}
