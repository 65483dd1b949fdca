/*
 * Describes the command line to CLI11 and turns its outcome into filled options or an exit code.
 * AddTo binds the options to the members of one LaunchOptions, and ParseCommandLine then writes
 * through those bindings. That object must therefore stay where it is from AddTo until the parse
 * is over.
 */
#include "app/LaunchOptions.h"

#include "base/Install.h"
#include "base/Strings.h"

#include <CLI/CLI.hpp>

namespace Velk {
namespace {

// Text that is no number becomes 0, which lies below the smallest side and is refused with the
// rest. The error is a CLI::ParseError, so ParseCommandLine catches it when it is thrown during
// the parse.
IVec2 ParseSize(const std::string& text)
{
    constexpr int Smallest = 180, Largest = 8192;
    const std::vector<std::string_view> sides = Split(text, 'x');
    const IVec2 size(ParseInt(sides.front()).value_or(0), ParseInt(sides.back()).value_or(0));
    // The count is checked as well because "540" alone would read as 540 by 540. A size out of
    // range differs from its clamped self: 100x960 clamps to 180x960 and is refused.
    if (sides.size() != 2 || size != glm::clamp(size, Smallest, Largest))
        throw CLI::ValidationError("--size", fmt::format("expected WxH, each from {} to {}", Smallest, Largest));
    return size;
}

// Each name brings its own leading comma, since the list continues the help text after
// TutorialScene.
std::string DeveloperSceneNames()
{
    std::string names;
    for (const Path& file : ListFiles(Install::AssetFolder() / "Stages/Developer"))
        names += ", " + file.stem().string();
    return names;
}

} // namespace

void LaunchOptions::AddTo(CLI::App& commandLine)
{
    // New options copy these defaults, so this must precede them. A repeated option then takes its
    // last value instead of being an error.
    commandLine.option_defaults()->take_last();
    commandLine.set_version_flag("--version", fmt::format("Velk {}", Install::Version()));
    commandLine.add_option("--server", Server, "Play on this velk-server (default: services inside the game)")
        ->type_name("URL");
    commandLine.add_option("--data-dir", DataFolder, "Where the game keeps its data")->type_name("DIR");
    // The check runs before the function, so any code other than "ko" is "en" there. Its blank
    // description keeps the choices from appearing twice in the help.
    commandLine
        .add_option_function<std::string>(
            "--lang",
            [this](const std::string& code) { Language = code == "ko" ? eLanguage::Korean : eLanguage::English; },
            // A harness may settle the language beforehand, and then that is the default.
            Language ? fmt::format("The language (default: {})", *Language == eLanguage::Korean ? "ko" : "en")
                     : "The language (default: the locale's)")
        ->check(CLI::IsMember({"ko", "en"}).description(""))
        ->type_name("ko|en");
    commandLine
        .add_option_function<std::string>(
            "--size", [this](const std::string& text) { Size = ParseSize(text); },
            "The window's size in pixels (default: upright, fitted to the display)")
        ->type_name("WxH");
    commandLine.add_option("--scene", Scene, "Start in another scene: TutorialScene" + DeveloperSceneNames())
        ->type_name("NAME");
    commandLine.add_option("--build-type", BuildType, "DevMain, DevSub, Test231019 or Release")->type_name("NAME");
}

Path DefaultDataFolder()
{
    // A relative path is passed over, as if the variable were unset.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && Path(dataHome).is_absolute())
        return Path(dataHome) / "velk";
    const char* home = std::getenv("HOME");
    return Path(home ? home : ".") / ".local/share/velk";
}

std::optional<int> ParseCommandLine(CLI::App& commandLine, int argc, char** argv)
{
    commandLine.failure_message([](const CLI::App* program, const CLI::Error& error) {
        return fmt::format("{}: {} (see --help)\n", program->get_name(), error.what());
    });
    try {
        commandLine.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        // CLI11 prints the message and gives 0 for help and version; its various error codes all
        // become 2.
        return commandLine.exit(error) == 0 ? 0 : 2;
    }
}

} // namespace Velk
