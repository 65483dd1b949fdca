#pragma once

#include "base/OrderedMap.h"
#include "data/ADataModel.h"
#include "data/characters/CharacterInfoData.h"

struct UserTrophySO;

namespace Velk::Mobile {

struct UserDB;

// The player's profile and progress.
struct UserInfoData {
    std::string PlayerName;
    int Level = 1;
    int CurrTrophy = 0;
    int TotalPlayCount = 0;
    int TotalWin = 0;
    int TotalKill = 0;
    int TotalTeamPlayCount = 0;
    int TotalTeamPlayWin = 0;
    bool IsBuyBattlepass = false;
    int BattlepassTrophy = 0;
    std::vector<int> FreeBattlepassRewardList;
    std::vector<int> PremiumBattlepassRewardList;
    int ClearTutorialChapter = 0;
    int RewardPlayCount = 0;
    int RewardKillCount = 0;
    int RewardAdCount = 0;
    std::string RankingIconName;
    int Stamina = 0;
    bool IsBuyAwakenigpass = false;
    std::vector<int> AwakeningpassRewardList;
    std::vector<int> CharacterSkinCodeList;

    // The four lists above as they are stored.
    std::string FreeBattlepassRewardGUIDs;
    std::string PremiumBattlepassRewardGUIDs;
    std::string AwakeningpassRewardGUIDs;
    std::string CharacterSkinCodes;
};

using EquipItemMap = OrderedMap<std::string, EquipItemPtr>;

// The wallet and the bag. What a hero wears is not in the bag.
struct UserInventoryData {
    int InventroySlotCount = 0;
    std::map<eWealthID, int> Wealthes;
    EquipItemMap WeaponItems;
    EquipItemMap ArmorItems;
    EquipItemMap AccessoriesItems;
    OrderedMap<int, GeneralItemPtr> GeneralItems;
};

// The player's heroes by their ids.
struct UserCharactersData {
    // Null until the player has a hero.
    CharacterInfoPtr CurrentCharacterInfo() const;
    std::vector<CharacterInfoPtr> CharacterList() const;

    std::string CurrentCharacterGUID;
    OrderedMap<std::string, CharacterInfoPtr> Characters;
};

// The signed-in player as the backend holds them. Change it only after the backend has taken the same change.
class UserDataModel final : public ADataModel {
public:
    static constexpr std::string_view KEY_USER_LOGINTYPE = "UserLoginType";

    UserInfoData& UserInfo() { return _userInfo; }
    UserInventoryData& UserInventory() { return _userInventory; }
    UserCharactersData& UserCharacters() { return _userCharacters; }
    const ::UserTrophySO& UserTrophySO() const { return *_userTrophySO; }

    // Kept on the device, so it outlasts this model.
    static eLoginType GetLoginType();
    static void SetLoginType(eLoginType loginType);

    // Heroes, items and the claimed pass steps are added afterwards.
    void InitUserData(const UserDB& db);
    void SetPlayerName(std::string name) { _userInfo.PlayerName = std::move(name); }

    // isUpdateTxt announces the new amount to the wallet bar.
    int GetWealth(eWealthID id) const;
    void SetWealth(eWealthID id, int value, bool isUpdateTxt);
    void AddWealth(eWealthID id, int addValue, bool isUpdateTxt);
    void SubWealth(eWealthID id, int value, bool isUpdateTxt);

    // These three answer whether stamina is full afterwards. Only AddStamina goes beyond the cap.
    bool AddStamina(int addValue);
    bool AddStaminaLimit(int addValue);
    bool SubStamina(int subValue);
    bool IsEnoughStamina() const { return _userInfo.Stamina >= Constants::StaminaPerMatch; }

    GeneralItemPtr GetGeneralItem(int code) const;
    int GetGeneralItemCount(int code) const;
    int GetUsePotionCnt() const;
    void AddGeneralItem(const GeneralItemPtr& item);
    void SubGeneralItem(int code, int subValue);
    void AddEquipItem(const EquipItemPtr& item);
    void RemoveEquipItem(eItemCategory category, const std::string& guid);

    // The free slots; below zero when rewards have overfilled the bag.
    int GetInventoryCapacity() const;
    // Alerts the player when the answer is no.
    bool IsEnoughInventoryCapacity(int addValue) const;
    bool IsFullInventory(int itemNumber, int boxCnt) const;
    int CurrentSlotAddCount() const;

    void AddCharacter(const std::string& guid, CharacterInfoPtr character);
    int GetMaxTrophy(int currLevel) const;
    bool IsAwakeings() const;
    bool HasBonusStatusPoints();

private:
    void OnLoad() override;

    bool IsStaminaFull() const { return _userInfo.Stamina >= Constants::MAX_STAMINA; }
    EquipItemMap* BagOf(eItemCategory category);

    UserInfoData _userInfo;
    UserInventoryData _userInventory;
    UserCharactersData _userCharacters;
    const ::UserTrophySO* _userTrophySO = nullptr;
    int _hasBonusStatusPoints = 0;
};

} // namespace Velk::Mobile
