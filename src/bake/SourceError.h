#pragma once

#include <filesystem>
#include <stdexcept>
#include <string_view>

#include <fmt/format.h>

namespace Velk::Bake {

// A fault in a source file. It fails the job that read the file and is reported the way a compiler would.
class SourceError : public std::runtime_error {
public:
    SourceError(const std::filesystem::path& file, int line, std::string_view reason)
        : std::runtime_error(fmt::format("{}:{}: {}", file.string(), line, reason))
    {}
};

} // namespace Velk::Bake
