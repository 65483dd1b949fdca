/*
 * Reads indented text into a tree of statements and replaces uses of parts with the parts' bodies.
 * Parsing comes first and leaves the parts in the tree; expansion then walks it with a scope of
 * the parts and parameters seen so far, and writes a new tree without part definitions. Scopes are
 * copied on the way down, so a definition does not leak out to the level above.
 */
#include "bake/Recipe.h"
#include "bake/script/Statement.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace Velk::Bake {

namespace {

constexpr std::size_t IndentWidth = 2;
constexpr int DeepestNesting = 64;

void AddTokens(Statement& statement, std::istream& tokens)
{
    for (std::string token; tokens >> token;) {
        const std::size_t equals = token.find('=');
        if (equals == std::string::npos)
            statement.Values.push_back(token);
        else
            statement.Attributes[token.substr(0, equals)] = token.substr(equals + 1);
    }
}

// What a statement can see. Parts and parameters are inherited from the place of use, so a shared part can call on
// one that each of its users defines.
struct Scope {
    // Points into the parsed script, which has to stay in place until expansion ends.
    std::map<std::string, const Statement*> Parts;
    std::map<std::string, std::string> Parameters;
    int Depth = 0;
};

std::string Substitute(std::string text, const Statement& statement, const Scope& scope)
{
    // Parameter values have been through here before they enter a scope, so they hold no further
    // `$` and searching on from the same place ends. Names are letters only: in "$w2" the name is
    // w.
    for (std::size_t start = text.find('$'); start != std::string::npos; start = text.find('$', start)) {
        std::size_t end = start + 1;
        while (end < text.size() && std::isalpha(static_cast<unsigned char>(text[end])))
            ++end;
        const auto parameter = scope.Parameters.find(text.substr(start + 1, end - start - 1));
        if (parameter == scope.Parameters.end())
            statement.Fail(fmt::format("unknown parameter {}", text.substr(start, end - start)));
        text.replace(start, end - start, parameter->second);
    }
    return text;
}

Statement SubstituteLine(const Statement& source, const Scope& scope)
{
    Statement result{Substitute(source.Word, source, scope), {}, {}, {}, source.File, source.Line};
    for (const std::string& value : source.Values)
        result.Values.push_back(Substitute(value, source, scope));
    for (const auto& [key, value] : source.Attributes)
        result.Attributes[key] = Substitute(value, source, scope);
    return result;
}

void Expand(const Script& script, Scope scope, Script& result);

// Whatever the use says beyond the part's parameters goes to a group around the body.
void ExpandUse(Statement use, const Statement& part, Scope scope, Script& result)
{
    for (const auto& [name, fallback] : part.Attributes) {
        // Extracting the argument removes it from the use, so what remains is the surplus. A
        // fallback may name parameters already in scope.
        const auto argument = use.Attributes.extract(name);
        scope.Parameters[name] = argument ? argument.mapped() : Substitute(fallback, part, scope);
    }
    // A part that uses itself would recurse for ever; the 65th nested use fails.
    if (++scope.Depth > DeepestNesting)
        use.Fail(fmt::format("the part \"{}\" uses itself", use.Word));

    if (use.Values.empty() && use.Attributes.empty() && use.Children.empty()) {
        Expand(part.Children, scope, result);
        return;
    }
    use.Word = "group";
    Expand(part.Children, scope, use.Children);
    result.push_back(std::move(use));
}

void Expand(const Script& script, Scope scope, Script& result)
{
    for (const Statement& source : script) {
        if (source.Word == "part") {
            // Takes effect for the statements after it; a second part of the same name replaces
            // the first from there on.
            scope.Parts[source.Value(0)] = &source;
            continue;
        }
        Statement statement = SubstituteLine(source, scope);
        // Children written under a use are expanded in the user's scope, before the part's own
        // parameters are set.
        if (!source.Children.empty())
            Expand(source.Children, scope, statement.Children);
        if (const auto part = scope.Parts.find(statement.Word); part != scope.Parts.end())
            ExpandUse(std::move(statement), *part->second, scope, result);
        else
            result.push_back(std::move(statement));
    }
}

} // namespace

Script ParseScript(std::string_view text, const std::filesystem::path& file)
{
    Script script;
    std::vector<Statement*> open;
    int number = 0;
    for (const std::string_view line : Split(text, '\n')) {
        Statement statement{{}, {}, {}, {}, file.string(), ++number};
        std::istringstream tokens(std::string(line.substr(0, line.find("//"))));
        if (!(tokens >> statement.Word))
            continue;
        // Continues the last statement, whatever the indentation of this line.
        if (statement.Word == "..." && !open.empty()) {
            AddTokens(*open.back(), tokens);
            continue;
        }
        AddTokens(statement, tokens);

        const std::size_t indent = line.find_first_not_of(' ');
        // A line may go one level deeper than the last statement, not two: after one at the
        // margin, four spaces give 2 > 1 and fail.
        if (indent % IndentWidth != 0 || indent / IndentWidth > open.size())
            statement.Fail("indent by two spaces a level");
        // Drops the pointers to closed statements before a new sibling is added, which may move
        // them in memory.
        open.resize(indent / IndentWidth);
        Script& siblings = open.empty() ? script : open.back()->Children;
        open.push_back(&siblings.emplace_back(std::move(statement)));
    }
    return script;
}

Script ExpandParts(const Script& script)
{
    Script result;
    Expand(script, {}, result);
    return result;
}

Script ParseFiles(std::span<const std::filesystem::path> files)
{
    Script script;
    // The files become one script, so on expansion a later file can use the parts of an earlier
    // one.
    for (const std::filesystem::path& file : files)
        std::ranges::move(ParseScript(ReadSource(file), file), std::back_inserter(script));
    return script;
}

} // namespace Velk::Bake
