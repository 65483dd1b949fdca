#pragma once

#include "base/Strings.h"
#include "core/ManagerSingleton.h"

#include <set>

namespace Velk::Mobile {

// Counts the holders of shared assets. Every load is matched by one Unload of the same path. Whatever is asked for
// here was shipped with the game, so an asset that is missing is fatal.
class ResourcesManager final : public ManagerSingleton<ResourcesManager> {
public:
    // Calls back at once for an asset that is already held, otherwise in a later frame.
    template <Resource T>
    static void LoadAsync(std::string path, Callback<std::shared_ptr<T>> onComplete)
    {
        Instance()->StartRoutine(Instance()->Acquire(std::move(path), &Read<T>, true, Typed(std::move(onComplete))));
    }

    template <Resource T>
    static void Load(std::string path, Callback<std::shared_ptr<T>> onComplete)
    {
        Instance()->StartRoutine(Instance()->Acquire(std::move(path), &Read<T>, false, Typed(std::move(onComplete))));
    }

    static void Unload(std::string_view path);
    static int ReferenceCount(std::string_view path);

private:
    using Asset = std::shared_ptr<void>;
    using Reader = Asset (*)(std::string_view path);

    struct LoadedResource {
        int ReferenceCount = 0;
        Asset Resource;
    };

    template <class T>
    static Asset Read(std::string_view path)
    {
        return Resources::Load<T>(path);
    }

    template <class T>
    static Callback<Asset> Typed(Callback<std::shared_ptr<T>> onComplete)
    {
        return [onComplete = std::move(onComplete)](Asset asset) {
            CallIfSet(onComplete, std::static_pointer_cast<T>(std::move(asset)));
        };
    }

    Routine Acquire(std::string path, Reader read, bool isInBackground, Callback<Asset> onComplete);

    StringMap<LoadedResource> _loadedResources;
    std::set<std::string> _inProgressOperations;
};

} // namespace Velk::Mobile
