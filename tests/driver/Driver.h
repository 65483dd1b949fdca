#pragma once

#include "app/Game.h"
#include "driver/Command.h"
#include "driver/FrameStats.h"
#include "driver/MixRecording.h"
#include "engine/device/FramePacer.h"
#include "engine/device/Window.h"
#include "engine/scene/Node.h"

#include <mutex>

namespace Velk::Drive {

struct DriverOptions {
    void AddTo(CLI::App& commandLine);
    // Takes options written as on a command line.
    void Parse(const std::string& text);

    LaunchOptions Game{.Language = eLanguage::English};
    std::uint64_t Seed = 1;
    DateTime Clock{2025, 3, 5, 9}; // UTC; a Wednesday morning
    bool DrawsEveryFrame = false;
    // A settings.ini in place of the repository's.
    Path SettingsFile;
};

// Plays the whole game without a window, in simulated time. Whatever goes wrong is thrown as a FatalError.
class Driver {
public:
    static constexpr double DefaultPatience = 30;

    // Without a data folder it plays in a temporary one.
    explicit Driver(DriverOptions options = {});

    // The name is for messages, and is where included files are looked for first.
    void RunScript(std::string_view script, const Path& name = "script");
    void Include(const Path& file);
    // A command's name and its arguments.
    void Execute(std::span<const std::string> words);

    // One frame at the game's frame rate. Fails when an error was logged that is not allowed.
    void Step();
    void Wait(double seconds);
    // False when the condition still fails after that many seconds.
    bool RunUntil(const std::function<bool()>& condition, double seconds = DefaultPatience);

    // Quits and launches again on the same data folder and clock, with any options changed.
    void Restart(const std::string& optionChanges = {});
    void SetClock(DateTime utc) { _clock.Set(utc); }
    void Rotate();
    void Screenshot(const Path& png);
    // Saves every frame from now on as a numbered picture in that folder; an empty path stops.
    void Film(Path folder);
    // Mixes every sound from now on into that WAV file, restarts included; an empty path ends the file.
    void Record(const Path& wav);
    void AllowError(std::string text) { _allowedErrors.push_back(std::move(text)); }
    // A fault that lets the script go on, so that one run finds them all; the script fails at its end.
    void ReportFault(const std::string& fault);
    // Called after every frame from now on, restarts included.
    void WatchFrames(Action watcher) { _frameWatchers.push_back(std::move(watcher)); }

    // Names joined by '/', each a shown descendant of the one before; NAME[i] is the i-th shown match, from 0.
    static Node* FindShown(std::string_view path);
    static Node& RequireShown(std::string_view path);
    // Where a widget is drawn on the screen, with the shown parts that overhang it, as a dialog's ribbon and close
    // button.
    static Rect DrawnRect(Node& widget);

    FrameStats& Stats() { return _stats; }
    // For the driver's own choices, which must not use up the game's numbers.
    Random& GetRandom() { return _random; }
    const DriverOptions& Options() const { return _options; }

private:
    void Launch();
    void MixIntoMemory();
    void Draw();
    void CheckErrors();
    bool IsRealTime() const { return !_options.Game.Server.empty(); }

    DriverOptions _options;
    std::optional<TemporaryFolder> _temporaryData;
    ManualClock _clock;
    Random _random;
    Random _launchSeeds;
    FramePacer _pacer;
    FrameStats _stats;
    Path _script;
    Path _filmFolder;
    int _filmedFrames = 0;
    std::unique_ptr<MixRecording> _recording;
    bool _isMixingIntoMemory = false;

    std::mutex _errorMutex;
    std::vector<std::string> _errors, _allowedErrors;
    int _faultCount = 0;
    Log::Listener _errorListener;

    std::vector<Action> _frameWatchers;
    std::unique_ptr<Window> _window;
    std::unique_ptr<Game> _game;
};

} // namespace Velk::Drive
