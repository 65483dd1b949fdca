/*
 * Indexes the files under the roots once, by path without extension, and answers every look-up
 * from that index. Loaded objects are shared through a cache keyed by type and path. Background
 * loads wait in a queue for BeginFrame, and ReleaseUnused only sets a flag that AfterNodesFreed
 * acts on.
 */
#include "engine/scene/Resources.h"

#include "engine/device/FramePacer.h"
#include "engine/scene/Engine.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace Velk {

Resources::Resources(const std::vector<Path>& roots)
{
    // Later roots go in first: a multimap keeps equal keys in the order of insertion, and FindFile
    // takes the first match.
    for (auto root = roots.rbegin(); root != roots.rend(); ++root) {
        const std::size_t prefixSize = (*root / "").native().size();
        for (const Path& file : ListFiles(*root)) {
            // For the root "data" the prefix has 5 characters, so "data/2D/a.png" leaves 13 - 5 -
            // 4 = 4 and is filed as "2D/a".
            const std::size_t nameSize = file.native().size() - prefixSize - file.extension().native().size();
            _files.emplace(file.native().substr(prefixSize, nameSize), file);
        }
    }
}

std::optional<ResourceFile> Resources::FindFile(std::string_view path, std::span<const char* const> extensions)
{
    // The root counts before the extension: a fitting file from a later root wins even if its
    // extension comes last in the list.
    for (auto [entry, end] = Engine::Get<Resources>()._files.equal_range(path); entry != end; ++entry)
        for (const char* extension : extensions)
            if (entry->second.native().ends_with(extension))
                return ResourceFile{entry->first, entry->second};
    return std::nullopt;
}

std::vector<std::string> Resources::List(std::string_view folder)
{
    const auto& files = Engine::Get<Resources>()._files;
    const std::string prefix = folder.empty() ? "" : std::string(folder) + '/';
    std::vector<std::string> paths;
    // Paths with one prefix are neighbours in the sorted map, and so are equal paths, which are
    // listed once.
    for (auto entry = files.lower_bound(prefix); entry != files.end() && entry->first.starts_with(prefix); ++entry)
        if (paths.empty() || paths.back() != entry->first)
            paths.push_back(entry->first);
    return paths;
}

void Resources::ReleaseUnused() { Engine::Get<Resources>()._isReleaseDue = true; }

void Resources::BeginFrame()
{
    // The queue is emptied before the loads run, so one that enqueues another leaves it for the
    // next frame.
    for (const Action& load : std::exchange(_backgroundLoads, {}))
        load();
}

// What is let go here is mostly a whole scene's, and the allocator keeps the pages of the freed middle of its heap
// for itself unless it is asked, so the process would stay as large as the heaviest scene that it ever showed.
void Resources::AfterNodesFreed()
{
    if (!std::exchange(_isReleaseDue, false))
        return;
    // A count of one means that only the cache still holds the object.
    std::erase_if(_cache, [](const auto& entry) { return entry.second.use_count() == 1; });
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

std::shared_ptr<void> Resources::FindCached(std::type_index type, std::string_view path)
{
    const auto& cache = Engine::Get<Resources>()._cache;
    const auto found = cache.find({type, std::string(path)});
    return found == cache.end() ? nullptr : found->second;
}

void Resources::AddCached(std::type_index type, std::string_view path, std::shared_ptr<void> resource)
{
    Engine::Get<Resources>()._cache[{type, std::string(path)}] = std::move(resource);
}

void Resources::Enqueue(Action load)
{
    Engine::Get<Resources>()._backgroundLoads.push_back(std::move(load));
    FramePacer::Hurry();
}

} // namespace Velk
