/*
 * Wraps the system's file calls so that failures come back as values with the system's reason.
 * Reads and writes go through Descriptor, which closes its file on leaving scope. SaveFile
 * replaces a file by way of a draft, while WriteFile and AppendToFile change it directly.
 */
#include "base/Files.h"

#include "base/Strings.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace Velk {
namespace {

class Descriptor {
public:
    Descriptor(const Path& file, int flags, mode_t mode = 0644) : _number(open(file.c_str(), flags | O_CLOEXEC, mode))
    {}
    ~Descriptor()
    {
        if (IsOpen())
            close(_number);
    }
    // Each descriptor has one owner; a copy would close the same number twice.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool IsOpen() const { return _number >= 0; }
    bool Sync() const { return fsync(_number) == 0; }

    bool Write(std::string_view bytes) const
    {
        while (!bytes.empty()) {
            // A write may take only part of the bytes, so the rest is offered again. An
            // interrupted call gives -1, which counts as 0 bytes and is retried.
            const ssize_t written = write(_number, bytes.data(), bytes.size());
            if (written < 0 && errno != EINTR)
                return false;
            bytes.remove_prefix(static_cast<std::size_t>(std::max<ssize_t>(written, 0)));
        }
        return true;
    }

    bool Read(std::string& bytes) const
    {
        std::array<char, 1 << 16> block;
        for (ssize_t count; (count = read(_number, block.data(), block.size())) != 0;) {
            if (count < 0 && errno != EINTR)
                return false;
            bytes.append(block.data(), static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
        }
        return true;
    }

private:
    int _number;
};

// Reads errno, so it must run before any other call that could change it.
Failure SystemFailure(std::string_view verb, const Path& file)
{
    return Fail("Cannot {} {}: {}", verb, file.string(), std::strerror(errno));
}

// A failure shows when the file in it is opened.
Path MakeFolderFor(const Path& file)
{
    // A bare file name has no parent, and "." lets SaveFile open the folder.
    const Path folder = file.has_parent_path() ? file.parent_path() : ".";
    std::error_code ignored;
    create_directories(folder, ignored);
    return folder;
}

Status WriteWith(int flags, const Path& file, std::string_view bytes)
{
    MakeFolderFor(file);
    const Descriptor output(file, O_WRONLY | O_CREAT | flags);
    if (!output.IsOpen() || !output.Write(bytes))
        return SystemFailure("write", file);
    return {};
}

} // namespace

Result<std::string> ReadFile(const Path& file)
{
    const Descriptor input(file, O_RDONLY);
    std::string bytes;
    if (!input.IsOpen() || !input.Read(bytes))
        return SystemFailure("read", file);
    return bytes;
}

Status WriteFile(const Path& file, std::string_view bytes) { return WriteWith(O_TRUNC, file, bytes); }
Status AppendToFile(const Path& file, std::string_view bytes) { return WriteWith(O_APPEND, file, bytes); }

Status SaveFile(const Path& file, std::string_view bytes, eFileAccess access)
{
    const Path folder = MakeFolderFor(file);
    const Path draft = file.string() + ".new";
    // A draft left by an interrupted save would make O_EXCL fail.
    unlink(draft.c_str());

    const Descriptor output(draft, O_WRONLY | O_CREAT | O_EXCL, access == eFileAccess::OwnerOnly ? 0600 : 0644);
    // The order matters: the bytes reach the disk before the rename, so a crash cannot put a
    // half-written draft under the real name. Until the rename, the old file stays whole.
    if (!output.IsOpen() || !output.Write(bytes) || !output.Sync() || rename(draft.c_str(), file.c_str()) != 0) {
        const Failure failure = SystemFailure("save", file);
        unlink(draft.c_str());
        return failure;
    }
    // The rename itself lasts through a power loss only once the folder is synced. A failure here
    // is reported although the new file is already in place.
    if (!Descriptor(folder, O_RDONLY | O_DIRECTORY).Sync())
        return SystemFailure("sync", folder);
    return {};
}

Status PrepareFolder(const Path& folder)
{
    std::error_code error;
    create_directories(folder, error);
    if (error)
        return Fail("Cannot create {}: {}", folder.string(), error.message());

    // An existing folder passes the step above even when it is read-only, so only creating a file
    // proves it can be written to.
    const Path probe = folder / fmt::format(".probe-{}", getpid());
    if (!Descriptor(probe, O_WRONLY | O_CREAT).IsOpen())
        return SystemFailure("write to", folder);
    unlink(probe.c_str());
    return {};
}

std::vector<Path> ListFiles(const Path& folder)
{
    std::vector<Path> files;
    std::error_code missing;
    // A missing folder gives an empty list, as the iterator then starts at its end.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, missing))
        if (entry.is_regular_file())
            files.push_back(entry.path());
    std::ranges::sort(files);
    return files;
}

bool IsPlainRelativePath(std::string_view path)
{
    // Without the unsigned cast, bytes of UTF-8 letters could be negative and pass for control
    // characters.
    const auto isForbidden = [](char c) { return c == '\\' || static_cast<unsigned char>(c) < ' '; };
    const auto isPlainName = [](std::string_view name) { return !name.empty() && name != "." && name != ".."; };
    return std::ranges::none_of(path, isForbidden) && std::ranges::all_of(Split(path, '/'), isPlainName);
}

TemporaryFolder::TemporaryFolder()
{
    // mkdtemp writes the chosen name over the X letters, so the pattern must be a string that can
    // be changed.
    std::string pattern = std::filesystem::temp_directory_path() / "velk-XXXXXX";
    if (!mkdtemp(pattern.data()))
        Fatal("{}", SystemFailure("create", pattern).Reason);
    _folder = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    remove_all(_folder, ignored);
}

} // namespace Velk
