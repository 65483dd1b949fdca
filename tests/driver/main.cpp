/*
 * Plays one driver script and turns the outcome into an exit code. The command line is parsed
 * first because it names the script, then the script's optional first line adds settings, and the
 * driver is built from the merged options. A FatalError raised while reading or playing the script
 * is printed to stderr and gives exit code 1.
 */
#include "base/Strings.h"
#include "driver/Driver.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace Velk::Drive {
namespace {

std::string HelpFooter()
{
    std::string text = "A script has one command a line. A first line \"#! OPTIONS\" gives it options of its own.\n";
    for (const auto& [name, command] : Command::All())
        text += fmt::format("\n  {}", command.Usage);
    return text;
}

std::string ReadScript(const std::string& name)
{
    return name == "-" ? std::string(std::istreambuf_iterator<char>(std::cin), {}) : *ReadFile(name);
}

void Play(const DriverOptions& options, const std::string& script, const std::string& name)
{
    Driver driver(options);
    try {
        driver.RunScript(script, name);
    } catch (const FatalError&) {
        // The screen is dumped here because the driver is destroyed once the exception leaves this
        // function. Without a running engine there is no tree to print, so the error just travels
        // on to main.
        if (const auto dump = Command::All().find("dump"); dump != Command::All().end() && Engine::IsRunning())
            dump->second.Run(driver, Arguments({}));
        throw;
    }
}

} // namespace
} // namespace Velk::Drive

// An exception that nothing expects ends the program with its message, as a crash should.
// NOLINTNEXTLINE(bugprone-exception-escape)
int main(int argc, char** argv)
{
    using namespace Velk;
    using namespace Velk::Drive;

    DriverOptions options;
    std::string scriptName;
    CLI::App commandLine("Plays Velk from a script, through real input events and without a window.", "velk-drive");
    options.AddTo(commandLine);
    commandLine.add_option("SCRIPT", scriptName, "The script; - reads standard input")->required();
    commandLine.footer(HelpFooter());
    if (const std::optional<int> exitCode = ParseCommandLine(commandLine, argc, argv))
        return *exitCode;

    // With line buffering, output that goes to a pipe or a file still appears line by line, in
    // step with what stderr reports.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    Log::SetPrintedLevel(eLogLevel::Warning);
    try {
        const std::string script = ReadScript(scriptName);
        if (script.starts_with("#!")) {
            // The command line is read again, so that it overrides the script's own options.
            options.Parse(std::string(Split(script, '\n').front().substr(2)));
            commandLine.parse(argc, argv);
        }
        Play(options, script, scriptName);
        return 0;
    } catch (const FatalError& error) {
        fmt::print(stderr, "velk-drive: {}\n", error.what());
        return 1;
    }
}
