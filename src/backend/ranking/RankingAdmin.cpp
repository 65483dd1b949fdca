/*
 * Keeps the player's own weekly ranks and scores, reads pages of other players and writes scores
 * to the backend. Reading ranks needs the table ids from LoadRankingUUID, and writing also needs
 * the row id from GetInDateOfRankingDB; until both are known, WriteScore sends nothing.
 * FetchMyRanking and AddScore share the cache in _myRankingDatas, which is emptied when the week
 * changes. Name, level and previous rank travel as one text column per title, built by
 * CombineExtraData and taken apart by ConvertDBToUserData.
 */
#include "backend/ranking/RankingAdmin.h"

#include "backend/gateway/BackendFunction.h"
#include "base/Strings.h"
#include "data/EnumExtention.h"
#include "data/Models.h"
#include "data/Util.h"

namespace Velk::Mobile {
namespace {

// Counted from midnight at UTC+9. Both the closed hour and the end of the week are derived from
// it, so they move together.
constexpr std::chrono::hours TurnoverTime{4};
constexpr const char* ServerError = "Server Error";

Online::BackendClient& Client() { return BackendFunction::Client(); }
// Has to give the name of a RankingDB column, such as SlayerExtraData for Slayer.
std::string ExtraColumn(eRankingTitle title) { return fmt::format("{}ExtraData", title); }

std::string OwnExtraData(int previousRank)
{
    const UserInfoData& user = Models::User().UserInfo();
    return RankingAdmin::CombineExtraData(user.PlayerName, user.Level, previousRank);
}

} // namespace

// A range such as "4_10" becomes ranks 4 to 10, while a lone "1" is both front and back and
// becomes 1 to 1. Bands are appended in table order, which decides the one GetLastWeekRanking
// finds first.
void RankingAdmin::LoadRankingRewardData()
{
    for (const RankingRewardSO::Data& row : Util::GetTableAsset<RankingRewardSO>().Datas) {
        const std::vector<std::string_view> ranks = Split(row.Ranking, '_');
        _rewardDatas[EnumExtention::Parse<eRankingTitle>(row.Title)].push_back(
            {Util::IntParse(ranks.front()), Util::IntParse(ranks.back()), row.RewardCode, row.RewardCount});
    }
}

// An answer without rows keeps the ids already known. Table names are matched to titles whatever
// their letter case, and a name that matches none is skipped.
void RankingAdmin::LoadRankingUUID()
{
    const auto answer = Client().Call(Protocol::ListRankTables{});
    if (answer->Rows.empty())
        return;
    _rankingInfoDatas.clear();
    for (const auto& [name, uuid] : answer->Rows)
        if (const auto title = EnumFromName<eRankingTitle>(name, eLetterCase::Ignore))
            _rankingInfoDatas[*title] = {*title, uuid};
}

// Drops only what belongs to the player. Table ids and reward bands are the same for everyone and
// stay until Release.
void RankingAdmin::ForgetAccount()
{
    _myRankingDatas.clear();
    _dbInDate.clear();
}

void RankingAdmin::Release()
{
    ForgetAccount();
    _rankingInfoDatas.clear();
    _rewardDatas.clear();
}

int RankingAdmin::GetLastWeekRanking(eRankingTitle title, int rewardCount) const
{
    if (const auto bands = _rewardDatas.find(title); bands != _rewardDatas.end())
        for (const RankingRewardData& band : bands->second)
            if (band.RewardCount == rewardCount)
                return band.EndRanking;
    return 0;
}

// True from 04:00 to 04:59 on Monday at UTC+9, which is 19:00 to 19:59 on Sunday in UTC.
bool RankingAdmin::IsInitTimeWeeklyRanking()
{
    const DateTime now = Engine::UtcNow() + ZoneOffset;
    return now.DayOfWeek() == eDayOfWeek::Monday && now.Hour() == TurnoverTime.count();
}

// Shifting back by the turnover time makes the week change at midnight for the calculation. Monday
// 03:59 becomes Sunday 23:59 and so gives the same Monday at 04:00; Monday 04:00 becomes 00:00 and
// gives the Monday after.
DateTime RankingAdmin::GetWeeklyEndTime()
{
    return (Engine::UtcNow() + ZoneOffset - TurnoverTime).StartOfWeek().AddDays(7) + TurnoverTime;
}

// Needs the table ids when the row exists without extra data, because the columns are then filled
// in through WriteScore. Once the id is known, further calls return at once.
void RankingAdmin::GetInDateOfRankingDB()
{
    if (IsInitTimeWeeklyRanking() || !_dbInDate.empty())
        return;
    const Result<std::vector<RankingDB>> rows = BackendFunction::GetRowsFromDB<RankingDB>();
    if (!rows)
        return;

    RankingDB row = rows->empty() ? RankingDB() : rows->front();
    _dbInDate = row.inDate;
    // One column stands for all three, since they are filled together below.
    if (!row.SlayerExtraData.empty())
        return;
    row.SlayerExtraData = row.ImmortalExtraData = row.RulerExtraData = OwnExtraData(0);
    if (rows->empty())
        _dbInDate = Client().Call(Protocol::InsertRow{TableOf<RankingDB>(), row.ToParam()})->InDate;
    else
        for (const eRankingTitle title : EnumValues<eRankingTitle>())
            WriteScore(title, row.ToParam());
}

// The cache is updated before the callback runs, so GetMyData already gives the new values there.
// Error is also the answer when nothing has changed or the player is not ranked.
void RankingAdmin::FetchMyRanking(eRankingTitle title, Completion<> callback)
{
    const auto table = _rankingInfoDatas.find(title);
    if (table == _rankingInfoDatas.end())
        return Refuse(callback, ServerError);
    Client().Enqueue(Protocol::GetMyRank{table->second.UUID},
                     [self = Ref(this), title, callback = std::move(callback)](const auto& answer) {
                         // The answer may come after this object is gone, so self is checked
                         // before anything is touched.
                         if (!self || !answer)
                             return Refuse(callback, ServerError);
                         self->DropLastWeeksRanks();
                         if (answer->Rows.empty())
                             self->_myRankingDatas.erase(title);
                         const bool isNews = !answer->Rows.empty() &&
                                             self->TakeMyRanking(title, ConvertDBToUserData(title, answer->Rows[0]));
                         CallIfSet(callback, BackendPacket{isNews ? ePacketState::Success : ePacketState::Error});
                     });
}

// The game may have been left open over the turnover.
void RankingAdmin::DropLastWeeksRanks()
{
    // The end of the week stays the same until the turnover, so a different value means that the
    // cached ranks and scores belong to an earlier week.
    const DateTime weekEnd = GetWeeklyEndTime();
    if (std::exchange(_cachedWeekEnd, weekEnd) != weekEnd)
        _myRankingDatas.clear();
}

// The rank just seen is stored as the previous one, for the next check to compare with.
bool RankingAdmin::TakeMyRanking(eRankingTitle title, const RankingUserData& fetched)
{
    // A new entry takes the name and level from the stored row. An existing one keeps those last
    // written from here, and only its numbers are refreshed.
    RankingUserData& mine = _myRankingDatas.try_emplace(title, fetched).first->second;
    mine.Ranking = fetched.Ranking;
    mine.PrevRanking = fetched.PrevRanking;
    mine.Score = fetched.Score;

    const UserInfoData& user = Models::User().UserInfo();
    // With rank 5 and a stored previous rank of 8, this writes 5 as the previous rank and returns
    // true; the next fetch reads 5 and 5 and returns false, unless name or level has changed.
    if (mine.Ranking == mine.PrevRanking && mine.PlayerName == user.PlayerName && mine.PlayerLevel == user.Level)
        return false;
    mine.PlayerName = user.PlayerName;
    mine.PlayerLevel = user.Level;
    WriteScore(title, {{ExtraColumn(title), OwnExtraData(mine.Ranking)}, {GetParamName(title), mine.Score}});
    return true;
}

const RankingUserData* RankingAdmin::GetMyData(eRankingTitle title) const
{
    const auto found = _myRankingDatas.find(title);
    return found == _myRankingDatas.end() ? nullptr : &found->second;
}

void RankingAdmin::GetUserList(eRankingTitle title, int firstRank, Completion<RankingPacket> callback) const
{
    const auto table = _rankingInfoDatas.find(title);
    if (table == _rankingInfoDatas.end())
        return Refuse(callback, ServerError);
    // The page request counts from 0, so rank 101 is asked for as 100. The handler uses only
    // static methods and its own copies, so it does not need this object to be alive.
    Client().Enqueue(Protocol::GetRankPage{table->second.UUID, firstRank - 1}, [title, callback](const auto& answer) {
        if (!answer)
            return Refuse(callback, ServerError);
        if (answer->Rows.empty()) {
            RankingPacket empty{.IsEmptyWeek = true};
            empty.PacketState = ePacketState::Error;
            empty.StatusCode = Util::GetLocalizingText("alert_ranking_nodata");
            return CallIfSet(callback, empty);
        }
        RankingPacket packet{.EndTime = GetWeeklyEndTime()};
        for (const Json& row : answer->Rows)
            packet.UserDataList.push_back(ConvertDBToUserData(title, row));
        CallIfSet(callback, packet);
    });
}

// Kills and a win count separately: a BattleRoyal win with 3 kills adds 3 to Slayer and 1 to
// Immortal. A win in any other mode goes to Ruler.
void RankingAdmin::UpdateRankingDataByGameResult(eGameMode mode, int kills, bool isWin)
{
    if (IsInitTimeWeeklyRanking())
        return;
    if (kills > 0)
        AddScore(eRankingTitle::Slayer, kills);
    if (isWin)
        AddScore(mode == eGameMode::BattleRoyal ? eRankingTitle::Immortal : eRankingTitle::Ruler, 1);
}

// The service takes absolute scores, so a push without the stored one would overwrite it.
void RankingAdmin::AddScore(eRankingTitle title, int points)
{
    const auto table = _rankingInfoDatas.find(title);
    if (table == _rankingInfoDatas.end() || _dbInDate.empty())
        return;
    // Has to come before the cache is read, or last week's score would be the base for the new
    // week.
    DropLastWeeksRanks();
    if (!_myRankingDatas.contains(title)) {
        const auto answer = Client().Call(Protocol::GetMyRank{table->second.UUID});
        // Without an answer the stored score is unknown, so nothing is written.
        if (!answer)
            return;
        if (!answer->Rows.empty())
            _myRankingDatas[title] = ConvertDBToUserData(title, answer->Rows[0]);
    }
    const auto mine = _myRankingDatas.find(title);
    // A stored 12 and 3 new points are sent as 15. A player without a rank starts from 0. The
    // cache follows only a successful write, so after a failure the next sum still starts from the
    // last known score.
    const int score = points + (mine == _myRankingDatas.end() ? 0 : mine->second.Score);
    if (WriteScore(title, {{GetParamName(title), score}}) && mine != _myRankingDatas.end())
        mine->second.Score = score;
}

// False means either that an id is missing and nothing was sent, or that the call failed.
bool RankingAdmin::WriteScore(eRankingTitle title, Json columns) const
{
    const auto table = _rankingInfoDatas.find(title);
    return table != _rankingInfoDatas.end() && !_dbInDate.empty() &&
           Client().Call(
               Protocol::UpdateScore{table->second.UUID, TableOf<RankingDB>(), _dbInDate, std::move(columns)});
}

// Order and separator have to match what ConvertDBToUserData splits, for example "Player,12,5" for
// level 12 and previous rank 5.
std::string RankingAdmin::CombineExtraData(std::string_view playerName, int level, int previousRank)
{
    return Format("{0},{1},{2}", playerName, level, previousRank);
}

// The extra data was written by another player's device, and may be anything.
RankingUserData RankingAdmin::ConvertDBToUserData(eRankingTitle title, const Json& row)
{
    RankingUserData user;
    std::string extra;
    ReadColumn(row.value("score", Json()), user.Score);
    ReadColumn(row.value("rank", Json()), user.Ranking);
    ReadColumn(row.value(ExtraColumn(title), Json()), extra);
    // Unless there are exactly three parts and the last two are numbers, all three fields keep
    // their defaults: "-", level 1 and previous rank 0.
    if (const auto parts = Split(extra, ','); parts.size() == 3 && ParseInt(parts[1]) && ParseInt(parts[2])) {
        user.PlayerName = parts[0];
        user.PlayerLevel = *ParseInt(parts[1]);
        user.PrevRanking = *ParseInt(parts[2]);
    }
    return user;
}

const char* RankingAdmin::GetParamName(eRankingTitle title)
{
    switch (title) {
    case eRankingTitle::Slayer: return "WeeklyKillCount";
    case eRankingTitle::Immortal: return "WeeklyWinCount";
    default: return "WeeklyTeamBattleWinCount";
    }
}

} // namespace Velk::Mobile
