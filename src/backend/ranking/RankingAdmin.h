#pragma once

#include "backend/Packets.h"
#include "data/Enums.h"
#include "engine/scene/Ref.h"

namespace Velk::Mobile {

struct RankingInfoData {
    eRankingTitle Title = eRankingTitle::Slayer;
    std::string UUID;
};

// What the ranks from StartRanking to EndRanking are paid.
struct RankingRewardData {
    int StartRanking = 0;
    int EndRanking = 0;
    int RewardCode = 0;
    int RewardCount = 0;
};

struct RankingUserData {
    std::string GamerInDate;
    std::string PlayerName = "-";
    int PlayerLevel = 1;
    int Score = 0;
    int Ranking = 0;
    int PrevRanking = 0; // the rank that the player's own device last saw
};

struct RankingPacket : BackendPacket {
    DateTime EndTime;         // at UTC+9
    bool IsEmptyWeek = false; // the failure is only that nobody is ranked yet
    std::vector<RankingUserData> UserDataList;
};

struct myRankingPacket : BackendPacket {
    RankingUserData UserData;
};

struct CheckPrevRankingPacket : BackendPacket {
    std::map<eRankingTitle, bool> ChangeDic;
};

// The device's side of the three weekly rankings. A week ends on Monday at 04:00, UTC+9; during the hour that follows,
// the service turns the tables over and nothing is written.
class RankingAdmin : public Tracked {
public:
    static constexpr std::chrono::hours ZoneOffset{9};

    void LoadRankingRewardData();
    void LoadRankingUUID();
    void ForgetAccount();
    void Release();

    const std::map<eRankingTitle, std::vector<RankingRewardData>>& RewardDatas() const { return _rewardDatas; }
    // The last rank of the first band that pays that count, or 0.
    int GetLastWeekRanking(eRankingTitle title, int rewardCount) const;

    static bool IsInitTimeWeeklyRanking();
    // At UTC+9.
    static DateTime GetWeeklyEndTime();

    // Makes sure that the player's row exists and its id is known. Blocks.
    void GetInDateOfRankingDB();

    // Success means that there is something new to show: the rank, name or level differs from what was last stored.
    void FetchMyRanking(eRankingTitle title, Completion<> callback);
    // Null while the player is not ranked, or the rank has not been fetched.
    const RankingUserData* GetMyData(eRankingTitle title) const;
    // A hundred players from that rank on, counted from 1.
    void GetUserList(eRankingTitle title, int firstRank, Completion<RankingPacket> callback) const;

    void UpdateRankingDataByGameResult(eGameMode mode, int kills, bool isWin);

    static std::string CombineExtraData(std::string_view playerName, int level, int previousRank);
    static RankingUserData ConvertDBToUserData(eRankingTitle title, const Json& row);
    static const char* GetParamName(eRankingTitle title);

private:
    void DropLastWeeksRanks();
    bool TakeMyRanking(eRankingTitle title, const RankingUserData& fetched);
    void AddScore(eRankingTitle title, int points);
    bool WriteScore(eRankingTitle title, Json columns) const;

    std::map<eRankingTitle, RankingInfoData> _rankingInfoDatas;
    std::map<eRankingTitle, std::vector<RankingRewardData>> _rewardDatas;
    std::map<eRankingTitle, RankingUserData> _myRankingDatas;
    DateTime _cachedWeekEnd;
    std::string _dbInDate;
};

} // namespace Velk::Mobile
