#include "lobby/store/Products.h"

#include "base/Strings.h"
#include "core/atlas/AtlasManager.h"
#include "data/Models.h"

namespace Products {

namespace {

using enum eProductKey;

SpritePtr UiSprite(std::string_view name) { return AtlasManager::GetSprite(eAtlasID::UIs, name); }

} // namespace

std::optional<eCharacterID> HeroOf(eProductKey key)
{
    for (const eCharacterID hero : EnumValues<eCharacterID>())
        if (EnumName(key) == "shop_character_" + ToLower(EnumName(hero)))
            return hero;
    return std::nullopt;
}

bool IsOwnedHero(eProductKey key)
{
    const std::optional<eCharacterID> hero = HeroOf(key);
    if (!hero)
        return false;
    for (const auto& [guid, owned] : Models::User().UserCharacters().Characters)
        if (owned->CharacterID == *hero)
            return true;
    return false;
}

SpritePtr Picture(const ProductData& product) { return product.Picture.empty() ? nullptr : UiSprite(product.Picture); }

SpritePtr PriceIcon(ePurchaseID priceKind)
{
    switch (priceKind) {
    case ePurchaseID::Gold: return UiSprite("icon_gold");
    case ePurchaseID::Diamond: return UiSprite("icon_dia");
    default: return nullptr;
    }
}

SpritePtr LabelBackground(bool isFree)
{
    return UiSprite(isFree ? "pannel_shop_itembox_free" : "pannel_shop_itembox_text");
}

std::string MinutesAndSeconds(double seconds)
{
    const int whole = static_cast<int>(seconds);
    return fmt::format("{:02} : {:02}", whole / 60 % 60, whole % 60);
}

} // namespace Products
