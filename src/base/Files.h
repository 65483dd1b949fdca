#pragma once

#include "base/Result.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Velk {

using Path = std::filesystem::path;

enum class eFileAccess { Shared, OwnerOnly };

Result<std::string> ReadFile(const Path& file);

// Creates missing folders. For files that can be made again.
Status WriteFile(const Path& file, std::string_view bytes);

// Writes beside the file, syncs and renames: a kill or a full disk leaves the old contents whole.
Status SaveFile(const Path& file, std::string_view bytes, eFileAccess access = eFileAccess::Shared);

Status AppendToFile(const Path& file, std::string_view bytes);

// Creates the folder when needed and proves that files can be made in it.
Status PrepareFolder(const Path& folder);

// The files at any depth, sorted. A missing folder has none.
std::vector<Path> ListFiles(const Path& folder);

// True for names joined by '/' that cannot lead out of the folder they are appended to.
bool IsPlainRelativePath(std::string_view path);

// A fresh folder that is removed, with everything in it, when this object goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const Path& Get() const { return _folder; }
    Path operator/(const Path& name) const { return _folder / name; }

private:
    Path _folder;
};

} // namespace Velk
