#pragma once

#include "base/DateTime.h"
#include "data/Constants.h"
#include "data/rows/Column.h"

// One record per table of the backend service. ToParam gives the columns to insert or update, and ReadRow<Record> reads
// them back. Lists are texts in which every element is followed by a comma.
namespace Velk::Mobile {

// Stands in for the service's row date until a new row has been read back.
std::string CreationStamp();

class BaseDB {
public:
    virtual ~BaseDB() = default;
    virtual Json ToParam() const = 0;
};

// The player's profile, wallet and counters.
struct UserDB {
    static Columns<UserDB> Layout();
    Json ToParam() const;

    std::string PlayerName;
    int Level = 1;
    int CurrTrophy = 0;
    int TotalPlayCount = 0;
    int TotalWin = 0;
    int TotalKill = 0;
    std::string CurrCharacterGUID;
    std::string CharacterList;
    int Gold = 0;
    int Diamond = 0;
    int InventorySlotCount = Constants::BASE_SLOT_CNT;
    std::string BattlepassStartDate;
    int BattlepassTrophy = 0;
    bool IsBuyBattlepass = false;
    std::string FreeBattlepassRewardList;
    std::string PremiumBattlepassRewardList;
    int ClearTutorialChapter = 0;
    int RewardPlayCount = 0;
    int RewardKillCount = 0;
    int RewardAdCount = 0;
    std::string RankingIconName;
    int TotalTeamPlayCount = 0;
    int TotalTeamPlayWin = 0;
    int Stamina = Constants::MAX_STAMINA;
    bool IsBuyAwakenigpass = false;
    std::string AwakeningpassRewardList;
    std::string CharacterSkinCodeList;
};

// One owned hero. ToParam leaves out the three accessory columns, which are only ever written one at a time.
struct CharacterDB {
    static Columns<CharacterDB> Layout();
    Json ToParam() const;

    std::string GUID;
    int Level = 1;
    int Exp = 0;
    int BonusPoint = 0;
    int HpPoint = 0;
    int AttackPoint = 0;
    int AttackSpeedPoint = 0;
    int SightRangePoint = 0;
    int MoveSpeedPoint = 0;
    int CriticalPercentPoint = 0;
    int InitCount = 0;
    std::string WeaponGUID;
    std::string HelmetGUID;
    std::string BodyGUID;
    std::string ShoesGUID;
    std::string GlovesGUID;
    std::string RingGUID;
    std::string EarringGUID;
    std::string NecklaceGUID;
    int DoubletabSkillCode = 0;
    int SwipeSkillCode = 0;
    int CharacterID = 0;
    std::string inDate = CreationStamp();
    int AwakeningCount = 0;
    int SkinCode = 0;
};

// One piece of equipment, worn or in the bag.
struct EquipItemDB {
    static Columns<EquipItemDB> Layout();
    Json ToParam() const;

    std::string GUID;
    int ItemCode = 0;
    int Category = 0;
    int Kind = 0;
    int TargetStatusID = 0;
    int ItemValue = 0;
    int ReinforceCount = 0;
    std::string OptionCodeList;
    bool IsWear = false;
    std::string inDate = CreationStamp();
};

// One stack of items.
struct GeneralItemDB {
    static Columns<GeneralItemDB> Layout();
    Json ToParam() const;

    int ItemCode = 0;
    int Count = 0;
    std::string inDate = CreationStamp();
};

// The progress of each quest category, and when the current quest day and week began (UTC).
struct QuestDB final : BaseDB {
    static Columns<QuestDB> Layout();
    Json ToParam() const override;

    std::string LoginQuestDataList;
    std::string DailyQuestDataList;
    std::string WeeklyQuestDataList;
    std::string AchieveQuestDataList;
    std::string DailyStartDateTime;
    std::string WeeklyStartDateTime;
};

// This week's three scores, and what each ranking shows beside them.
struct RankingDB final : BaseDB {
    static Columns<RankingDB> Layout();
    Json ToParam() const override;

    int WeeklyKillCount = 0;
    int WeeklyWinCount = 0;
    int WeeklyTeamBattleWinCount = 0;
    std::string SlayerExtraData;
    std::string ImmortalExtraData;
    std::string RulerExtraData;
    std::string inDate;
};

// When each timed reward was last claimed, in the device's local time.
struct RewardTimeDB final : BaseDB {
    static Columns<RewardTimeDB> Layout();
    Json ToParam() const override;

    std::string FreeBoxDateTime;
    std::string NormalBoxDateTime;
    std::string HighclassBoxDateTime;
    std::string Gold1000DateTime;
    std::string LobbyRewardAdDateTime;
    std::string StoreGoldRewardAdDateTime;
    std::string StoreDiaRewardAdDateTime;
    std::string HighclassWeaponBoxDateTime;
    std::string HighclassArmorBoxDateTime;
    std::string StaminaDateTime;
    std::string StaminaAdDateTime;
};

// The first and last day of a battle-pass season.
struct BattlepassDB final : BaseDB {
    static Columns<BattlepassDB> Layout();
    Json ToParam() const override;

    DateTime StartDateToParse() const;
    DateTime EndDateToParse() const;

    std::string StartDate;
    std::string EndDate;
};

// A date column's value. One that is no date is logged and reads as the earliest date.
DateTime ReadStoredDate(std::string_view text);

} // namespace Velk::Mobile
