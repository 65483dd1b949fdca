/*
 * Shares one loaded asset among its holders and drops it when the last one lets go. Both kinds of
 * load go through Acquire, which reads an asset if it is not held, counts the new holder and calls
 * back. Background loads of the same path wait for one another, so the file is read once for them
 * all.
 */
#include "core/registries/ResourcesManager.h"

#include "engine/device/FramePacer.h"

namespace Velk::Mobile {

VELK_COMPONENT(ResourcesManager);

Routine ResourcesManager::Acquire(std::string path, Reader read, bool isInBackground, Callback<Asset> onComplete)
{
    if (isInBackground) {
        co_await WaitUntil([this, &path] { return !_inProgressOperations.contains(path); });
        if (!_loadedResources.contains(path)) {
            _inProgressOperations.insert(path);
            FramePacer::Hurry();
            co_await NextFrame();
            _inProgressOperations.erase(path);
        }
    }

    // Checked again because an immediate Load may have brought the same path in while this routine
    // waited a frame.
    if (!_loadedResources.contains(path)) {
        Asset asset = read(path);
        if (!asset) {
            Log::Error("First Load. Resource is Null: {}", path);
            Fatal("The game's files are incomplete: \"{}\" is missing", path);
        }
        _loadedResources[path].Resource = std::move(asset);
    }
    LoadedResource& loaded = _loadedResources[path];
    // Counted before the callback, so that an Unload made inside it is already matched.
    ++loaded.ReferenceCount;
    onComplete(loaded.Resource);
}

void ResourcesManager::Unload(std::string_view path)
{
    if (!Instance())
        return;
    auto& loadedResources = Instance()->_loadedResources;
    const auto loaded = loadedResources.find(path);
    // Two loads need two unloads: the count goes 2, 1, 0, and the entry is erased at 0. An unknown
    // path is ignored.
    if (loaded != loadedResources.end() && --loaded->second.ReferenceCount == 0) {
        loadedResources.erase(loaded);
        Resources::ReleaseUnused();
    }
}

int ResourcesManager::ReferenceCount(std::string_view path)
{
    const auto loaded = Instance()->_loadedResources.find(path);
    return loaded == Instance()->_loadedResources.end() ? 0 : loaded->second.ReferenceCount;
}

} // namespace Velk::Mobile
