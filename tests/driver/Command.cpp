/*
 * Keeps the table of script commands and turns a script's text into words and numbers.
 * VELK_COMMAND fills the table through Register while the program starts; later the driver looks
 * up a line's first word in All and asks Accepts about the rest. The usage string supplies the
 * name, the number of arguments and the help text.
 */
#include "driver/Command.h"

#include "base/Strings.h"

namespace Velk::Drive {
namespace {

std::map<std::string, Command, std::less<>>& Commands()
{
    // Made on first use, because Register is called by static initialisers in other source files,
    // whose order is not fixed.
    static std::map<std::string, Command, std::less<>> commands;
    return commands;
}

} // namespace

double Arguments::Number(std::size_t index) const
{
    const std::optional<double> number = ParseDouble(_words.at(index));
    if (!number)
        Fatal("\"{}\" is not a number", _words[index]);
    return *number;
}

int Arguments::Integer(std::size_t index) const
{
    const std::optional<int> number = ParseInt(_words.at(index));
    if (!number)
        Fatal("\"{}\" is not a whole number", _words[index]);
    return *number;
}

bool Command::Register(std::string_view usage, void (*run)(Driver&, const Arguments&))
{
    // A name already taken keeps its first command, and the result is false. Only a view of the
    // usage is stored, so it must live as long as the table, as a literal does.
    return Commands().emplace(SplitWords(usage).front(), Command{usage, run}).second;
}

const std::map<std::string, Command, std::less<>>& Command::All() { return Commands(); }

bool Command::Accepts(std::size_t argumentCount) const
{
    // "until PATH [S]" has two words before the bracket, so at least 1 argument, and three words
    // in all, so at most 2. Without a bracket both bounds meet, and a closing "..." lifts the
    // upper one.
    const std::size_t least = SplitWords(Usage.substr(0, Usage.find('['))).size() - 1;
    return argumentCount >= least && (Usage.ends_with("...") || argumentCount < SplitWords(Usage).size());
}

std::vector<std::string> SplitCommandLine(std::string_view line)
{
    std::vector<std::string> words;
    // A # counts only where a word would begin; inside a word, as in a#b, it is kept.
    while (!(line = Trim(line)).empty() && !line.starts_with('#')) {
        std::string& word = words.emplace_back();
        if (!line.starts_with('"')) {
            word = line.substr(0, line.find_first_of(" \t"));
            line.remove_prefix(word.size());
            continue;
        }
        std::size_t at = 1;
        for (; at < line.size() && line[at] != '"'; ++at) {
            if (line.substr(at).starts_with("\\\"") || line.substr(at).starts_with("\\\\"))
                ++at;
            word += line[at];
        }
        if (at == line.size())
            Fatal("a quote is never closed");
        line.remove_prefix(at + 1);
    }
    return words;
}

} // namespace Velk::Drive
