#pragma once

#include "app/LaunchOptions.h"
#include "engine/scene/Engine.h"

namespace Velk {

// One run of Velk, from launch to quit. This is the one place that knows every subsystem.
class Game {
public:
    // What the window's loop or the driver lends to the run.
    struct Host {
        const WallClock& Clock;
        std::uint64_t Seed = 0;
        IVec2 WindowSize{540, 960};
        DeviceHardware* Hardware = nullptr;
        std::vector<Path> ExtraResourceRoots;
        // Read in place of the repository's settings.ini when given.
        Path SettingsFile;
    };

    Game(const LaunchOptions& options, const Host& host);

    void Step(double realSeconds) { _engine.Step(realSeconds); }

private:
    Engine _engine;
};

} // namespace Velk
