#include "lobby/store/Products.h"

#include "base/Strings.h"
#include "core/atlas/AtlasManager.h"
#include "data/Constants.h"
#include "data/Models.h"

namespace Products {

namespace {

using enum eProductKey;

constexpr std::pair<eProductKey, std::string_view> Pictures[] = {
    {shop_dia_80, "img_item_dia_001"},
    {shop_dia_300, "img_item_dia_002"},
    {shop_dia_330, "img_item_dia_002"},
    {shop_dia_750, "img_item_dia_003"},
    {shop_dia_1800, "img_item_dia_004"},
    {shop_dia_1810, "img_item_dia_004"},
    {shop_dia_3800, "img_item_dia_005"},
    {shop_dia_4000, "img_item_dia_005"},
    {shop_dia_8700, "img_item_dia_006"},
    {shop_dia_10000, "img_item_dia_006"},
    {shop_gold_1000, "img_item_gold_001"},
    {shop_gold_5000, "img_item_gold_002"},
    {shop_gold_10000, "img_item_gold_003"},
    {shop_gold_100000, "img_item_gold_004"},
    {shop_character_ridav, "character_icon_ridav"},
    {shop_character_rurur, "character_icon_rurur"},
    {shop_character_ariel, "character_icon_ariel"},
    {shop_character_hanjo, "character_icon_hanjo"},
    {shop_character_freya, "character_icon_freya"},
    {shop_etc_healpotion, "img_item_heal_001"},
    {shop_etc_freebox, "img_etc_freebox"},
    {shop_etc_normal_equipbox, "img_etc_normal_equipbox"},
    {shop_etc_upscale_equipbox, "img_etc_upscale_equipbox"},
    {shop_etc_upscale_armorbox, "img_etc_upscale_armorbox"},
    {shop_etc_upscale_weaponbox, "img_etc_upscale_weaponbox"},
    {shop_etc_upscale_armorbox_10, "img_etc_upscale_armorbox_10"},
    {shop_etc_upscale_weaponbox_10, "img_etc_upscale_weaponbox_10"},
    {shop_stone_250, "img_item_stone_001"},
    {shop_stone_620, "img_item_stone_002"},
    {shop_stone_1250, "img_item_stone_003"},
    {shop_stone_12500, "img_item_stone_004"},
    {shop_etc_ringblueprint, "img_item_blueprint_001"},
    {shop_etc_earringblueprint, "img_item_blueprint_002"},
    {shop_etc_necklaceblueprint, "img_item_blueprint_003"},
    {shop_abrasive_250, "img_item_Polishing_001"},
    {shop_abrasive_620, "img_item_Polishing_002"},
    {shop_abrasive_1250, "img_item_Polishing_003"},
    {shop_etc_accessoriesingredient, "img_item_material"},
};

SpritePtr UiSprite(std::string_view name) { return AtlasManager::GetSprite(eAtlasID::UIs, name); }

} // namespace

std::optional<Box> BoxOf(eProductKey key)
{
    using namespace Constants;
    switch (key) {
    case shop_etc_freebox: return Box{.ItemCode = FREEBOX_CODE};
    case shop_etc_normal_equipbox: return Box{.ItemCode = NORMALBOX_CODE};
    case shop_etc_upscale_equipbox:
        return Box{.ItemCode = HIGHCLASS_BOX_CODE, .FreeTimer = eRewardTimeID::HighclassBox};
    case shop_etc_upscale_armorbox:
        return Box{.ItemCode = HIGHCLASS_ARMORBOX_CODE, .FreeTimer = eRewardTimeID::HighclassArmorBox};
    case shop_etc_upscale_weaponbox:
        return Box{.ItemCode = HIGHCLASS_WEAPONBOX_CODE, .FreeTimer = eRewardTimeID::HighclassWeaponBox};
    case shop_etc_upscale_armorbox_10: return Box{.ItemCode = HIGHCLASS_ARMORBOX_10, .DrawCount = 10};
    case shop_etc_upscale_weaponbox_10: return Box{.ItemCode = HIGHCLASS_WEAPONBOX_10, .DrawCount = 10};
    default: return std::nullopt;
    }
}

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

SpritePtr Picture(eProductKey key)
{
    for (const auto& [product, name] : Pictures)
        if (product == key)
            return UiSprite(name);
    return nullptr;
}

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
