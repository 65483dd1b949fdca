#pragma once

#include "base/Strings.h"

#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace Velk::Bake {

// One line of a script, `word value value key=value`, with the lines indented below it.
struct Statement {
    std::string Word;
    std::vector<std::string> Values;
    std::map<std::string, std::string, std::less<>> Attributes;
    std::vector<Statement> Children;
    std::string File;
    int Line = 0;

    [[noreturn]] void Fail(std::string_view reason) const;

    const std::string& Value(std::size_t index) const;
    bool HasFlag(std::string_view flag) const;
    std::optional<std::string> Text(std::string_view key) const;
    float Number(std::string_view key, float fallback) const;
    // A single number stands for all three components.
    glm::vec3 Vector(std::string_view key, glm::vec3 fallback) const;

    // Evaluates a comma-separated list of sums and products, such as "1,-.5*(2+1)".
    std::vector<float> Evaluate(std::string_view list, std::size_t fewest, std::size_t most) const;
    float EvaluateNumber(std::string_view text) const { return Evaluate(text, 1, 1).front(); }
};

using Script = std::vector<Statement>;

Script ParseScript(std::string_view text, const std::filesystem::path& file);

// Replaces each use of a `part` by its body, with the `$parameters` filled in, and drops the definitions.
Script ExpandParts(const Script& script);

// Parses files one after another, so that each may use the parts of those before it.
Script ParseFiles(std::span<const std::filesystem::path> files);

} // namespace Velk::Bake
