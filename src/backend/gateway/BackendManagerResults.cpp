/*
 * Turns a finished match into one set of writes and a packet that describes them. GameResult
 * starts the packet with the boxes picked up, adds the rank and kill rewards, then scales the
 * gold; StoreHero, CountMatch and AddGains read those finished sums, so they must run afterwards.
 * New totals are computed from what the local models hold and sent as absolute values. The columns
 * for the player's row are gathered in one Json and sent as a single update. SurvivalGameResult is
 * a shorter path that takes its rewards ready-made.
 */
#include "backend/gateway/BackendFunction.h"

#include "backend/ranking/RankingAdmin.h"
#include "base/Rounding.h"
#include "data/Models.h"
#include "data/player/PlayerInfo.h"
#include "data/rewards/SurvivalDataModel.h"
#include "data/rules/UserLevelAdmin.h"

namespace Velk::Mobile {
namespace {

bool IsDoubleExperienceHour()
{
    // The window runs from 11:00 up to but not including 13:00 UTC, whatever the player's own time
    // zone.
    const int hour = Engine::UtcNow().Hour();
    return hour == 11 || hour == 12;
}

// A box reward only adds to a kind of box that the player picked up in the match.
void AddReward(const RewardAdmin::RewardCodeData& reward, int count, GameResultPacket& packet, int& experience)
{
    using enum RewardAdmin::eCategory;
    // The picked-up boxes must be in the packet before any reward is added, since a code that is
    // not found there is dropped. With 2 boxes picked up and a count of 1, the entry becomes 3.
    if (int* boxes = reward.Is(Item) ? packet.AddBoxCountDic.Find(reward.ReferenceCode) : nullptr)
        *boxes += count;
    packet.AddGold += reward.IsGold() ? count : 0;
    packet.AddDia += reward.IsDiamond() ? count : 0;
    packet.AddTrophy += reward.Is(Trophy) ? count : 0;
    experience += reward.Is(Experience) ? count : 0;
}

// Puts the hero's new level and experience in the packet and queues an update of only the columns
// that changed. Expects an experience value that already includes the double hour.
void StoreHero(const CharacterAdmin& rules, int experience, GameResultPacket& packet, Transaction& transaction)
{
    const CharacterInfoData& hero = Models::CurrentHero();
    const CharacterAdmin::ExpGain gain = rules.AddExp(hero, experience);
    packet.NextCharacterLevel = gain.NextLevel;
    packet.NextExp = gain.NextExp;
    packet.AddBonusPoint = CharacterAdmin::GetBonusPoint(hero.Level, gain.NextLevel);

    Json columns = Json::object();
    if (gain.IsLevelUp)
        columns["Level"] = gain.NextLevel;
    if (gain.NextExp != hero.Exp)
        columns["Exp"] = gain.NextExp;
    // The packet carries the points gained and the row the new total: with 3 points held and 2
    // gained, the packet says 2 and the column 5.
    if (packet.AddBonusPoint > 0)
        columns["BonusPoint"] = hero.BonusStatusPoint + packet.AddBonusPoint;
    if (!columns.empty())
        transaction.Update<CharacterDB>(ByGUID(hero.GUID), std::move(columns));
}

Json CountMatch(bool isWin, GameResultPacket& packet)
{
    const UserInfoData& info = Models::User().UserInfo();
    // Any mode other than BattleRoyal counts as a team match. The bool is added as 0 or 1, so a
    // solo win raises the two solo counters by one and leaves the team counters as they were.
    const bool isSolo = Models::Game().GameMode() == eGameMode::BattleRoyal;
    packet.NextTotalPlayCount = info.TotalPlayCount + isSolo;
    packet.NextTotalWin = info.TotalWin + (isSolo && isWin);
    packet.NextTotalTeamPlayCount = info.TotalTeamPlayCount + !isSolo;
    packet.NextTotalTeamPlayWin = info.TotalTeamPlayWin + (!isSolo && isWin);
    // Both counters stop at their maximum, because GetRewardByCounter pays only when the counter
    // equals that maximum exactly.
    packet.NextRewardPlayCnt = std::min(info.RewardPlayCount + 1, Constants::MAX_REWARD_PLAY_CNT);
    packet.NextRewardKillCnt = std::min(info.RewardKillCount + packet.AddKill, Constants::MAX_REWARD_KILL_CNT);

    Json columns{{"TotalKill", info.TotalKill + packet.AddKill},
                 {"RewardPlayCount", packet.NextRewardPlayCnt},
                 {"RewardKillCount", packet.NextRewardKillCnt}};
    columns[isSolo ? "TotalPlayCount" : "TotalTeamPlayCount"] =
        isSolo ? packet.NextTotalPlayCount : packet.NextTotalTeamPlayCount;
    if (isWin)
        columns[isSolo ? "TotalWin" : "TotalTeamPlayWin"] = isSolo ? packet.NextTotalWin : packet.NextTotalTeamPlayWin;
    return columns;
}

// Adds level and currency columns to those from CountMatch. A gain of zero leaves its column out,
// so the stored value is not touched.
void AddGains(GameResultPacket& packet, Json& columns)
{
    UserDataModel& user = Models::User();
    const UserInfoData& info = user.UserInfo();
    packet.NextUserLevel = UserLevelAdmin::GetNextLevel(info.Level, info.CurrTrophy + packet.AddTrophy);
    if (packet.NextUserLevel > info.Level)
        columns["Level"] = packet.NextUserLevel;
    if (packet.AddGold > 0)
        columns["Gold"] = user.GetWealth(eWealthID::Gold) + packet.AddGold;
    if (packet.AddDia > 0)
        columns["Diamond"] = user.GetWealth(eWealthID::Diamond) + packet.AddDia;
    if (packet.AddTrophy > 0) {
        columns["CurrTrophy"] = info.CurrTrophy + packet.AddTrophy;
        columns["BattlepassTrophy"] = info.BattlepassTrophy + packet.AddTrophy;
    }
}

} // namespace

void BackendManager::GameResult(const PlayerInfo& playerInfo, float addGoldRewardPercent,
                                Completion<GameResultPacket> completion)
{
    const bool isWin = playerInfo.Ranking < 2;
    GameResultPacket packet{.AddKill = playerInfo.KillCnt};
    for (const auto& [boxCode, count] : playerInfo.GetBoxCnts)
        if (count != 0)
            packet.AddBoxCountDic.Add(boxCode, count);

    int experience = 0;
    for (const auto& [code, count] : _rewardAdmin.GetResultRewardRankinData(playerInfo.Ranking))
        AddReward(_rewardAdmin.GetRewardCodeData(code), count, packet, experience);
    for (const auto& [code, count] : _rewardAdmin.GetResultRewardKillDataList(playerInfo.KillCnt))
        AddReward(_rewardAdmin.GetRewardCodeData(code), count, packet, experience);
    // Scaled on the sum, so rounding happens once: 50 gold with 10 percent extra gives 55.
    packet.AddGold = RoundToInt(packet.AddGold * (100.0 + addGoldRewardPercent) / 100);

    Transaction transaction;
    StoreHero(_characterAdmin, IsDoubleExperienceHour() ? 2 * experience : experience, packet, transaction);
    if (playerInfo.UsePotionCount > 0)
        transaction.SubGeneralItemCount(Constants::HEALPOTION_CODE, playerInfo.UsePotionCount);
    for (const auto& [boxCode, count] : packet.AddBoxCountDic)
        if (count > 0)
            transaction.AddGeneralItemCount(boxCode, count);
    Json userColumns = CountMatch(isWin, packet);
    AddGains(packet, userColumns);
    transaction.UpdateUser(std::move(userColumns));

    // The match was played even if its rewards could not be stored, so it counts for the rankings either way.
    const auto onStored = [this, mode = Models::Game().GameMode(), isWin, completion](const GameResultPacket& stored) {
        // The mode was captured when the match was reported, so a mode chosen while the write is
        // under way does not change which ranking is updated.
        _rankingAdmin->UpdateRankingDataByGameResult(mode, stored.AddKill, isWin);
        CallIfSet(completion, stored);
    };
    _bFunc->TransactionWriteAsync<GameResultPacket>(transaction, packet, Guard(onStored));
}

void BackendManager::SurvivalGameResult(const SurvivalRewardInfoData& rewardInfo,
                                        Completion<SurvivalGameResultPacket> completion)
{
    // Gold and diamonds are sent as new totals, but the abrasive as the amount gained;
    // AddGeneralItemCount turns that into a total.
    const SurvivalGameResultPacket packet{.TotalGold = Models::User().GetWealth(eWealthID::Gold) + rewardInfo.Gold,
                                          .TotalDiamond = Models::User().GetWealth(eWealthID::Diamond) + rewardInfo.Dia,
                                          .AddAbrasive = rewardInfo.Abrasive};
    Transaction transaction;
    transaction.UpdateUser({{"Gold", packet.TotalGold}, {"Diamond", packet.TotalDiamond}});
    transaction.AddGeneralItemCount(Constants::ABRASIVE, rewardInfo.Abrasive);
    _bFunc->TransactionWriteAsync(transaction, packet, std::move(completion));
}

} // namespace Velk::Mobile
