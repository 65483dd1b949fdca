#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace Velk::Server {

// The public files, such as guide videos, found by path under a list of folders.
class FileStore {
public:
    explicit FileStore(std::vector<std::filesystem::path> roots);
    // Those that come with the game.
    static FileStore Delivered();

    // Nothing for a missing file, and for any path that is not a row of plain names or that leaves the folders.
    std::optional<std::filesystem::path> Find(std::string_view path) const;

private:
    std::vector<std::filesystem::path> _roots;
};

} // namespace Velk::Server
