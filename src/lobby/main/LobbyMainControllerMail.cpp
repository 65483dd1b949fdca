/*
 * Handles the lobby's mail: entering the lobby fetches the list and lights the mail button,
 * opening the mailbox puts that badge out, and receiving a mail asks the backend behind an
 * overlay. The answer counts ranking mail for quests, books attachments into the user's data, and
 * then removes the mail's row and closes its popup.
 */
#include "lobby/main/LobbyMainController.h"

#include "backend/BackendManager.h"
#include "backend/Requests.h"
#include "core/badges/RedDotManager.h"
#include "core/sound/SoundManager.h"
#include "data/Models.h"
#include "data/Util.h"
#include "lobby/Messages.h"
#include "progression/Messages.h"

class LobbyRewardCheckPopup;
class PostInfoPopup;
class PostPopup;

namespace {

void CountRankingMail(const GetPostData& post)
{
    // Ranking and rank are read from the mail's title. Other kinds of mail, and titles that cannot
    // be converted, leave the quests untouched.
    if (const auto earned = post.PostType == ePostType::Rank ? Util::ConvertRankingTitle(post.title) : std::nullopt) {
        Models::Quests().QuestAdmin().CheckRankingRewardQuest(earned->Title, earned->Rank);
        Models::Quests().SendQuestDataToBackend();
    }
}

void TakeAttachments(const ReceivePostPacket& packet)
{
    UserDataModel& user = Models::User();
    // The packet holds new totals, so the gain has to be worked out before SetWealth replaces the
    // old balance. With 500 gold held and 800 in the packet, the summary shows 300.
    InitLobbyRewardCheckPopupMsg summary{.Gold = packet.Gold - user.GetWealth(eWealthID::Gold),
                                         .Dia = packet.Dia - user.GetWealth(eWealthID::Diamond)};
    user.SetWealth(eWealthID::Gold, packet.Gold, true);
    user.SetWealth(eWealthID::Diamond, packet.Dia, true);
    // Items come as amounts to add, unlike the currencies above.
    for (const auto& [itemCode, count] : packet.RewardGeneralItemCountDic)
        user.AddGeneralItem(Models::Items().CreateGeneralItem(itemCode, count));
    summary.AddRewardList = LobbyMainController::GetRewardCheckList(packet.RewardGeneralItemCountDic);
    Message::Send(summary);
    PopupManager::EnterPopup<LobbyRewardCheckPopup>();
}

} // namespace

std::vector<RewardCheckData> LobbyMainController::GetRewardCheckList(const OrderedMap<int, int>& countByItemCode)
{
    std::vector<RewardCheckData> rows;
    for (const auto& [itemCode, count] : countByItemCode)
        rows.push_back({itemCode, count});
    return rows;
}

void LobbyMainController::CheckMailbox()
{
    std::vector<GetPostData> posts = BackendManager::Instance()->GetPostList();
    // An empty list leaves both the popup's rows and the badge as they are.
    if (posts.empty())
        return;
    Message::Send(InitPostPopupMsg{.PostList = std::move(posts)});
    RedDotManager::ChangeRedDot(eRedDotType::MailBtn, true);
}

void LobbyMainController::OpenMailbox()
{
    PopupManager::EnterPopup<PostPopup>();
    RedDotManager::ChangeRedDot(eRedDotType::MailBtn, false);
}

void LobbyMainController::OnClickPostReceiveBtn(const ClickPostReceiveBtnMsg& msg)
{
    // The mail is copied into the callback, because the message may be gone when the answer
    // arrives.
    const auto onReceived = [post = msg.PostData](const ReceivePostPacket& packet) {
        // Ranking mail counts even when it brings no attachments.
        CountRankingMail(post);
        if (packet.IsReward)
            TakeAttachments(packet);
        SoundManager::PlaySound2D(packet.IsReward ? eSoundName::Btn_Sell : eSoundName::Btn_Ok);
        Message::Send(RemovePostRowMsg{.GetPostData = post});
        PopupManager::ExitPopup<PostInfoPopup>();
    };
    SoundManager::PlaySound2D(eSoundName::Btn_Ok);
    BackendManager::Instance()->ReceivePost(msg.PostData.PostType, msg.PostData.inDate,
                                            BehindOverlay(*this, onReceived, {.Text = eLocalzingCode::retry}));
}
