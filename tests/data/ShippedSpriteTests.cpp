/*
 * Builds sprite paths from data tables and from enumeration names, and expects a sprite to exist
 * at each of them. The first test walks table rows, the second walks enum members, and both end in
 * ExpectSprite, which puts the path under Sprites/. A missing picture is a failure that does not
 * stop the test, so one run names all the gaps.
 */
#include "base/Strings.h"
#include "data/tables/CharacterTables.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Sprite.h"
#include "support/ShippedDataTest.h"

namespace Velk::Mobile {

namespace {

template <class... Arguments>
void ExpectSprite(fmt::format_string<Arguments...> name, Arguments&&... arguments)
{
    const std::string path = "Sprites/" + fmt::format(name, std::forward<Arguments>(arguments)...);
    EXPECT_TRUE(Resources::Exists<Sprite>(path)) << "no " << path;
}

template <class Enum>
void ExpectSpriteForEach(std::string_view prefix)
{
    // The names are lowered here, whereas the ItemFrame_ and title_ sprites below keep the enum's
    // own case.
    for (const Enum member : EnumValues<Enum>())
        ExpectSprite("UIs/{}{}", prefix, ToLower(EnumName(member)));
}

TEST_F(ShippedData, EveryItemSkillSkinAndTierHasItsPicture)
{
    const ItemDataModel& items = Model<ItemDataModel>();
    for (const int code : std::views::keys(Rows<ItemNameSO>())) {
        ExpectSprite("Items/{}", items.ItemCodeToIcon(code));
        const auto kind = static_cast<eGeneralKind>(ItemDataModel::ItemCodeToKindNum(code));
        // Whatever is neither equipment, ingredient nor potion counts as a chest, so a new
        // eGeneralKind needs these three pictures unless it is excluded here.
        if (!IsEquipment(code) && kind != eGeneralKind::Ingredient && kind != eGeneralKind::Potion) {
            // The chest shut, the lid it throws off, and the chest left open.
            for (const std::string_view look : {"", "_lid", "_open"})
                ExpectSprite("DirectionTexture/direction_{}{}", items.ItemCodeToName(code), look);
        }
    }
    for (const SkillCodeSO::Data& skill : Rows<SkillCodeSO>())
        ExpectSprite("UIs/{}", skill.IconName);
    for (const CharacterSkinSO::Data& skin : Util::GetTableAsset<CharacterSkinSO>().DataList)
        ExpectSprite("UIs/skin_{}", skin.SkinCode);
    // The icons are numbered one below the levels: level 1 needs tier_icon_0.
    for (const int level : std::views::keys(Rows<UserTrophySO>()))
        ExpectSprite("UIs/tier_icon_{}", level - 1);
}

TEST_F(ShippedData, EverySpriteNameBuiltFromAnEnumerationExists)
{
    ExpectSpriteForEach<eCharacterID>("character_icon_");
    ExpectSpriteForEach<eCharacterID>("character_species_");
    ExpectSpriteForEach<eCharacterStatusID>("icon_stats_");
    ExpectSpriteForEach<eWeaponKind>("icon_weapon_");
    ExpectSpriteForEach<eArmorKind>("icon_armor_");
    ExpectSpriteForEach<eAccessoriesKind>("icon_accessories_");
    ExpectSpriteForEach<eItemRank>("item_circle_");
    ExpectSpriteForEach<eItemRank>("item_rank_popup_");
    for (const eItemRank rank : EnumValues<eItemRank>())
        ExpectSprite("UIs/ItemFrame_{}", EnumName(rank));

    constexpr int RankBands = 6;
    for (const eRankingTitle title : EnumValues<eRankingTitle>()) {
        ExpectSprite("UIs/title_{}_kr", EnumName(title));
        ExpectSprite("UIs/title_{}_en", EnumName(title));
        // Bands count from 1, so a title needs the icons ending in _1 to _6.
        for (int band = 1; band <= RankBands; ++band)
            ExpectSprite("UIs/icon_{}_{}", ToLower(EnumName(title)), band);
    }
}

} // namespace

} // namespace Velk::Mobile
