/*
 * Runs one reusable cell through its states. Init clears it, attaches the click and shows it; an
 * Enter method stores the item with its handler, copies the details through Take and lets ItemInfo
 * draw the picture; Exit clears and hides the cell again. Init has to come before each Enter,
 * because the Enter methods neither attach the click nor wipe what an earlier item left. A tap
 * reaches the stored handler through OnClick.
 */
#include "roster/cells/ItemSlot.h"

#include "core/Message.h"
#include "core/Messages.h"
#include "core/atlas/AtlasManager.h"
#include "data/DataModelManager.h"
#include "data/Util.h"
#include "data/items/ItemDataModel.h"
#include "data/player/UserDataModel.h"
#include "engine/scene/Fields.h"

VELK_COMPONENT(ItemSlot);

void ItemSlot::Configure(Fields& fields)
{
    WidgetPart::Configure(fields);
    fields.Read("rankColors", _rankColors);
}

void ItemSlot::Init()
{
    // Clear also removes the old click listener, so a cell that is initialised again does not call
    // its handler twice per tap.
    Clear(eInventoryType::Empty);
    _mainBtn->Clicked.Add(this, &ItemSlot::OnClick);
    SetActive(true);
}

void ItemSlot::EnterGeneral(GeneralItemPtr item, bool isWear, GeneralHandler onClick)
{
    _countRoot->SetActive(true);
    _generalItemData = item;
    _onClickGeneralItemEvent = std::move(onClick);
    _isWear = isWear;
    // The item must not be null here, nor in EnterEquip; only EnterAccessoriesEquip accepts that.
    Take(eInventoryType::General, *item);
    _itemInfo->InitGeneralItem(*item);
    SetCountTxt(item->Count);
}

void ItemSlot::EnterEquip(EquipItemPtr item, bool isWear, EquipHandler onClick)
{
    _countRoot->SetActive(false);
    _equipItemData = item;
    _onClickEquipItemEvent = std::move(onClick);
    _isWear = isWear;
    // Every category but Weapon is filed as Armor, which is why accessories have an Enter of their
    // own.
    Take(item->Categroy == eItemCategory::Weapon ? eInventoryType::Weapon : eInventoryType::Armor, *item);
    _itemInfo->InitEquipItem(*item, ItemDataModel::IsSetItem(item->Code));
}

void ItemSlot::EnterAccessoriesEquip(bool isLock, EquipItemPtr item, bool isWear, EquipHandler onClick)
{
    _countRoot->SetActive(false);
    _lockImg->SetActive(isLock);
    if (isLock) {
        // Replaces the caller's handler and ignores its arguments. The item is not stored either,
        // so the cell stays empty apart from the lock.
        _onClickEquipItemEvent = [](const EquipItemPtr&, bool) {
            Message::Send(ShowCheckPopupMsg{.Title = Util::GetLocalizingText("alert"),
                                            .Info = Util::GetLocalizingText("alert_crafting_lock")});
        };
        return;
    }

    _equipItemData = item;
    _onClickEquipItemEvent = std::move(onClick);
    _isWear = isWear;
    // An empty socket keeps its handler, which is then called with a null item when tapped.
    if (!item)
        return;
    // Take runs CheckLock, which sets the lock image again from the current hero, even though
    // isLock was false.
    Take(eInventoryType::Accessories, *item);
    _itemInfo->InitAccessoriesEquipItem(*item, ItemDataModel::IsSetItem(item->Code));
}

void ItemSlot::Exit()
{
    Clear(eInventoryType::Max);
    SetActive(false);
}

void ItemSlot::Release()
{
    Exit();
    _itemInfo->Release();
}

void ItemSlot::CheckLock(eItemCategory category, const ItemDataBase& item)
{
    const CharacterInfoPtr hero = DataModelManager::Require<UserDataModel>().UserCharacters().CurrentCharacterInfo();
    bool isLocked = false;
    // An accessory is locked until the awakening count exceeds its kind number: at count 1, kind 0
    // is free and kind 1 is locked. A weapon is locked unless it is of the hero's kind. Other
    // categories stay free, as does everything when there is no current hero.
    if (hero && category == eItemCategory::Accessories)
        isLocked = hero->AwakeningCount <= item.KindNum;
    else if (hero && category == eItemCategory::Weapon)
        isLocked = ToInt(hero->WeaponKind) != item.KindNum;
    SetActiveLockImg(isLocked);
}

void ItemSlot::SetActiveLockImg(bool isLocked)
{
    _lockImg->SetActive(isLocked);
    _itemInfo->SetColorMainImg(isLocked ? Colors::Gray : Colors::White);
}

// Zero or less blanks the text, while 5 reads "+ 5".
void ItemSlot::SetCountTxt(int count) { _countTxt->SetText(count > 0 ? fmt::format("+ {}", count) : ""); }

void ItemSlot::SetGuidImage(eAccessoriesKind kind)
{
    const std::string name = ItemInfo::KindIconSprName(eItemCategory::Accessories, ToInt(kind));
    _guidImg->SetSprite(AtlasManager::GetSprite(eAtlasID::UIs, name));
    _guidImg->SetActive(true);
}

void ItemSlot::Clear(eInventoryType type)
{
    _mainBtn->Clicked.Clear();
    _inventoryType = type;
    _key.clear();
    _isWear = false;
    _equipItemData = nullptr;
    _generalItemData = nullptr;
    _onClickEquipItemEvent = nullptr;
    _onClickGeneralItemEvent = nullptr;

    _itemInfo->InitEmpty();
    _checkMark->SetActive(false);
    _countRoot->SetActive(false);
    _guidImg->SetActive(false);
    SetActiveLockImg(false);
    // The name text is optional, so it is tested before each use.
    if (_nameTxt)
        _nameTxt->SetText("");
}

void ItemSlot::Take(eInventoryType type, const ItemDataBase& item)
{
    // A key that is already set is kept; Clear empties it, so the first Enter after Init sets it.
    if (_key.empty())
        _key = std::to_string(item.Code);
    _inventoryType = type;
    _dateTime = item.GetTime;
    _category = item.Categroy;
    _kindNum = item.KindNum;
    _rank = item.Rank;
    // Keeps the remainder of the code, so pieces whose codes differ by a multiple of the constant
    // share a set code. Stacks get 0.
    _setcode = type == eInventoryType::General ? 0 : item.Code % Constants::DIGIT_ITEM_NUMBER;
    CheckLock(item.Categroy, item);
    if (_nameTxt) {
        const auto& items = DataModelManager::Require<ItemDataModel>();
        _nameTxt->SetText(Util::GetLocalizingText(items.ItemCodeToNameCode(item.Code)));
        // The emptiness test matters, because size() - 1 would wrap round on an empty list. With
        // three colours, rank 2 and those above it use index 2.
        if (!_rankColors.empty())
            _nameTxt->SetColor(_rankColors.at(std::min<std::size_t>(ToInt(item.Rank), _rankColors.size() - 1)));
    }
}

// Calls copies, since a handler may refill this cell.
void ItemSlot::OnClick()
{
    // A cell entered with a null handler ignores the tap.
    if (const EquipHandler handler = _onClickEquipItemEvent)
        handler(_equipItemData, _isWear);
    if (const GeneralHandler handler = _onClickGeneralItemEvent)
        handler(_generalItemData);
}
