/*
 * Pays out quests, play and kill counters, advertisements, battle pass steps, attendance days and
 * mail. New gold and diamond amounts are reached in two ways: some methods read the player's row
 * afresh, change the record and write it back whole, while those that use GrantFromModels add to
 * what the local models hold and write single columns. Where a payout leaves a mark, such as a
 * reset counter or a claimed step, the mark travels in the same transaction as the reward. The
 * battle pass and attendance methods also update local state, but only once the stored packet
 * reports success.
 */
#include "backend/gateway/BackendFunction.h"

#include "backend/AttendanceAdmin.h"
#include "base/Strings.h"
#include "data/Models.h"
#include "data/Util.h"
#include "data/rewards/AttendanceDataModel.h"
#include "data/rewards/BattlepassDataModel.h"

namespace Velk::Mobile {
namespace {

struct PassTrack {
    std::string UserInfoData::* ClaimedSteps;
    const char* Column;
};

// Indexed by ToInt(kind), so the order must follow the numbering of eBattlepassKind.
constexpr std::array<PassTrack, 3> PassTracks{{
    {&UserInfoData::FreeBattlepassRewardGUIDs, "FreeBattlepassRewardList"},
    {&UserInfoData::PremiumBattlepassRewardGUIDs, "PremiumBattlepassRewardList"},
    {&UserInfoData::AwakeningpassRewardGUIDs, "AwakeningpassRewardList"},
}};

constexpr std::pair<eQuestCategory, std::string QuestDB::*> QuestLists[]{
    {eQuestCategory::Login, &QuestDB::LoginQuestDataList},
    {eQuestCategory::Daily, &QuestDB::DailyQuestDataList},
    {eQuestCategory::Weekly, &QuestDB::WeeklyQuestDataList},
    {eQuestCategory::Achieve, &QuestDB::AchieveQuestDataList},
};

// Changes only the record in memory, so the caller has to queue the row as well. A reward that is
// neither gold nor diamonds adds 0.
void GrantWealth(UserDB& user, const RewardAdmin::RewardCodeData& reward, int count)
{
    user.Gold += reward.IsGold() ? count : 0;
    user.Diamond += reward.IsDiamond() ? count : 0;
}

void GrantOne(int itemCode, RewardByCountPacket& packet, Transaction& transaction)
{
    packet.GeneralItemCode = itemCode;
    packet.GeneralItemCount = 1;
    transaction.AddGeneralItemCount(itemCode, 1);
}

Online::AnswerTo<Protocol::ListMail> ListMail(ePostType type)
{
    // The cast needs ePostType and Protocol::eMailType to number the kinds of mail alike;
    // ReceivePost relies on the same.
    return BackendFunction::Client().Call(Protocol::ListMail{static_cast<Protocol::eMailType>(type)});
}

GetPostData ToPost(const Protocol::Mail& mail, ePostType type)
{
    // The values are positional and must keep the order of GetPostData's fields; the empty braces
    // are the attachment list, filled by the loop below.
    GetPostData post{mail.Content,  mail.ExpirationDate, mail.ReservationDate,
                     mail.Nickname, mail.Title,          mail.Author,
                     mail.SentDate, mail.InDate,         {},
                     type};
    for (const auto& [chartName, itemCount, item] : mail.Items)
        post.items.push_back({chartName, itemCount, {item.ChartFileName, item.RewardCode, item.ReferenceCode}});
    return post;
}

} // namespace

void BackendManager::UpdateQuestDB(const std::string& login, const std::string& daily, const std::string& weekly,
                                   const std::string& achieve)
{
    BackendFunction::UpdateDB<QuestDB>(OnlyRow(), {{"LoginQuestDataList", login},
                                                   {"DailyQuestDataList", daily},
                                                   {"WeeklyQuestDataList", weekly},
                                                   {"AchieveQuestDataList", achieve}});
}

void BackendManager::GetQuestReward(eQuestCategory category, const std::string& list, int rewardCode, int count,
                                    Completion<QuestRewardPacket> completion)
{
    std::optional<QuestDB> quests = _bFunc->GetRowFromDB<QuestDB>();
    std::optional<UserDB> user = _bFunc->GetRowFromDB<UserDB>();
    if (!quests || !user)
        return Refuse(completion, UnreadableRow);

    // The achievement list is refreshed from the models whatever the category. The loop comes
    // second, so when the category is Achieve the list passed in wins. The remaining lists go back
    // as they were read, since the whole row is written.
    quests->AchieveQuestDataList = Models::Quests().QuestAdmin().GetMyAchieveQuestDatas();
    for (const auto& [listed, column] : QuestLists)
        if (listed == category)
            *quests.*column = list;

    const auto reward = _rewardAdmin.GetRewardCodeData(rewardCode);
    GrantWealth(*user, reward, count);
    QuestRewardPacket packet{.Gold = user->Gold, .Dia = user->Diamond};
    Transaction transaction;
    if (reward.IsGeneralItem()) {
        packet.GeneralItemCode = reward.ReferenceCode;
        packet.RewardCount = count;
        transaction.AddGeneralItemCount(reward.ReferenceCode, count);
    }
    transaction.Update(*user);
    transaction.Update(*quests);
    _bFunc->TransactionWriteAsync(transaction, packet, std::move(completion));
}

void BackendManager::GetRewardByPlayCount(Callback<const RewardByCountPacket*> completion)
{
    GetRewardByCounter(&UserDB::RewardPlayCount, Constants::MAX_REWARD_PLAY_CNT, std::move(completion));
}

void BackendManager::GetRewardByKillCount(Callback<const RewardByCountPacket*> completion)
{
    GetRewardByCounter(&UserDB::RewardKillCount, Constants::MAX_REWARD_KILL_CNT, std::move(completion));
}

// Pays one high-class box for a full counter and resets it in the same transaction. The completion
// gets null when the counter is not full; a row that cannot be read is reported through a packet
// instead.
void BackendManager::GetRewardByCounter(int UserDB::* counter, int full,
                                        Callback<const RewardByCountPacket*> completion)
{
    // The pointer refers to the packet being reported, so a receiver that needs it later has to
    // copy the packet.
    const Completion<RewardByCountPacket> report = [completion](const auto& packet) { CallIfSet(completion, &packet); };
    std::optional<UserDB> user = _bFunc->GetRowFromDB<UserDB>();
    if (!user)
        return Refuse(report, UnreadableRow);
    // The reset touches only the local record. If full is 10 and the counter 7, the record is
    // dropped and the table keeps 7; at 10, the 0 goes out with the box.
    if (std::exchange(*user.*counter, 0) != full)
        return CallIfSet(completion, nullptr);

    RewardByCountPacket packet;
    Transaction transaction;
    GrantOne(Constants::HIGHCLASS_BOX_CODE, packet, transaction);
    transaction.Update(*user);
    _bFunc->TransactionWriteAsync(transaction, packet, report);
}

// The advertisements pay in a cycle of three: a high-class box, then two free ones.
void BackendManager::GetRewardByAdCount(Completion<RewardByCountPacket> completion)
{
    std::optional<UserDB> user = _bFunc->GetRowFromDB<UserDB>();
    std::optional<RewardTimeDB> times = _bFunc->GetRowFromDB<RewardTimeDB>();
    if (!user || !times)
        return Refuse(completion, UnreadableRow);

    RewardByCountPacket packet;
    Transaction transaction;
    // With a maximum of 3, stored counts of 0, 1 and 2 give watched 1, 2 and 3: the high-class
    // box, a free box, and a free box that also stores 0, so the cycle starts again.
    const int watched = user->RewardAdCount + 1;
    if (watched >= 1 && watched <= Constants::MAX_REWARD_AD_CNT)
        GrantOne(watched == 1 ? Constants::HIGHCLASS_BOX_CODE : Constants::FREEBOX_CODE, packet, transaction);
    packet.Count = user->RewardAdCount = watched == Constants::MAX_REWARD_AD_CNT ? 0 : watched;
    packet.LastRewardTime = times->LobbyRewardAdDateTime = GetNowDateToString();
    transaction.Update(*user);
    transaction.Update(*times);
    _bFunc->TransactionWriteAsync(transaction, packet, std::move(completion));
}

void BackendManager::GetBattlepassReward(eBattlepassKind kind, int step, Completion<BattlepassRewardPacket> completion)
{
    const BattlepassData reward = DataModelManager::Require<BattlepassDataModel>().GetBattlepassData(kind, step);
    BattlepassRewardPacket packet;
    Transaction transaction;
    GrantFromModels(reward.RewardCode, reward.RewardCount, packet, transaction);

    // For a kind outside the table, at throws, and that happens before anything is sent.
    const PassTrack track = PassTracks.at(ToInt(kind));
    // Built from the model's list but not put there yet: a failed write must leave the step
    // unclaimed locally.
    const std::string claimed = Util::AddGUID(Models::User().UserInfo().*track.ClaimedSteps, std::to_string(step));
    transaction.UpdateUser({{track.Column, claimed}});
    _bFunc->TransactionWriteAsync<BattlepassRewardPacket>(transaction, packet, [=](const auto& stored) {
        if (stored.IsSuccess())
            Models::User().UserInfo().*track.ClaimedSteps = claimed;
        CallIfSet(completion, stored);
    });
}

// Keeps no record of a claim, so whether the reward is due is left to the caller.
void BackendManager::GetReward(int rewardCode, int count, Completion<RewardPacket> completion)
{
    RewardPacket packet;
    Transaction transaction;
    GrantFromModels(rewardCode, count, packet, transaction);
    _bFunc->TransactionWriteAsync(transaction, packet, std::move(completion));
}

void BackendManager::GetAttendanceReward(int day, Completion<RewardPacket> completion)
{
    const AttendanceSO::Data* reward = DataModelManager::Require<AttendanceDataModel>().GetData(day);
    if (!reward || _attendanceAdmin->ClaimableDay() != day)
        return Refuse(completion, "That day cannot be claimed");

    RewardPacket packet;
    Transaction transaction;
    GrantFromModels(reward->RewardCode, reward->RewardCount, packet, transaction);
    // The same card is stored and later given to the attendance admin, which keeps the local copy
    // equal to the row down to the time text.
    const AttendanceDB card{.WeekRewardCount = day, .WeekUpdateDate = Engine::UtcNow().ToIsoText()};
    transaction.Update(card);
    _bFunc->TransactionWriteAsync<RewardPacket>(transaction, packet,
                                                Guard([this, card, completion](const auto& stored) {
                                                    if (stored.IsSuccess())
                                                        _attendanceAdmin->UpdateDB(card);
                                                    CallIfSet(completion, stored);
                                                }));
}

// Writes absolute amounts based on the models, so two calls for the same item or currency in one
// transaction would not add up. Holding 200 gold, a count of 50 reports AddGold 50 and stores 250.
// A reward that is neither an item, gold nor diamonds queues nothing.
void BackendManager::GrantFromModels(int rewardCode, int count, RewardPacket& packet, Transaction& transaction) const
{
    const auto reward = _rewardAdmin.GetRewardCodeData(rewardCode);
    if (reward.IsGeneralItem()) {
        packet.GeneralItemDic.Add(reward.ReferenceCode, count);
        transaction.AddGeneralItemCount(reward.ReferenceCode, count);
    } else if (reward.IsGold() || reward.IsDiamond()) {
        const eWealthID wealth = reward.IsGold() ? eWealthID::Gold : eWealthID::Diamond;
        (reward.IsGold() ? packet.AddGold : packet.AddDia) = count;
        // EnumName supplies the column name, so the enumerators must be spelled like the columns.
        transaction.UpdateUser({{EnumName(wealth), Models::User().GetWealth(wealth) + count}});
    }
}

std::vector<GetPostData> BackendManager::GetPostList()
{
    std::vector<GetPostData> posts;
    // The inner loop declares the answer in its initialiser so that it outlives the iteration over
    // its PostList.
    for (const ePostType type : {ePostType::Admin, ePostType::Rank})
        for (const auto answer = ListMail(type); const Protocol::Mail& mail : answer->PostList)
            posts.push_back(ToPost(mail, type));
    return posts;
}

void BackendManager::ReceivePost(ePostType type, const std::string& inDate, Completion<ReceivePostPacket> completion)
{
    std::optional<UserDB> user = _bFunc->GetRowFromDB<UserDB>();
    const auto waiting = ListMail(type);
    const auto mail = std::ranges::find(waiting->PostList, inDate, &Protocol::Mail::InDate);
    if (!user || mail == waiting->PostList.end())
        return Refuse(completion, UnreadableRow);

    ReceivePostPacket packet{.IsReward = !mail->Items.empty()};
    // Counts of the same item are summed before they are queued, because AddGeneralItemCount may
    // name an item only once. Attachments of 3 and 4 give one write of 7.
    for (const Protocol::MailAttachment& attachment : mail->Items) {
        const std::optional<int> code = ParseInt(attachment.Item.RewardCode), count = ParseInt(attachment.ItemCount);
        if (!code || !count) {
            Log::Error("A mail's attachment is not numeric: {} x {}", attachment.Item.RewardCode, attachment.ItemCount);
            continue;
        }
        const auto reward = _rewardAdmin.GetRewardCodeData(*code);
        GrantWealth(*user, reward, *count);
        if (reward.IsGeneralItem())
            packet.RewardGeneralItemCountDic[reward.ReferenceCode] += *count;
    }
    packet.Gold = user->Gold;
    packet.Dia = user->Diamond;

    Transaction transaction;
    // Receiving the mail is part of the transaction, so the mail is not used up when the rewards
    // fail to be stored.
    transaction.Add(Protocol::WriteEntry::ReceiveMail(static_cast<Protocol::eMailType>(type), inDate));
    for (const auto& [itemCode, count] : packet.RewardGeneralItemCountDic)
        transaction.AddGeneralItemCount(itemCode, count);
    transaction.Update(*user);
    _bFunc->TransactionWriteAsync(transaction, packet, std::move(completion));
}

// This platform has no push service to hand out tokens, so the device makes one up. The answer does not matter.
void BackendManager::SetPush(bool isOn)
{
    BackendFunction::Client().Call(Protocol::SetPushToken{isOn ? Util::GetNonHyphenGUID() : ""});
}

} // namespace Velk::Mobile
