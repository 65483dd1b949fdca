/*
 * Defines the results that the gateway hands to its callers, mostly through a Completion. Each
 * builds on BackendPacket, directly or through another packet, and adds the values needed to bring
 * the models up to date. Totals are to be assigned and gains to be added, so mixing the two up
 * would count a reward twice or lose a balance.
 */
#pragma once

#include "base/Action.h"
#include "base/OrderedMap.h"
#include "core/Namespaces.h"
#include "data/rows/BackendPacket.h"

// What the gateway's operations report. Gold, Diamond, Dia and the fields that begin with Total or Next are new
// totals; those that begin with Add are amounts gained. Nothing but the state counts in a packet that says Error.
namespace Velk::Mobile {

// The packet arrives by const reference, so a receiver that needs it later should copy it. The
// default serves operations that report nothing beyond their state.
template <class Packet = BackendPacket>
using Completion = Callback<const Packet&>;

using CountByItemCode = OrderedMap<int, int>;

struct LoadUserDBPacket : BackendPacket {
    // The type is qualified because the member takes the same name.
    Mobile::UserDB UserDB;
};

struct LoadCharacterDBPacket : BackendPacket {
    std::vector<CharacterDB> ArrCharacter;
};

// Answers LoadCharacterEquipItemDBProcess, which is given rows such as LoadCharacterDBPacket
// carries.
struct LoadCharacterPacket : BackendPacket {
    std::vector<CharacterPacket> ArrCharacterPacket;
};

struct LoadEquipItemDBPacket : BackendPacket {
    std::vector<EquipItemDB> ArrEquipItem;
};

struct LoadGeneralItemDBPacket : BackendPacket {
    std::vector<GeneralItemDB> ArrGeneralItem;
};

struct LoadRewardTimeDBPacket : BackendPacket {
    Mobile::RewardTimeDB RewardTimeDB;
};

struct CheckBattlepassSeasonPacket : BackendPacket {
    bool IsChanage = false;
    DateTime EndDate; // the start of the season's last day, UTC
};

// The chosen hero is the packet itself, by inheritance, whereas PurchasePacket holds its hero as a
// member.
struct TutorialSelectCharacterPacket : CharacterPacket {
    int Dia = 0;
    std::vector<GeneralItemDB> RewardList;
};

struct CharacterStatusInitPacket : BackendPacket {
    int Dia = 0;
    int BonusPoint = 0;
};

struct AwakeningPacket : BackendPacket {
    int NextLevel = 0;
    int NextExp = 0;
};

// Shared by the purchases of wealth, general items, equipment boxes and heroes, so a field may
// have no bearing on the product bought and then keeps its default.
struct PurchasePacket : BackendPacket {
    std::string ProductKey;
    int Gold = 0;
    int Diamond = 0;
    Mobile::CharacterPacket CharacterPacket;
    std::vector<EquipItemDB> ArrEquipItem;
    int GeneralItemCode = 0;
    int GeneralItemCount = 0;
    std::string LastRewardTime;
};

struct AddInventorySlotPacket : BackendPacket {
    int TotalGold = 0; // not filled: slots cost only diamonds
    int TotalDia = 0;
    int TotalSlotCount = 0;
};

struct OpenBoxPacket : BackendPacket {
    std::vector<EquipItemDB> ItemList;
};

// Serves both the gold and the diamond box, and reports gains, unlike the totals in
// PurchasePacket.
struct OpenWealthBoxPacket : BackendPacket {
    int AddGold = 0;
    int AddDia = 0;
};

struct OpenCraftingBoxPacket : BackendPacket {
    CountByItemCode ItemCountDic;
};

struct ReinforcePacket : BackendPacket {
    int NextGold = 0;
    int SubStoneCount = 0;
    int ReinforceCnt = 0;
    int ReinforceValue = 0;
};

// The new balance, not the proceeds: selling for 30 with 100 in hand reports 130.
struct SellEquipItemPacket : BackendPacket {
    int Gold = 0;
};

// The new counts; 0 for a material of which none was gained.
struct DismantleEquipItemPacket : BackendPacket {
    int ReinforceStoneCount = 0;
    int AbrasiveCount = 0;
};

// The counts are what is left.
struct CraftingAccessoriesPacket : BackendPacket {
    std::vector<EquipItemDB> AccessoriesItemList;
    int BlueprintCnt = 0;
    int AccessoriesIngredientCnt = 0;
    int AbrasiveCnt = 0;
    int Gold = 0;
};

// Mixes both kinds. With 200 gold and 5 wins, a won match that pays 50 reports AddGold 50, to be
// added, and NextTotalWin 6, to be assigned.
struct GameResultPacket : BackendPacket {
    int NextUserLevel = 0;
    int AddTrophy = 0;
    int AddKill = 0;
    int NextTotalWin = 0;
    int NextTotalPlayCount = 0;
    int NextTotalTeamPlayCount = 0;
    int NextTotalTeamPlayWin = 0;
    int NextRewardPlayCnt = 0;
    int NextRewardKillCnt = 0;
    int AddGold = 0;
    int AddDia = 0;
    CountByItemCode AddBoxCountDic;
    int NextCharacterLevel = 0;
    int NextExp = 0;
    int AddBonusPoint = 0;
};

// Gold and diamonds are balances here, while the abrasives are a gain.
struct SurvivalGameResultPacket : BackendPacket {
    int TotalGold = 0;
    int TotalDiamond = 0;
    int AddAbrasive = 0;
};

struct RewardPacket : BackendPacket {
    CountByItemCode GeneralItemDic;
    int AddGold = 0;
    int AddDia = 0;
};

// Adds no fields, and can be passed wherever a RewardPacket is filled, as in GrantFromModels.
struct BattlepassRewardPacket : RewardPacket {};

// Not a RewardPacket: Gold and Dia are totals here, and there is room for one item code only.
struct QuestRewardPacket : BackendPacket {
    int Gold = 0;
    int Dia = 0;
    int GeneralItemCode = 0;
    int RewardCount = 0;
};

// The play and kill counters pass this by pointer, so their callers must test for null before
// reading it; the advertising rewards use an ordinary Completion.
struct RewardByCountPacket : BackendPacket {
    int Count = 0;
    int Gold = 0;
    int Dia = 0;
    std::string LastRewardTime;
    int GeneralItemCode = 0;
    int GeneralItemCount = 0;
};

struct ReceivePostPacket : BackendPacket {
    bool IsReward = false;
    int Gold = 0;
    int Dia = 0;
    CountByItemCode RewardGeneralItemCountDic;
};

} // namespace Velk::Mobile
