#pragma once

#include "backend/Packets.h"
#include "backend/Post.h"
#include "core/ManagerSingleton.h"
#include "data/DataGateway.h"
#include "data/characters/CharacterInfoData.h"
#include "data/rules/CharacterAdmin.h"
#include "data/rules/ItemAdmin.h"
#include "data/rules/OptionAdmin.h"
#include "data/rules/PurchaseAdmin.h"
#include "data/rules/RewardAdmin.h"
#include "protocol/backend/Accounts.h"

struct SurvivalRewardInfoData;

namespace Velk::Mobile {

class AttendanceAdmin;
class BackendFunction;
class RankingAdmin;
class Transaction;
enum class eQuestCategory : int;
struct PlayerInfo;

using Protocol::eFederationType;

// Whether a provider's identity has an account yet.
enum class eIdentityState { Unused, OwnsAccount, Unknown };

VELK_ENUM(eChartName, RewardCodeTable);
VELK_ENUM(eProbabilityName, FreeBox, NormalBox, HighClassBox, HighClassArmorBox, HighClassWeaponBox, BonusWeapon,
          BonusArmor, Max);

// The one gateway to the player's stored state, with one operation for each thing that a player can do. An operation
// works out its result on the device and stores it in a single transaction, all or nothing. Its completion runs
// exactly once, on the main thread: at once when it is refused, otherwise when the service has answered. Unless a
// comment says otherwise, the caller checks prices and limits first and applies a successful packet to the models.
class BackendManager final : public ManagerSingleton<BackendManager>, public DataGateway {
public:
    BackendManager();
    ~BackendManager() override;

    Mobile::RewardAdmin& RewardAdmin() override { return _rewardAdmin; }
    Mobile::ItemAdmin& ItemAdmin() { return _itemAdmin; }
    Mobile::RankingAdmin& RankingAdmin() { return *_rankingAdmin; }
    Mobile::AttendanceAdmin& AttendanceAdmin() { return *_attendanceAdmin; }

    // Local time, as it is stored: now, and a month ago.
    static std::string GetNowDateToString();
    static std::string GetFirstDateToString();

    // The latest version that the service announced.
    std::string AppVersion;

    // Start-up and loading, in the order in which the title calls them.
    void BackendInit(Completion<> completion);
    void GetAllChartAndSave(Completion<> completion);
    void Load();
    void LoadProbabilityList(Completion<> completion);
    void LoadUserDB(Completion<LoadUserDBPacket> completion);
    void LoadCharacterDB(Completion<LoadCharacterDBPacket> completion);
    Routine LoadCharacterEquipItemDBProcess(std::vector<CharacterDB> characters,
                                            Completion<LoadCharacterPacket> completion);
    void LoadEquipItemDB(eItemCategory category, Completion<LoadEquipItemDBPacket> completion);
    void LoadGeneralItemDB(Completion<LoadGeneralItemDBPacket> completion);
    [[nodiscard]] bool LoadQuestDB();
    LoadRewardTimeDBPacket LoadRewardTimeDB();
    void CheckBattlepassSeason(Completion<CheckBattlepassSeasonPacket> completion);

    // Whether the game may start. These block, and fail when the service gives no usable answer.
    Result<bool> CheckLatestVersion();
    static Result<bool> CheckServerStatus();
    // The first part that differs decides. A version with another number of parts is outdated.
    static Result<bool> IsVersionCurrent(std::string_view installed, std::string_view latest);

    // The account. All but the withdrawal block; a failed sign-in gives the service's reason.
    [[nodiscard]] Status GuestLogin();
    Status AuthFederation(const std::string& token, eFederationType type);
    // Nothing when the service could not be asked.
    static std::optional<eIdentityState> CheckUserInBackend(const std::string& token, eFederationType type);
    [[nodiscard]] static bool ChangeCustomToFederation(const std::string& token, eFederationType type);
    void WithdrawAccount(bool isGuest, Completion<> completion);
    // Empty when it cannot be read.
    static std::string GetGamerID();

    // Heroes and the profile.
    void TutorialSelectCharacter(eCharacterID id, Completion<TutorialSelectCharacterPacket> completion);
    // Never lowers the stored chapter.
    bool ClearTutorialChapter(int chapter);
    void SetCurrentCharacter(const std::string& guid, Completion<> completion);
    void ChangePlayerName(const std::string& name, Completion<> completion);
    void ChangeCharacterWeaponItem(const std::string& guid, Completion<> completion);
    void ChangeCharacterArmorItem(const std::string& guid, int kind, Completion<> completion);
    void ChangeCharacterAccessoriesItem(eAccessoriesKind kind, const std::string& characterGuid,
                                        const std::string& currGuid, const std::string& nextGuid,
                                        Completion<> completion);
    void ChangeSkill(eNetworkButtonID button, int skillCode, Completion<> completion);
    void AddCharacterStatPoint(const std::string& guid, const std::map<eCharacterStatusID, int>& addStats,
                               Completion<> completion);
    void InitCharacterStat(const std::string& guid, Completion<CharacterStatusInitPacket> completion);
    void CharacterAwakening(const CharacterInfoData& character, int useGold, Completion<AwakeningPacket> completion);
    // These two change the models themselves, after success.
    void PurchaseCharacterSkinCode(int skinCode, Completion<> completion);
    void ChangeSkinCode(int skinCode, Completion<> completion);

