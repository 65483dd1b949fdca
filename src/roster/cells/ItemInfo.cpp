/*
 * Draws an item by turning its code, rank, category and kind into atlas sprite names. The Init
 * methods are the entry points: ShowItem sets the frame and icon for any real item, and ShowBadges
 * then decides whether the kind and reinforcement badges appear. Since a cell is reused, each Init
 * sets the visibility of these parts anew instead of relying on the last one.
 */
#include "roster/cells/ItemInfo.h"

#include "base/Strings.h"
#include "core/atlas/AtlasManager.h"
#include "data/DataModelManager.h"
#include "data/items/ItemDataModel.h"

VELK_COMPONENT(ItemInfo);
VELK_COMPONENT(ItemIcon);

namespace {

SpritePtr UiSprite(std::string_view name) { return AtlasManager::GetSprite(eAtlasID::UIs, name); }

// The same kind number means different things by category, so the category picks the enum for the
// cast. Other categories have no kind name and give an empty view.
std::string_view KindName(eItemCategory category, int kind)
{
    switch (category) {
    case eItemCategory::Weapon: return EnumName(static_cast<eWeaponKind>(kind));
    case eItemCategory::Armor: return EnumName(static_cast<eArmorKind>(kind));
    case eItemCategory::Accessories: return EnumName(static_cast<eAccessoriesKind>(kind));
    default: return {};
    }
}

} // namespace

void ItemInfo::InitEmpty()
{
    _bgImg->SetSprite(UiSprite("ItemFrame_Empty"));
    _fxBgImg->SetActive(false);
    _itemImg->SetActive(false);
    ShowBadges(false);
}

void ItemInfo::InitEquipItem(const EquipItemData& item, bool isSet)
{
    ShowItem(item.Code, isSet);
    SetItemKindImage(item.Categroy, item.KindNum);
    SetItemReinforceTxt(item.ReinforceCount);
    ShowBadges(true);
}

void ItemInfo::InitAccessoriesEquipItem(const EquipItemData& item, bool isSet)
{
    InitEquipItem(item, isSet);
    // Has to follow InitEquipItem, which turns both badges on; an accessory keeps only the kind
    // badge.
    _reinforceBG->SetActive(false);
}

void ItemInfo::InitGeneralItem(const GeneralItemData& item)
{
    ShowItem(item.Code, false);
    ShowBadges(false);
}

void ItemInfo::Release()
{
    for (Image* image : {_bgImg.Get(), _kindBG.Get(), _itemImg.Get(), _kindImg.Get()})
        image->SetSprite(nullptr);
}

void ItemInfo::SetFrame(eItemRank rank, bool isSet)
{
    // A set piece shows the set look instead of its rank. Frame names keep their case and circle
    // names are lower-cased: Normal gives ItemFrame_Normal and item_circle_normal, a set piece
    // ItemFrame_Set and item_circle_set.
    const std::string_view look = isSet ? "Set" : EnumName(rank);
    _bgImg->SetSprite(UiSprite(fmt::format("ItemFrame_{}", look)));
    const SpritePtr circle = UiSprite("item_circle_" + ToLower(look));
    _kindBG->SetSprite(circle);
    _reinforceBG->SetSprite(circle);
}

void ItemInfo::SetItemImage(std::string_view iconName)
{
    _itemImg->SetSprite(AtlasManager::GetSprite(eAtlasID::Items, iconName));
    _itemImg->SetActive(true);
}

void ItemInfo::SetItemKindImage(eItemCategory category, int kind)
{
    const std::string name = KindIconSprName(category, kind);
    // An empty name clears the image, so that no kind icon lingers and the atlas is not asked for
    // a nameless sprite.
    _kindImg->SetSprite(name.empty() ? nullptr : UiSprite(name));
}

std::string ItemInfo::KindIconSprName(eItemCategory category, int kind)
{
    const std::string_view kindName = KindName(category, kind);
    return kindName.empty() ? std::string() : ToLower(fmt::format("icon_{}_{}", category, kindName));
}

void ItemInfo::ShowItem(int code, bool isSet)
{
    // The rank is worked out from the code, not taken from the item's Rank member.
    SetFrame(ItemDataModel::ItemCodeToRank(code), isSet);
    SetItemImage(DataModelManager::Require<ItemDataModel>().ItemCodeToIcon(code));
    _fxBgImg->SetActive(true);
}

void ItemInfo::ShowBadges(bool isShown)
{
    _kindBG->SetActive(isShown);
    _reinforceBG->SetActive(isShown);
}
