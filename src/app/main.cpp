/*
 * Reads the options, opens the window and runs the frame loop until the device is quitting. The
 * exit code is 0 after a normal end, 1 after a fatal error, and otherwise what the command line
 * decided.
 */
#include "app/Game.h"
#include "engine/audio/Speakers.h"
#include "engine/device/FramePacer.h"
#include "engine/device/Window.h"
#include "engine/scene/Resources.h"

#include <CLI/CLI.hpp>

namespace Velk {
namespace {

void Play(const LaunchOptions& options, Window& window)
{
    // The host holds the clock by reference, so it is declared before the game and outlives it.
    const SystemClock clock;
    Game game(options,
              {.Clock = clock, .Seed = Random::SeedFromSystem(), .WindowSize = window.Size(), .Hardware = &window});
    if (const auto icon = Resources::FindFile("Sprites/UIs/app_icon", std::array{".png", ".svg"}))
        window.SetIcon(icon->File);

    if (const Status opened = Engine::Get<Speakers>().OpenDevice(); !opened)
        Log::Warning("{}; the game will be silent", opened.Reason());

    FramePacer pacer;
    // Tested once a frame, so the frame in which quitting begins is still finished. Events are
    // pumped ahead of the step, which can then act on them in the same frame.
    while (!Device::IsQuitting()) {
        const double seconds = pacer.WaitForFrame(FramePacer::NextFrameRate());
        window.PumpEvents();
        game.Step(seconds);
        window.Draw();
        window.Present();
    }
}

} // namespace
} // namespace Velk

// An exception that nothing expects ends the program with its message, as a crash should.
// NOLINTNEXTLINE(bugprone-exception-escape)
int main(int argc, char** argv)
{
    using namespace Velk;

    // The folder is set before the parse and stays as the default when --data-dir is absent.
    LaunchOptions options{.DataFolder = DefaultDataFolder()};
    CLI::App commandLine("Velk: five heroes, one shrinking arena.", "velk");
    options.AddTo(commandLine);
    if (const std::optional<int> exitCode = ParseCommandLine(commandLine, argc, argv))
        return *exitCode;

    // Declared outside the try block so that the handler can still show the error in it; a failure
    // before it opens goes to stderr alone.
    std::unique_ptr<Window> window;
    try {
        PrepareFolder(options.DataFolder).Require();
        window = *Window::Open("Velk", options.Size);
        Play(options, *window);
        return 0;
    } catch (const FatalError& error) {
        fmt::print(stderr, "velk: {}\n", error.what());
        if (window)
            window->ShowError(error.what());
        return 1;
    }
}