    // The store. A product that cannot be paid for is refused.
    void PurchaseWealth(std::string_view productKey, Completion<PurchasePacket> completion);
    void PurchaseGeneralItem(std::string_view productKey, int count, Completion<PurchasePacket> completion);
    void PurchaseEquipBox(eProductKey productKey, bool isFree, Completion<PurchasePacket> completion);
    void PurchaseCharacter(std::string_view productKey, Completion<PurchasePacket> completion);
    void AddInventorySlot(int steps, Completion<AddInventorySlotPacket> completion);
    void PurchaseBattlepass(eBattlepassKind kind, Completion<> completion);

    // Stamina. These block, and tell whether the write succeeded.
    bool SetStamina(int stamina, bool isUpdateTime);
    [[nodiscard]] bool PurchaseStaminaDefault(int stamina, int diamondsBefore);
    [[nodiscard]] bool PurchaseStaminaAD(int stamina);
    // Empty when it cannot be read.
    std::string GetStaminaDateTime();

    // Boxes, equipment and the blacksmith.
    void OpenEquipBox(int boxCode, int boxNumber, int count, Completion<OpenBoxPacket> completion);
    void OpenEquipBoxX10(int boxCode, int boxNumber, Completion<OpenBoxPacket> completion);
    void OpenGoldBox(int gold, int boxCode, int count, Completion<OpenWealthBoxPacket> completion);
    void OpenDiaBox(int diamonds, int boxCode, int count, Completion<OpenWealthBoxPacket> completion);
    void OpenCraftingBox(int boxCode, int count, Completion<OpenCraftingBoxPacket> completion);
    void Reinforce(const EquipItemData& item, Completion<ReinforcePacket> completion);
    void SellEquipItemProcess(std::span<const std::string> guids, Completion<SellEquipItemPacket> completion);
    void DismantleEquipItem(std::span<const EquipItemPtr> items, int stones, int abrasives,
                            Completion<DismantleEquipItemPacket> completion);
    void CraftingAccessories(eAccessoriesKind kind, int count, Completion<CraftingAccessoriesPacket> completion);

    // Matches. Each device posts only its own result.
    void GameResult(const PlayerInfo& playerInfo, float addGoldRewardPercent, Completion<GameResultPacket> completion);
    void SurvivalGameResult(const SurvivalRewardInfoData& rewardInfo, Completion<SurvivalGameResultPacket> completion);

    // Quests and rewards.
    void UpdateQuestDB(const std::string& login, const std::string& daily, const std::string& weekly,
                       const std::string& achieve) override;
    // Also stores the achievements as they stand, since a claim may have counted for one.
    void GetQuestReward(eQuestCategory category, const std::string& list, int rewardCode, int count,
                        Completion<QuestRewardPacket> completion);
    // These two report null while the counter is not full.
    void GetRewardByPlayCount(Callback<const RewardByCountPacket*> completion);
    void GetRewardByKillCount(Callback<const RewardByCountPacket*> completion);
    void GetRewardByAdCount(Completion<RewardByCountPacket> completion);
    void GetRewardByAdShopItem(std::string_view productKey, Completion<RewardByCountPacket> completion);
    // After success the step is in the model's list text; the caller adds it to the list of steps.
    void GetBattlepassReward(eBattlepassKind kind, int step, Completion<BattlepassRewardPacket> completion);
    void GetReward(int rewardCode, int count, Completion<RewardPacket> completion);
    // GetReward for a day of the attendance card, which is stored with it and then counts as claimed.
    void GetAttendanceReward(int day, Completion<RewardPacket> completion);

    // Mail. A mail is consumed only together with what it grants.
    std::vector<GetPostData> GetPostList();
    void ReceivePost(ePostType type, const std::string& inDate, Completion<ReceivePostPacket> completion);
    void SetPush(bool isOn);

    // Takes the price from the row; false, and the row is unchanged, when it holds too little.
    static bool CheckPurchaseID(UserDB& user, const PurchaseAdmin::ShopData& shop, int count);
    EquipItemDB CreateEquipItem(int itemCode, bool isWear) const;
    CharacterPacket CreateCharacter(int characterID) const;

private:
    struct Order;

    void OnInit() override;
    void OnRelease() override;

    void ForgetAccount();
    std::optional<Order> PlaceOrder(std::string_view productKey, int paidCount) const;
    std::optional<std::vector<EquipItemDB>> DrawEquipItems(eProbabilityName table, int count) const;
    void OpenEquipBoxes(int boxCode, int boxNumber, int boxCount, int drawCount, Completion<OpenBoxPacket> completion);
    void ChangeWornItem(std::string CharacterDB::* slot, const std::string& guid, Completion<> completion);
    void GetRewardByCounter(int UserDB::* counter, int full, Callback<const RewardByCountPacket*> completion);
    void GrantFromModels(int rewardCode, int count, RewardPacket& packet, Transaction& transaction) const;

    std::unique_ptr<BackendFunction> _bFunc;
    CharacterAdmin _characterAdmin;
    Mobile::ItemAdmin _itemAdmin;
    OptionAdmin _optionAdmin;
    PurchaseAdmin _purchaseAdmin;
    Mobile::RewardAdmin _rewardAdmin;
    std::unique_ptr<Mobile::RankingAdmin> _rankingAdmin;
    std::unique_ptr<Mobile::AttendanceAdmin> _attendanceAdmin;
    std::map<eProbabilityName, std::string> _probabilityIDs;
    bool _isTableLoadComplete = false;
};

} // namespace Velk::Mobile
