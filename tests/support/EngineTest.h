#pragma once

#include "base/Install.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Template.h"

#include <gmock/gmock.h>

namespace Velk {

// Collects the warnings and errors that are logged while it lives.
class LogCapture {
public:
    std::vector<std::string> Warnings, Errors;

private:
    Log::Listener _listener{[this](eLogLevel level, std::string_view text) {
        if (level != eLogLevel::Info)
            (level == eLogLevel::Error ? Errors : Warnings).emplace_back(text);
    }};
};

// An engine without a window, over the shipped assets and tests/assets, with a data folder and a clock of its own.
class EngineTest : public testing::Test {
protected:
    EngineTest() { Restart(); }

    // A new run on the same data folder and clock.
    void Restart()
    {
        _engine.reset();
        _engine = std::make_unique<Engine>(Engine::Setup{
            .ResourceRoots = {Install::AssetFolder(), Install::BakedFolder(), Install::SourceFolder() / "tests/assets"},
            .DataFolder = _dataFolder.Get(),
            .Clock = _clock,
            .Seed = ++_runCount,
            .Settings = *Settings::Load(Install::SettingsFile())});
    }

    void Step(double seconds = 1.0 / 60)
    {
        _clock.Advance(std::chrono::duration<double>(seconds));
        _engine->Step(seconds);
    }

    void Run(double seconds)
    {
        for (long frames = std::lround(seconds * 60); frames > 0; --frames)
            Step();
    }

    // False when the condition still fails after that much game time.
    bool RunUntil(const std::function<bool()>& condition, double seconds = 10)
    {
        for (long frames = std::lround(seconds * 60); frames > 0 && !condition(); --frames)
            Step();
        return condition();
    }

    static Node& Build(std::string_view xml, Node* parent = nullptr)
    {
        return Template::Parse(xml)->Instantiate({.Parent = parent});
    }

    TemporaryFolder _dataFolder;
    ManualClock _clock{DateTime(2025, 3, 5, 9)};
    LogCapture _log;
    std::uint64_t _runCount = 0;
    std::unique_ptr<Engine> _engine;
};

} // namespace Velk
