/*
 * Shows an item's details and puts items on the current hero. A wear request goes to the backend
 * first, and the local data changes only in the callback that is passed along. That callback takes
 * the old item off, swaps the two in the bag, puts the new one on and then announces the result.
 * Weapons, armor and accessories share these steps and differ in how the slot is found and what
 * the request carries.
 */
#include "backend/BackendManager.h"
#include "backend/Requests.h"
#include "core/sound/SoundManager.h"
#include "data/Models.h"
#include "data/characters/CharacterDataModel.h"
#include "lobby/LobbyScene.h"
#include "roster/inventory/Messages.h"

class InventoryItemInfoPopup;

namespace Velk::Mobile {

namespace {

// One alert serves all three kinds of wear request.
constexpr FailureAlert NotWorn{.AlertID = eAlertID::Failed, .Text = eLocalzingCode::alertlog_pleaseretry};

// A null replaced item means the slot was empty, so the bag only loses the worn item.
void SwapInBag(const EquipItemPtr& replaced, const EquipItemData& worn)
{
    if (replaced)
        Models::User().AddEquipItem(replaced);
    Models::User().RemoveEquipItem(worn.Categroy, worn.GUID);
}

// Call it after the hero holds the new item, since handlers of these messages read the hero's
// current equipment.
void AnnounceWorn(const CharacterInfoData& hero, const EquipItemPtr& worn, const EquipItemPtr& replaced)
{
    Message::Send(InitLobbyInventoryUIMsg{});
    // Only a weapon makes the lobby model change what it holds.
    if (worn->Categroy == eItemCategory::Weapon)
        Message::Send(ChangeWeaponMsg{});
    // This reaches OnClickBtnOpenItemInfo as a click would, so the details are sent again with the
    // item now marked as worn.
    Message::Send(ClickBtnOpenItemInfoMsg{.EquipItemData = worn, .IsWear = true});
    Message::Send(UpdateGetItemMsg{.EquipItemData = worn, .IsWear = true});
    if (replaced)
        Message::Send(UpdateGetItemMsg{.EquipItemData = replaced, .IsWear = false});
    Models::Quests().UpdateWearEquipQuestData(hero);
}

} // namespace

void LobbyScene::OnClickBtnOpenItemInfo(const ClickBtnOpenItemInfoMsg& msg)
{
    SoundManager::PlaySound2D(eSoundName::Btn_Ok);
    UpdateInventoryItemInfoPopup(msg.EquipItemData, msg.IsWear);
    PopupManager::EnterPopup<InventoryItemInfoPopup>();
}

void LobbyScene::UpdateInventoryItemInfoPopup(const EquipItemPtr& item, bool isWear)
{
    const CharacterInfoData& hero = Models::CurrentHero();
    InitInventoryItemInfoPopupMsg details{.SelectEquipItemData = item, .IsWear = isWear};
    if (item->Categroy == eItemCategory::Weapon) {
        // A weapon fits only the hero whose weapon kind has the same number.
        details.IsPossibleWear = item->KindNum == ToInt(hero.WeaponKind);
        // The hero's present weapon is added for comparison only if the item could replace it.
        if (details.IsPossibleWear && !isWear)
            details.WearEquipItemData = hero.WeaponData;
    } else if (item->Categroy == eItemCategory::Armor && !isWear) {
        details.IsPossibleWear = true;
        details.WearEquipItemData = hero.GetArmorItem(static_cast<eArmorKind>(item->KindNum));
    } else if (item->Categroy == eItemCategory::Accessories) {
        // A hero awakened once can wear kind 0 but not kind 1, which takes a second awakening.
        details.IsPossibleWear = hero.AwakeningCount > item->KindNum;
        details.WearEquipItemData = hero.GetAccessoriesItem(static_cast<eAccessoriesKind>(item->KindNum));
    }
    Message::Send(details);
}

void LobbyScene::OnClickBtnWear(const ClickBtnWearMsg& msg)
{
    SoundManager::PlaySound2D(eSoundName::Btn_Equip);
    switch (msg.EquipItemData->Categroy) {
    case eItemCategory::Weapon: return EquipWeaponItem(msg.EquipItemData);
    case eItemCategory::Armor: return EquipArmorItem(msg.EquipItemData);
    case eItemCategory::Accessories: return EquipAccessoriesItem(msg.EquipItemData);
    // Items of other categories cannot be worn and are ignored.
    default: return;
    }
}

void LobbyScene::EquipWeaponItem(const EquipItemPtr& item)
{
    // The hero is picked when the request is made and captured by value, so a change of hero
    // before the answer does not redirect the item.
    const CharacterInfoPtr hero = Models::User().UserCharacters().CurrentCharacterInfo();
    const auto wear = [hero, item](const BackendPacket&) {
        // The old weapon has to be taken off before the new one goes on, because this is where it
        // is obtained for the bag.
        const EquipItemPtr replaced = CharacterDataModel::ReleaseWeaponItem(*hero);
        SwapInBag(replaced, *item);
        CharacterDataModel::EquipWeaponItem(*hero, item);
        AnnounceWorn(*hero, item, replaced);
    };
    BackendManager::Instance()->ChangeCharacterWeaponItem(item->GUID, BehindOverlay(*this, wear, NotWorn));
}

void LobbyScene::EquipArmorItem(const EquipItemPtr& item)
{
    const CharacterInfoPtr hero = Models::User().UserCharacters().CurrentCharacterInfo();
    // For armor the kind number names the slot, so a new helmet-like piece replaces only the one
    // of its own kind.
    const auto kind = static_cast<eArmorKind>(item->KindNum);
    const auto wear = [hero, item, kind](const BackendPacket&) {
        const EquipItemPtr replaced = CharacterDataModel::ReleaseArmorItem(*hero, kind);
        SwapInBag(replaced, *item);
        CharacterDataModel::EquipArmorItem(*hero, kind, item);
        AnnounceWorn(*hero, item, replaced);
    };
    BackendManager::Instance()->ChangeCharacterArmorItem(item->GUID, item->KindNum,
                                                         BehindOverlay(*this, wear, NotWorn));
}

void LobbyScene::EquipAccessoriesItem(const EquipItemPtr& item)
{
    const CharacterInfoPtr hero = Models::User().UserCharacters().CurrentCharacterInfo();
    const auto kind = static_cast<eAccessoriesKind>(item->KindNum);
    const auto wear = [hero, item, kind](const BackendPacket&) {
        const EquipItemPtr replaced = CharacterDataModel::ReleaseAccessoriesItem(*hero, kind);
        SwapInBag(replaced, *item);
        CharacterDataModel::EquipAccessoriesItem(*hero, kind, item);
        AnnounceWorn(*hero, item, replaced);
    };
    const EquipItemPtr inSocket = hero->GetAccessoriesItem(kind);
    // The socket may be empty, so the pointer is checked before its GUID is read.
    BackendManager::Instance()->ChangeCharacterAccessoriesItem(kind, hero->GUID, inSocket ? inSocket->GUID : "",
                                                               item->GUID, BehindOverlay(*this, wear, NotWorn));
}

} // namespace Velk::Mobile
