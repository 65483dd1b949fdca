#pragma once

#include "base/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace Velk {

// A filesystem of a few megabytes on a fresh folder, seen only by this process and those it starts, and gone with
// them. Root mounts it; anyone else first takes a user namespace of their own, in which they may.
class SmallDisk {
public:
    SmallDisk()
    {
        const auto refuse = [this](std::string_view step) {
            _refusal = fmt::format("{}: {}", step, std::strerror(errno));
        };
        const uid_t user = geteuid();
        const gid_t group = getegid();
        const auto mapOwnIds = [&] {
            return WriteFile("/proc/self/setgroups", "deny") &&
                   WriteFile("/proc/self/uid_map", fmt::format("0 {} 1", user)) &&
                   WriteFile("/proc/self/gid_map", fmt::format("0 {} 1", group));
        };
        if (user != 0 && unshare(CLONE_NEWUSER) != 0)
            refuse("no user namespace of its own");
        else if (user != 0 && !mapOwnIds())
            refuse("no ids in its user namespace");
        else if (unshare(CLONE_NEWNS) != 0)
            refuse("no mount namespace of its own");
        else if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            refuse("no private mounts");
        else if (mount("velk-small-disk", _folder.Get().c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=24m") != 0)
            refuse("no tmpfs");
    }

    ~SmallDisk()
    {
        if (_refusal.empty())
            umount2(_folder.Get().c_str(), MNT_DETACH);
    }

    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    // Empty when the disk is there.
    const std::string& Refusal() const { return _refusal; }
    Path operator/(const Path& name) const { return _folder / name; }

    // Takes up the room that is left, in a file of that name. True when the disk is then full.
    bool Fill(const std::string& name) const
    {
        const int descriptor = open((_folder / name).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        const std::string block(64 * 1024, 'x');
        while (descriptor >= 0 && write(descriptor, block.data(), block.size()) > 0) {
        }
        const bool isFull = errno == ENOSPC;
        close(descriptor);
        return isFull;
    }

    void Free(const std::string& name) const
    {
        std::error_code ignored;
        remove(_folder / name, ignored);
    }

private:
    TemporaryFolder _folder;
    std::string _refusal;
};

} // namespace Velk
