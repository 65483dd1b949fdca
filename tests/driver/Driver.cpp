/*
 * Runs the game one frame at a time under the control of a script. RunScript hands each line to
 * Execute, whose commands call back into the driver, and Step is where time passes: Wait, RunUntil
 * and Rotate all rest on it. Errors the game logs are collected as they come and raised by
 * CheckErrors at the end of a frame or command. Restart replaces the game but keeps the options
 * and the clock, except where it is told to change them.
 */
#include "driver/Driver.h"

#include "base/Install.h"
#include "base/Strings.h"
#include "engine/audio/Speakers.h"
#include "engine/device/Screen.h"
#include "engine/ui/Widget.h"

#include <CLI/CLI.hpp>

namespace Velk::Drive {
namespace {

constexpr IVec2 DefaultSize{540, 960};

void CollectShown(const Node& parent, std::string_view name, std::vector<Node*>& matches)
{
    for (Node* child : parent.ChildView()) {
        if (!child->IsShown())
            continue;
        // The parents searched for one path step may lie inside one another, so the same child can
        // be reached twice.
        if (child->Name() == name && std::ranges::find(matches, child) == matches.end())
            matches.push_back(child);
        // Hidden children were skipped above, so nothing below a hidden node is ever found.
        CollectShown(*child, name, matches);
    }
}

} // namespace

void DriverOptions::AddTo(CLI::App& commandLine)
{
    Game.AddTo(commandLine);
    commandLine.add_option("--seed", Seed, "Decides everything that is left to chance")->type_name("N");
    const auto setClock = [this](const std::string& text) {
        const std::optional<DateTime> time = DateTime::Parse(text);
        // Thrown as CLI11's own kind of error, so that Parse reports it like any other wrong
        // option.
        if (!time)
            throw CLI::ValidationError("--clock", "expected a time such as 2025-03-05T09:00:00Z");
        Clock = *time;
    };
    commandLine.add_option_function<std::string>("--clock", setClock, "The wall clock at launch, in UTC")
        ->type_name("ISO-TIME");
    commandLine.add_flag("--render", DrawsEveryFrame, "Draw every frame, not only for screenshots");
    commandLine.add_option("--settings", SettingsFile, "A settings.ini to read in place of the repository's")
        ->type_name("FILE");
}

void DriverOptions::Parse(const std::string& text)
{
    CLI::App commandLine;
    // The parser writes into this object, so a seed, clock or settings file that the text leaves
    // out keeps its value. Restart relies on this.
    AddTo(commandLine);
    try {
        commandLine.parse(text);
    } catch (const CLI::ParseError& error) {
        Fatal("{}", error.what());
    }
}

// The two random generators start from different seeds, one the complement of the other, and
// numbers drawn from one do not shift the other.
Driver::Driver(DriverOptions options)
    : _options(std::move(options)),
      _clock(_options.Clock),
      _random(~_options.Seed),
      _launchSeeds(_options.Seed),
      _errorListener([this](eLogLevel level, std::string_view text) {
          // Errors are only stored here. CheckErrors raises them later, so that Fatal is thrown
          // from the script's own calls and not from wherever the game was logging.
          const std::scoped_lock lock(_errorMutex);
          if (level == eLogLevel::Error)
              _errors.emplace_back(text);
      })
{
    // The folder is chosen once and stays in the options, so a restarted game finds what it saved
    // before.
    if (_options.Game.DataFolder.empty())
        _options.Game.DataFolder = _temporaryData.emplace().Get();
    Launch();
}

void Driver::RunScript(std::string_view script, const Path& name)
{
    const Path outerScript = std::exchange(_script, name);
    int number = 0;
    for (const std::string_view line : Split(script, '\n')) {
        ++number;
        try {
            Execute(SplitCommandLine(line));
        } catch (const FatalError& error) {
            // Each enclosing script adds its own line, so the message of a failure in an included
            // file traces the way from the innermost line outwards.
            Fatal("{}\n  at {}:{}: {}", error.what(), name.string(), number, Trim(line));
        }
    }
    _script = outerScript;
    // Faults do not stop a script when they are reported. They fail the run only when no named
    // script is left around this one, and the count is cleared as it is raised.
    if (_script.empty() && _faultCount > 0)
        Fatal("{} faults were found", std::exchange(_faultCount, 0));
}

void Driver::ReportFault(const std::string& fault)
{
    ++_faultCount;
    fmt::print(stderr, "{}\n", fault);
}

void Driver::Include(const Path& file)
{
    // A file is looked for beside the script that includes it, and otherwise taken as given, which
    // for a relative path means from the working directory.
    const Path beside = _script.parent_path() / file;
    const Path found = exists(beside) ? beside : file;
    RunScript(*ReadFile(found), found);
}

void Driver::Step()
{
    const int rate = FramePacer::NextFrameRate();
    // Unless it runs in real time, a frame lasts 1/rate seconds, such as 1/60 at a rate of 60,
    // however long the machine takes over it.
    const double seconds = IsRealTime() ? _pacer.WaitForFrame(rate) : 1.0 / rate;
    _clock.Advance(std::chrono::duration<double>(seconds));

    _stats.BeginFrame();
    _game->Step(seconds);
    if (_recording)
        _recording->Append(Engine::Get<Speakers>().Capture(seconds));
    Screen& screen = Engine::Get<Screen>();
    // This comes after the game's step, so a size the game asks for in one frame is in force from
    // the next.
    screen.SetWindowSize(screen.WantedWindowSize());
    if (_options.DrawsEveryFrame) {
        Draw();
        _window->Present();
    }
    _stats.EndFrame(seconds);
    if (!_filmFolder.empty())
        Screenshot(_filmFolder / fmt::format("{:04}.png", _filmedFrames++));
    // Watchers run before the errors are checked, so they also see a frame that is about to fail
    // the script.
    for (const Action& watcher : _frameWatchers)
        watcher();
    CheckErrors();
}

void Driver::Wait(double seconds)
{
    RunUntil([] { return false; }, seconds);
}

bool Driver::RunUntil(const std::function<bool()>& condition, double seconds)
{
    // Frame times add up with rounding. Without the tolerance, sixty frames of 1/60 second could
    // fall just short of one second and cost another frame.
    const double end = Engine::RealTime() + seconds - Engine::TimeTolerance;
    // The condition is tested before the time, so it gets a last look after the final frame, and
    // with zero seconds it is tested once without a step.
    while (!condition()) {
        if (Engine::RealTime() >= end)
            return false;
        Step();
    }
    return true;
}

void Driver::Restart(const std::string& optionChanges)
{
    // Launch builds the new game before storing it, so without this reset two games would exist at
    // once.
    _game.reset();
    const std::optional<IVec2> size = _options.Game.Size;
    // The present time becomes the starting value, so the clock runs on across the restart unless
    // the changes contain --clock.
    _options.Clock = _clock.UtcNow();
    _options.Parse(optionChanges);
    _clock.Set(_options.Clock);
    // A window of the old size is of no more use; Draw opens a new one when it is next needed.
    if (_options.Game.Size != size)
        _window.reset();
    Launch();
}

void Driver::Rotate()
{
    Engine::Get<Screen>().TurnDevice();
    Step();
    Step();
}

// Drawn twice, because a render texture is filled only after something was seen to show it.
void Driver::Screenshot(const Path& png)
{
    Draw();
    Draw();
    _window->SaveScreenshot(png).Require();
}

void Driver::Film(Path folder)
{
    _filmFolder = std::move(folder);
    _filmedFrames = 0;
    // An empty folder ends the filming, as Step saves pictures only while one is set.
    if (!_filmFolder.empty())
        create_directories(_filmFolder);
}

void Driver::Record(const Path& wav)
{
    _recording.reset();
    if (wav.empty())
        return;
    _recording = std::make_unique<MixRecording>(wav);
    MixIntoMemory();
}

// Once for each launch: a second device would take over from the first, and the sounds already playing would be lost.
void Driver::MixIntoMemory()
{
    if (std::exchange(_isMixingIntoMemory, true))
        return;
    Engine::Get<Speakers>().OpenMemory().Require();
}

Node* Driver::FindShown(std::string_view path)
{
    // Every step of the path looks at any depth below the previous matches, so levels between two
    // names can be left out.
    std::vector<Node*> found{&Node::Root()};
    for (const std::string_view step : Split(path, '/')) {
        const std::size_t bracket = step.ends_with(']') ? step.find('[') : step.npos;
        std::vector<Node*> matches;
        for (const Node* parent : found)
            CollectShown(*parent, step.substr(0, bracket), matches);
        if (bracket != step.npos) {
            // The index counts from 0 over the matches of all parents together: "_btn[1]" is the
            // second one shown. An index out of range finds nothing, while one that is not a whole
            // number is fatal.
            const int index = Arguments({std::string(step.begin() + bracket + 1, step.end() - 1)}).Integer(0);
            matches = index >= 0 && index < std::ssize(matches) ? std::vector{matches[index]} : std::vector<Node*>();
        }
        found = std::move(matches);
    }
    return found.empty() ? nullptr : found.front();
}

Node& Driver::RequireShown(std::string_view path)
{
    Node* node = FindShown(path);
    if (!node)
        Fatal("{} is not shown", path);
    return *node;
}

Rect Driver::DrawnRect(Node& widget)
{
    Rect drawn = Widget::Of(widget).ScreenRect();
    // Only direct children are considered; an overhanging part deeper down does not widen the
    // result.
    for (Node* part : widget.ChildView())
        if (part->IsShown() && Widget::Of(*part).Overhangs())
            drawn = drawn.Around(Widget::Of(*part).ScreenRect());
    return drawn;
}

// Every launch has a seed of its own, or a restarted game would hand out the same unique ids again.
void Driver::Launch()
{
    _game =
        std::make_unique<Game>(_options.Game, Game::Host{
                                                  .Clock = _clock,
                                                  .Seed = _launchSeeds.NextBits() ^ _clock.UtcNow().UnixMilliseconds(),
                                                  .WindowSize = _options.Game.Size.value_or(DefaultSize),
                                                  .ExtraResourceRoots = {Install::SourceFolder() / "tests/assets"},
                                                  .SettingsFile = _options.SettingsFile,
                                              });
    // The memory device belonged to the game before, so the flag is cleared, and a recording that
    // outlives the restart asks for the device again.
    _isMixingIntoMemory = false;
    if (_recording)
        MixIntoMemory();
}

void Driver::Execute(std::span<const std::string> words)
{
    // Blank lines and lines with only a comment arrive here without words.
    if (words.empty())
        return;
    const auto command = Command::All().find(words.front());
    if (command == Command::All().end())
        Fatal("there is no command \"{}\"", words.front());
    if (!command->second.Accepts(words.size() - 1))
        Fatal("usage: {}", command->second.Usage);
    command->second.Run(*this, Arguments({words.begin() + 1, words.end()}));
    // Step checks too, but a command may log an error without running a frame.
    CheckErrors();
}

void Driver::Draw()
{
    // Opened at the first drawing, so a run that draws nothing opens no window.
    if (!_window)
        _window = *Window::OpenOffscreen(_options.Game.Size.value_or(DefaultSize));
    _window->Draw();
}

void Driver::CheckErrors()
{
    const std::scoped_lock lock(_errorMutex);
    // The list is emptied before the search, so once an error has been raised, the others
    // collected with it are dropped and do not fail a later command.
    for (const std::string& error : std::exchange(_errors, {}))
        if (std::ranges::none_of(_allowedErrors, [&error](const std::string& text) { return Contains(error, text); }))
            Fatal("an error was logged: {}", error);
}

} // namespace Velk::Drive
