/*
 * Turns the command line into one call on the server. CommandLine registers each subcommand with
 * CLI11, binding its options to shared members, and Run then parses the arguments; the chosen
 * subcommand's callback runs inside that parse, once its options are filled in. The serve and
 * relay commands start their service, while the others open an Operator and act on the stored
 * data. Argument errors end in CLI11's exit code, runtime errors thrown by the work in main.
 */
#include "base/Install.h"
#include "server/program/Operator.h"

#include <CLI/CLI.hpp>

namespace Velk::Server {
namespace {

class CommandLine {
public:
    CommandLine()
    {
        // Exactly one subcommand runs, which is why they can share the members below.
        _app.require_subcommand(1);
        _app.set_version_flag("--version", std::string(Install::Version()));
        // Gives argument errors the same form as those that main prints.
        _app.failure_message(
            [](const CLI::App*, const CLI::Error& error) { return fmt::format("velk-server: {}\n", error.what()); });
        AddServe();
        AddRelay();
        AddMail();
        AddOperations();
    }

    int Run(int argc, char** argv)
    {
        // The macro returns from Run with CLI11's exit code on a bad argument, and also after
        // --help or --version. Other exceptions pass through to main.
        CLI11_PARSE(_app, argc, argv);
        return EXIT_SUCCESS;
    }

private:
    CLI::App& AddCommand(const char* name, const char* help)
    {
        CLI::App& command = *_app.add_subcommand(name, help);
        command.add_option("--data-dir", _options.DataFolder, "Where the players' data is kept")->required();
        command.add_option("--content", _options.ContentFolder, "Charts, draw tables, rank bands and files");
        return command;
    }

    CLI::App& AddOperation(const char* name, const char* help, std::function<void(Operator&)> action)
    {
        CLI::App& command = AddCommand(name, help);
        command.add_option("--project", _project, "Only this project")
            ->check(CLI::IsMember({"development", "release"}));
        // The stores are opened only when the callback runs: here, at registration, _options and
        // _project still hold their defaults.
        command.callback([this, action = std::move(action)] {
            Operator stores(_options, _project);
            action(stores);
        });
        return command;
    }

    void AddServe()
    {
        CLI::App& serve = AddCommand("serve", "Serve the backend, the stored files and the match relay");
        // The help shows what _options holds at this point, so the default is not written twice.
        serve.add_option("--listen", _options.Listen, "HOST:PORT, for TCP and UDP")->capture_default_str();
        serve.add_option("--settings", _options.SettingsFile, "The file with the app ids and keys");
        CLI::Option* certificate =
            serve.add_option("--tls-cert", _options.Certificate, "The certificate chain, as PEM");
        CLI::Option* key = serve.add_option("--tls-key", _options.PrivateKey, "Its private key, as PEM");
        // Each needs the other, so one alone is refused while parsing.
        certificate->needs(key);
        key->needs(certificate);
        serve.add_flag("--insecure", _options.AllowsInsecure, "Allow plain HTTP beyond loopback");
        CLI::Option* secret =
            serve.add_option("--relay-secret", _options.RelaySecretFile, "A file shared with the relays");
        serve.add_option("--region", _options.Regions, "NAME=HOST:PORT of a region's own relay")->needs(secret);
        AddRelayLimits(serve);
        serve.callback([this] { ServeAll(_options); });
    }

    void AddRelay()
    {
        CLI::App& relay = *_app.add_subcommand("relay", "Serve only a match relay, for one region");
        relay.add_option("--listen", _options.Listen, "HOST:PORT, for UDP")->capture_default_str();
        relay.add_option("--relay-secret", _options.RelaySecretFile, "A file shared with the server")->required();
        relay.add_option("--region", _options.RelayRegion, "The region whose players it serves")->required();
        AddRelayLimits(relay);
        relay.callback([this] { ServeRelay(_options); });
    }

    void AddRelayLimits(CLI::App& command)
    {
        command.add_option("--relay-threads", _options.RelayThreads, "Threads of the relay; 0 for one a core")
            ->check(CLI::Range(0, 256))
            ->capture_default_str();
        command.add_option("--relay-devices", _options.RelayDevices, "The most devices that the relay takes at once")
            ->check(CLI::Range(1, 1'000'000))
            ->capture_default_str();
    }

    void AddMail()
    {
        CLI::App& mail = AddOperation("mail", "Send administrator mail", [this](Operator& stores) {
            _letter.Lifetime = std::chrono::days(_days);
            // "--reward 12 3 --reward 7 1" attaches three of code 12 and one of code 7.
            for (const auto& [code, count] : _rewards)
                _letter.Rewards.push_back({code, count});
            stores.SendMail(_letter, _recipient == "all" ? "" : _recipient);
        });
        // An empty text means valid to CLI11. Without this check, an empty --to would reach
        // SendMail as an empty id, which stands for every player; that takes the word 'all'.
        const auto requireText = [](const std::string& text) { return text.empty() ? "must not be empty" : ""; };
        mail.add_option("--to", _recipient, "A gamer id, or 'all'")->required()->check(requireText);
        mail.add_option("--title", _letter.Title)->required();
        mail.add_option("--text", _letter.Content);
        // The check applies to both numbers of a pair, so neither may be 0.
        mail.add_option("--reward", _rewards, "A reward code and its count")->check(CLI::PositiveNumber);
        mail.add_option("--days", _days, "How long it waits")->check(CLI::Range(1, 3650))->capture_default_str();
    }

    void AddOperations()
    {
        // Without its argument _value stays empty and the status is only shown; the version
        // command below works the same way.
        AddOperation("status", "Show or set whether players may sign in",
                     [this](Operator& stores) { stores.Status(_value); })
            .add_option("status", _value)
            ->check(CLI::IsMember({"open", "closed"}));
        AddOperation("version", "Show or announce the latest version", [this](Operator& stores) {
            stores.Version(_value);
        }).add_option("version", _value);
        AddOperation("backup", "Copy the data into a new folder", [this](Operator& stores) { stores.BackUp(_value); })
            .add_option("folder", _value)
            ->required();
    }

    CLI::App _app{"Velk's online services", "velk-server"};
    ServeOptions _options{.SettingsFile = Install::SettingsFile(), .ContentFolder = Install::AssetFolder() / "Server"};
    // Empty for all projects.
    std::string _project;
    // The positional argument of status, version and backup.
    std::string _value;
    std::string _recipient;
    Letter _letter;
    std::vector<std::pair<int, int>> _rewards;
    int _days = 30;
};

} // namespace
} // namespace Velk::Server

int main(int argc, char** argv)
{
    try {
        // The callbacks point into this temporary, which lives until Run has returned.
        return Velk::Server::CommandLine().Run(argc, argv);
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "velk-server: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
