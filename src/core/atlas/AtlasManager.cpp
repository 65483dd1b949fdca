/*
 * Loads the atlases and hero textures in the background and serves sprites from the result.
 * LoadAll starts once with the component and works in two stages, atlases and then textures, and
 * only after both does it raise _isInit. Until then GetSprite may answer null for an atlas still
 * on its way, so callers can check IsInit first.
 */
#include "core/atlas/AtlasManager.h"

#include "core/registries/ResourcesManager.h"
#include "data/Enums.h"
#include "engine/render/Texture.h"

namespace Velk::Mobile {
namespace {

std::string PathOf(eAtlasID atlas) { return fmt::format("Atlas/{}", atlas); }

} // namespace

VELK_COMPONENT(AtlasManager);

SpritePtr AtlasManager::GetSprite(eAtlasID atlas, std::string_view name)
{
    // An atlas that is not loaded (or Max, which names none) holds no sprite.
    const auto& atlasses = Instance()->_atlasses;
    const auto loaded = atlasses.find(atlas);
    return loaded != atlasses.end() && loaded->second ? loaded->second->Find(name) : nullptr;
}

Routine AtlasManager::LoadAll()
{
    const std::vector<eAtlasID> atlases = EnumValues<eAtlasID>();
    for (const eAtlasID id : atlases)
        ResourcesManager::LoadAsync<SpriteAtlas>(PathOf(id),
                                                 Guard([this, id](const auto& atlas) { _atlasses[id] = atlas; }));
    // Counts keys, not usable atlases: a null result still fills its slot, and GetSprite checks
    // for that.
    co_await WaitUntil([&] { return _atlasses.size() == atlases.size(); });

    const std::vector<eCharacterID> heroes = EnumValues<eCharacterID>();
    for (const eCharacterID hero : heroes) {
        const std::string key = fmt::format("{}RT", hero);
        ResourcesManager::LoadAsync<Texture>("Textures/" + key,
                                             Guard([this, key](const auto& texture) { _textures[key] = texture; }));
    }
    co_await WaitUntil([&] { return _textures.size() == heroes.size(); });
    _isInit = true;
}

void AtlasManager::OnRelease()
{
    // The map is emptied before the unloading, so no lookup can find an atlas already given back.
    for (const auto& [id, atlas] : std::exchange(_atlasses, {}))
        ResourcesManager::Unload(PathOf(id));
}

} // namespace Velk::Mobile
