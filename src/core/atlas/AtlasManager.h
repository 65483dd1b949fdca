#pragma once

#include "core/ManagerSingleton.h"
#include "engine/ui/Sprite.h"

#include <map>

namespace Velk {
class Texture;
}

namespace Velk::Mobile {

VELK_ENUM(eAtlasID, UIs, Items, Guide, DirectionTexture, Max);

// Holds the sprite atlases and the heroes' render textures for the whole run.
class AtlasManager final : public ManagerSingleton<AtlasManager> {
public:
    static bool IsInit() { return Instance() && Instance()->_isInit; }

    // Null when the atlas has no sprite of that name.
    static SpritePtr GetSprite(eAtlasID atlas, std::string_view name);
    // By the hero's name followed by "RT".
    static std::shared_ptr<Texture> GetTexture(const std::string& key) { return Instance()->_textures.at(key); }

private:
    void OnStart() override { StartRoutine(LoadAll()); }
    void OnRelease() override;
    Routine LoadAll();

    std::map<eAtlasID, std::shared_ptr<SpriteAtlas>> _atlasses;
    std::map<std::string, std::shared_ptr<Texture>> _textures;
    bool _isInit = false;
};

} // namespace Velk::Mobile
