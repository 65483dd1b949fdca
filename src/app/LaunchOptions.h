#pragma once

#include "base/Files.h"
#include "base/Math.h"
#include "engine/device/Device.h"

namespace CLI {
class App;
}

namespace Velk {

struct LaunchOptions {
    // Offers the options on a command line, which fills them in when it is parsed.
    void AddTo(CLI::App& commandLine);

    std::string Server; // empty: the services run inside the game
    Path DataFolder;
    std::optional<eLanguage> Language;
    std::optional<IVec2> Size;
    std::string Scene;
    std::string BuildType;
};

Path DefaultDataFolder();

// Parses the program's arguments. An exit code when there is no more to do: help was shown, or an option is wrong.
std::optional<int> ParseCommandLine(CLI::App& commandLine, int argc, char** argv);

} // namespace Velk
