#include "base/Install.h"
#include "bench/Benchmark.h"

#include <sys/wait.h>
#include <unistd.h>

namespace Velk::Bench {
namespace {

// Everything in art/ baked afresh, as a clean build does.
VELK_BENCHMARK("bake")
{
    const TemporaryFolder output;
    const std::string program = Install::ProgramFolder() / "velk-bake";
    const std::string art = Install::SourceFolder() / "art";
    const std::string assets = Install::AssetFolder();
    const std::string out = output.Get();
    int status = 0;
    const double wall = WallMilliseconds([&] {
        const pid_t child = fork();
        if (child == 0) {
            dup2(STDERR_FILENO, STDOUT_FILENO);
            execl(program.c_str(), program.c_str(), "build", "--art", art.c_str(), "--assets", assets.c_str(), "--out",
                  out.c_str(), nullptr);
            _exit(127);
        }
        waitpid(child, &status, 0);
    });
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        Fatal("velk-bake failed");
    Report("clean bake of art/", wall / 1000, "s", Goal::AtMost(60));
}

} // namespace
} // namespace Velk::Bench
