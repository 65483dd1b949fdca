#pragma once

#include "engine/scene/Component.h"

#include <map>
#include <span>
#include <string>
#include <vector>

namespace Velk::Drive {

class Driver;

// The words after a command's name.
class Arguments {
public:
    explicit Arguments(std::vector<std::string> words) : _words(std::move(words)) {}

    std::size_t size() const { return _words.size(); }
    const std::string& operator[](std::size_t index) const { return _words.at(index); }
    std::span<const std::string> Words() const { return _words; }

    double Number(std::size_t index) const;
    double Number(std::size_t index, double fallback) const { return index < size() ? Number(index) : fallback; }
    int Integer(std::size_t index) const;

private:
    std::vector<std::string> _words;
};

// A command fails by calling Fatal.
struct Command {
    static bool Register(std::string_view usage, void (*run)(Driver&, const Arguments&));
    static const std::map<std::string, Command, std::less<>>& All();

    bool Accepts(std::size_t argumentCount) const;

    std::string_view Usage;
    void (*Run)(Driver&, const Arguments&);
};

// Splits a script's line into words. Double quotes keep a text together, with \" and \\ inside; # starts a comment.
std::vector<std::string> SplitCommandLine(std::string_view line);

} // namespace Velk::Drive

// Defines a script command. The usage gives its name and its arguments: "until PATH [S]", "mail TITLE [CODE]...".
#define VELK_COMMAND(usage) VELK_COMMAND_NAMED(usage, VELK_JOIN(RunCommand, __LINE__))
#define VELK_COMMAND_NAMED(usage, function)                                                                            \
    static void function(::Velk::Drive::Driver&, const ::Velk::Drive::Arguments&);                                     \
    [[maybe_unused]] static const bool VELK_JOIN(function, IsRegistered) =                                             \
        ::Velk::Drive::Command::Register(usage, function);                                                             \
    static void function([[maybe_unused]] ::Velk::Drive::Driver& driver,                                               \
                         [[maybe_unused]] const ::Velk::Drive::Arguments& arguments)
