#pragma once

#include "base/Action.h"
#include "base/Files.h"
#include "engine/scene/System.h"

#include <map>
#include <memory>
#include <span>
#include <typeindex>

namespace Velk {

struct ResourceFile {
    std::string Name; // the resource path, without extension
    Path File;
};

// A kind of resource names its file extensions and makes itself from such a file:
//     static constexpr std::array Extensions{".png", ".svg"};
//     static Result<std::shared_ptr<Texture>> Load(const ResourceFile& file);
template <class T>
concept Resource = requires(const ResourceFile& file) {
    std::span<const char* const>(T::Extensions);
    { T::Load(file) } -> std::convertible_to<Result<std::shared_ptr<T>>>;
};

// The delivered assets, by path without extension ("2D/Popups/CheckPopup"). The folders are listed once and paths are
// only ever looked up in that list, so no path, wherever it came from, reaches another file.
class Resources final : public System {
public:
    // Of two files with one path, the one under the later root is used.
    explicit Resources(const std::vector<Path>& roots);

    static std::optional<ResourceFile> FindFile(std::string_view path, std::span<const char* const> extensions);
    static std::optional<ResourceFile> FindFile(std::string_view path, const char* extension)
    {
        return FindFile(path, std::span(&extension, 1));
    }

    // The paths of everything under a folder, at any depth, sorted.
    static std::vector<std::string> List(std::string_view folder);

    template <Resource T>
    static bool Exists(std::string_view path)
    {
        return FindFile(path, T::Extensions).has_value();
    }

    // Everyone who asks for a path shares one object.
    template <Resource T>
    static Result<std::shared_ptr<T>> TryLoad(std::string_view path)
    {
        if (std::shared_ptr<void> cached = FindCached(typeid(T), path))
            return std::static_pointer_cast<T>(std::move(cached));
        const std::optional<ResourceFile> file = FindFile(path, T::Extensions);
        if (!file)
            return Fail("The resource \"{}\" was not found", path);
        Result<std::shared_ptr<T>> loaded = T::Load(*file);
        if (loaded)
            AddCached(typeid(T), path, *loaded);
        return loaded;
    }

    // Null when there is no such resource; a damaged one is fatal.
    template <Resource T>
    static std::shared_ptr<T> Load(std::string_view path)
    {
        return Exists<T>(path) ? Require<T>(path) : nullptr;
    }

    template <Resource T>
    static std::shared_ptr<T> Require(std::string_view path)
    {
        return *TryLoad<T>(path);
    }

    // As Load, but at the start of the next frame, which keeps runs repeatable.
    template <Resource T>
    static void LoadInBackground(std::string path, Callback<std::shared_ptr<T>> onLoaded)
    {
        Enqueue([path = std::move(path), onLoaded = std::move(onLoaded)] { onLoaded(Load<T>(path)); });
    }

    // At the end of this frame, once the nodes destroyed in it are freed, forgets whatever nobody holds any more.
    static void ReleaseUnused();

    void BeginFrame() override;
    // Called by the engine after it frees the destroyed nodes, which may have held the last share of an asset.
    void AfterNodesFreed();

private:
    static std::shared_ptr<void> FindCached(std::type_index type, std::string_view path);
    static void AddCached(std::type_index type, std::string_view path, std::shared_ptr<void> resource);
    static void Enqueue(Action load);

    std::multimap<std::string, Path, std::less<>> _files;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> _cache;
    std::vector<Action> _backgroundLoads;
    bool _isReleaseDue = false;
};

} // namespace Velk
