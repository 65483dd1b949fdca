#pragma once

#include "base/Action.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Velk::Bench {

struct Goal {
    static Goal AtMost(double limit) { return {limit, true}; }
    static Goal AtLeast(double limit) { return {limit, false}; }

    double Limit;
    bool IsUpperLimit;
};

// Prints one row of the table. Missing the goal is shown, but is no failure: the machine may simply be busy.
void Report(std::string_view figure, double value, std::string_view unit, std::optional<Goal> goal = {});

double WallMilliseconds(const Action& work);
// Of the calling thread alone, so a busy machine hardly changes it.
double CpuMilliseconds(const Action& work);

bool Register(std::string_view name, void (*run)());

} // namespace Velk::Bench

// Defines a benchmark, which `velk-bench NAME` runs.
#define VELK_BENCHMARK(name) VELK_BENCHMARK_NAMED(name, VELK_JOIN(RunBenchmark, __LINE__))
#define VELK_BENCHMARK_NAMED(name, function)                                                                           \
    static void function();                                                                                            \
    [[maybe_unused]] static const bool VELK_JOIN(function, IsRegistered) = ::Velk::Bench::Register(name, function);    \
    static void function()
