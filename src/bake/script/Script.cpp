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
            statement.values.push_back(token);
        else
            statement.attributes[token.substr(0, equals)] = token.substr(equals + 1);
    }
}

// What a statement can see. Parts and parameters are inherited from the place of use, so a shared part can call on
// one that each of its users defines.
struct Scope {
    std::map<std::string, const Statement*> parts;
    std::map<std::string, std::string> parameters;
    int depth = 0;
};

std::string Substitute(std::string text, const Statement& statement, const Scope& scope)
{
    for (std::size_t start = text.find('$'); start != std::string::npos; start = text.find('$', start)) {
        std::size_t end = start + 1;
        while (end < text.size() && std::isalpha(static_cast<unsigned char>(text[end])))
            ++end;
        const auto parameter = scope.parameters.find(text.substr(start + 1, end - start - 1));
        if (parameter == scope.parameters.end())
            statement.Fail(fmt::format("unknown parameter {}", text.substr(start, end - start)));
        text.replace(start, end - start, parameter->second);
    }
    return text;
}

Statement SubstituteLine(const Statement& source, const Scope& scope)
{
    Statement result{Substitute(source.word, source, scope), {}, {}, {}, source.file, source.line};
    for (const std::string& value : source.values)
        result.values.push_back(Substitute(value, source, scope));
    for (const auto& [key, value] : source.attributes)
        result.attributes[key] = Substitute(value, source, scope);
    return result;
}

void Expand(const Script& script, Scope scope, Script& result);

// Whatever the use says beyond the part's parameters goes to a group around the body.
void ExpandUse(Statement use, const Statement& part, Scope scope, Script& result)
{
    for (const auto& [name, fallback] : part.attributes) {
        const auto argument = use.attributes.extract(name);
        scope.parameters[name] = argument ? argument.mapped() : Substitute(fallback, part, scope);
    }
    if (++scope.depth > DeepestNesting)
        use.Fail(fmt::format("the part \"{}\" uses itself", use.word));

    if (use.values.empty() && use.attributes.empty() && use.children.empty()) {
        Expand(part.children, scope, result);
        return;
    }
    use.word = "group";
    Expand(part.children, scope, use.children);
    result.push_back(std::move(use));
}

void Expand(const Script& script, Scope scope, Script& result)
{
    for (const Statement& source : script) {
        if (source.word == "part") {
            scope.parts[source.Value(0)] = &source;
            continue;
        }
        Statement statement = SubstituteLine(source, scope);
        if (!source.children.empty())
            Expand(source.children, scope, statement.children);
        if (const auto part = scope.parts.find(statement.word); part != scope.parts.end())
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
        if (!(tokens >> statement.word))
            continue;
        if (statement.word == "..." && !open.empty()) {
            AddTokens(*open.back(), tokens);
            continue;
        }
        AddTokens(statement, tokens);

        const std::size_t indent = line.find_first_not_of(' ');
        if (indent % IndentWidth != 0 || indent / IndentWidth > open.size())
            statement.Fail("indent by two spaces a level");
        open.resize(indent / IndentWidth);
        Script& siblings = open.empty() ? script : open.back()->children;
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
    for (const std::filesystem::path& file : files)
        std::ranges::move(ParseScript(ReadSource(file), file), std::back_inserter(script));
    return script;
}

} // namespace Velk::Bake
