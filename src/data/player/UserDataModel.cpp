/*
 * Keeps the signed-in player in memory: profile, wallet, bag and heroes. InitUserData copies the
 * single values of a backend row, after which heroes and items are put in through AddCharacter,
 * AddEquipItem and AddGeneralItem. Wallet changes made through the model pass through SetWealth,
 * which tells the screens, and equipment finds its map through BagOf. Free slots are worked out
 * from the sizes of the bag's maps whenever asked, so there is no separate count to maintain.
 * OnLoad must run before the trophy table is read.
 */
#include "data/player/UserDataModel.h"

#include "core/Message.h"
#include "core/Messages.h"
#include "data/Messages.h"
#include "data/Util.h"
#include "data/characters/CharacterDataModel.h"
#include "data/rows/Rows.h"
#include "data/tables/RewardTables.h"
#include "engine/device/Preferences.h"

namespace Velk::Mobile {

CharacterInfoPtr UserCharactersData::CurrentCharacterInfo() const
{
    // The id can name a hero that is not in the map, because InitUserData sets it before the
    // heroes are added. Callers must be ready for null.
    const CharacterInfoPtr* current = Characters.Find(CurrentCharacterGUID);
    return current ? *current : nullptr;
}

std::vector<CharacterInfoPtr> UserCharactersData::CharacterList() const
{
    const auto heroes = std::views::values(Characters);
    return {heroes.begin(), heroes.end()};
}

void UserDataModel::OnLoad()
{
    _userTrophySO = &Util::GetTableAsset<::UserTrophySO>();
    SetLoadComplete();
}

eLoginType UserDataModel::GetLoginType()
{
    const int stored = Preferences::GetInt(KEY_USER_LOGINTYPE, ToInt(eLoginType::None));
    // A stored number that matches no login type is read as None instead of being cast blindly.
    return EnumFromInt<eLoginType>(stored).value_or(eLoginType::None);
}

void UserDataModel::SetLoginType(eLoginType loginType) { Preferences::SetInt(KEY_USER_LOGINTYPE, ToInt(loginType)); }

void UserDataModel::InitUserData(const UserDB& db)
{
    _userInfo.PlayerName = db.PlayerName;
    _userInfo.Level = db.Level;
    _userInfo.CurrTrophy = db.CurrTrophy;
    _userInfo.TotalPlayCount = db.TotalPlayCount;
    _userInfo.TotalWin = db.TotalWin;
    _userInfo.TotalKill = db.TotalKill;
    _userInfo.BattlepassTrophy = db.BattlepassTrophy;
    _userInfo.IsBuyBattlepass = db.IsBuyBattlepass;
    _userInfo.ClearTutorialChapter = db.ClearTutorialChapter;
    _userInfo.TotalTeamPlayCount = db.TotalTeamPlayCount;
    _userInfo.TotalTeamPlayWin = db.TotalTeamPlayWin;
    _userInfo.RewardPlayCount = db.RewardPlayCount;
    _userInfo.RewardKillCount = db.RewardKillCount;
    _userInfo.RewardAdCount = db.RewardAdCount;
    _userInfo.RankingIconName = db.RankingIconName;
    _userInfo.Stamina = db.Stamina;
    _userInfo.IsBuyAwakenigpass = db.IsBuyAwakenigpass;
    _userInfo.CharacterSkinCodes = db.CharacterSkinCodeList;
    // The same column is kept twice, as stored text and as parsed list, so a change to one has to
    // be made to the other.
    _userInfo.CharacterSkinCodeList = Util::ConvertToList(db.CharacterSkinCodeList);
    _userCharacters.CurrentCharacterGUID = db.CurrCharacterGUID;
    _userInventory.InventroySlotCount = db.InventorySlotCount;
    // Passing false keeps the wallet bar quiet during the fill, but the gold line still sends the
    // blacksmith message.
    SetWealth(eWealthID::Gold, db.Gold, false);
    SetWealth(eWealthID::Diamond, db.Diamond, false);
}

int UserDataModel::GetWealth(eWealthID id) const
{
    // Looks up with find because operator[] would insert an entry, which a const method cannot do.
    // A currency that was never set reads as 0.
    const auto amount = _userInventory.Wealthes.find(id);
    return amount == _userInventory.Wealthes.end() ? 0 : amount->second;
}

void UserDataModel::SetWealth(eWealthID id, int value, bool isUpdateTxt)
{
    _userInventory.Wealthes[id] = value;
    if (isUpdateTxt)
        Message::Send(SetWealthTxtMsg{.WealthID = id, .Value = value});
    // Follows each gold change whatever isUpdateTxt says, since that flag covers the wallet text
    // alone.
    if (id == eWealthID::Gold)
        Message::Send(UpdateBlacksmithRedDotMsg{});
}

void UserDataModel::AddWealth(eWealthID id, int addValue, bool isUpdateTxt)
{
    SetWealth(id, GetWealth(id) + addValue, isUpdateTxt);
}

void UserDataModel::SubWealth(eWealthID id, int value, bool isUpdateTxt)
{
    // The balance stops at zero: taking 50 from 30 leaves 0 and reports no shortfall, so check the
    // price before calling.
    SetWealth(id, std::max(0, GetWealth(id) - value), isUpdateTxt);
}

bool UserDataModel::AddStamina(int addValue)
{
    _userInfo.Stamina += addValue;
    return IsStaminaFull();
}

bool UserDataModel::AddStaminaLimit(int addValue)
{
    _userInfo.Stamina = std::min(_userInfo.Stamina + addValue, Constants::MAX_STAMINA);
    return IsStaminaFull();
}

bool UserDataModel::SubStamina(int subValue)
{
    // A negative subValue counts as 0, so this method cannot raise stamina, and the outer max
    // keeps the result from dropping below zero.
    _userInfo.Stamina = std::max(0, _userInfo.Stamina - std::max(0, subValue));
    return IsStaminaFull();
}

GeneralItemPtr UserDataModel::GetGeneralItem(int code) const
{
    const GeneralItemPtr* stack = _userInventory.GeneralItems.Find(code);
    return stack ? *stack : nullptr;
}

int UserDataModel::GetGeneralItemCount(int code) const
{
    const GeneralItemPtr stack = GetGeneralItem(code);
    return stack ? stack->Count : 0;
}

int UserDataModel::GetUsePotionCnt() const
{
    return std::min(GetGeneralItemCount(Constants::HEALPOTION_CODE), Constants::LIMIT_INGAME_POTION_CNT);
}

void UserDataModel::AddGeneralItem(const GeneralItemPtr& item)
{
    // For a code already in the bag just the count grows and the passed object is not kept.
    // Otherwise the passed object itself becomes the stack, and later additions change the count
    // its other holders see.
    if (const GeneralItemPtr stack = GetGeneralItem(item->Code))
        stack->Count += item->Count;
    else
        _userInventory.GeneralItems.Add(item->Code, item);
    Message::Send(UpdateBlacksmithRedDotMsg{});
}

void UserDataModel::SubGeneralItem(int code, int subValue)
{
    const GeneralItemPtr stack = GetGeneralItem(code);
    // The comparison is strict so that using up a stack removes it: 5 minus 5 drops the entry. A
    // stack left at zero would still take a slot in GetInventoryCapacity.
    if (stack && stack->Count > subValue)
        stack->Count -= subValue;
    else
        _userInventory.GeneralItems.Remove(code);
}

void UserDataModel::AddEquipItem(const EquipItemPtr& item)
{
    if (EquipItemMap* bag = BagOf(item->Categroy))
        bag->Add(item->GUID, item);
}

void UserDataModel::RemoveEquipItem(eItemCategory category, const std::string& guid)
{
    if (EquipItemMap* bag = BagOf(category))
        bag->Remove(guid);
}

EquipItemMap* UserDataModel::BagOf(eItemCategory category)
{
    switch (category) {
    case eItemCategory::Weapon: return &_userInventory.WeaponItems;
    case eItemCategory::Armor: return &_userInventory.ArmorItems;
    case eItemCategory::Accessories: return &_userInventory.AccessoriesItems;
    default: return nullptr;
    }
}

int UserDataModel::GetInventoryCapacity() const
{
    const UserInventoryData& bag = _userInventory;
    // Each piece of equipment takes one slot, and so does each stack of general items, however
    // high its count. With 30 slots, 12 pieces and 3 stacks leave 15.
    const auto used =
        bag.WeaponItems.size() + bag.ArmorItems.size() + bag.AccessoriesItems.size() + bag.GeneralItems.size();
    // The cast comes before the subtraction so that an overfilled bag gives a negative number and
    // not a huge unsigned one.
    return bag.InventroySlotCount - static_cast<int>(used);
}

bool UserDataModel::IsEnoughInventoryCapacity(int addValue) const
{
    if (GetInventoryCapacity() >= addValue)
        return true;
    Message::Send(ShowAlertMsg{.AlertID = eAlertID::Failed, .Info = Util::GetLocalizingText("alertid_inventorymax")});
    return false;
}

bool UserDataModel::IsFullInventory(int itemNumber, int boxCnt) const
{
    constexpr int FirstTenItemBoxNumber = 5;
    // Below number 5 one slot per box is needed, from 5 on ten slots whatever boxCnt says. With 8
    // slots free, number 2 and 3 boxes fit, while number 5 reports a full bag.
    return GetInventoryCapacity() < (itemNumber < FirstTenItemBoxNumber ? boxCnt : 10);
}

int UserDataModel::CurrentSlotAddCount() const
{
    return (_userInventory.InventroySlotCount - Constants::BASE_SLOT_CNT) / Constants::SlotsPerPurchase;
}

void UserDataModel::AddCharacter(const std::string& guid, CharacterInfoPtr character)
{
    // Adding under an id that is already there replaces that hero.
    _userCharacters.Characters[guid] = std::move(character);
}

int UserDataModel::GetMaxTrophy(int currLevel) const { return _userTrophySO->Datas.At(currLevel); }

bool UserDataModel::IsAwakeings() const
{
    return std::ranges::any_of(_userCharacters.Characters | std::views::values,
                               [](const CharacterInfoPtr& hero) { return CharacterDataModel::IsAwakening(*hero); });
}

bool UserDataModel::HasBonusStatusPoints()
{
    // Summed afresh on each call, because the points live in the hero objects and can change
    // without this model knowing.
    _hasBonusStatusPoints = 0;
    for (const auto& [guid, hero] : _userCharacters.Characters)
        _hasBonusStatusPoints += hero->BonusStatusPoint;
    return _hasBonusStatusPoints != 0;
}

} // namespace Velk::Mobile
