/*
 * Looks a requested path up under each root in turn and returns the first regular file whose
 * resolved location is still inside that root.
 */
#include "server/files/FileStore.h"

#include "base/Install.h"

#include <algorithm>

namespace Velk::Server {
namespace {

namespace fs = std::filesystem;

// Compares whole names, not characters, so /srv/FilesOld/a is not inside /srv/Files.
bool IsInside(const fs::path& file, const fs::path& folder)
{
    return std::ranges::mismatch(folder, file).in1 == folder.end();
}

} // namespace

FileStore::FileStore(std::vector<fs::path> roots) : _roots(std::move(roots)) {}

FileStore FileStore::Delivered()
{
    return FileStore({Install::AssetFolder() / "Server/Files", Install::BakedFolder() / "Server/Files"});
}

std::optional<fs::path> FileStore::Find(std::string_view path) const
{
    if (!IsPlainRelativePath(path))
        return std::nullopt;
    for (const fs::path& root : _roots) {
        std::error_code error;
        // Symlinks are resolved before the test, or a link could lead out of the root.
        fs::path file = fs::canonical(root / path, error);
        if (fs::is_regular_file(file, error) && IsInside(file, fs::canonical(root, error)))
            return file;
    }
    return std::nullopt;
}

} // namespace Velk::Server
