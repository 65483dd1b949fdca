/*
 * Reads rankings from the backend for the badges and the ranking popup. Entering the lobby asks
 * for the player's own result under each title, opening the popup or changing its title reads a
 * page from a given rank, and paging updates the rows already on show. While
 * IsInitTimeWeeklyRanking holds, neither badges nor a newly opened popup ask for anything.
 */
#include "lobby/main/LobbyMainController.h"

#include "backend/BackendManager.h"
#include "backend/Requests.h"
#include "core/badges/RedDotManager.h"
#include "progression/Messages.h"

class RankingPopup;

void LobbyMainController::CheckMyRanking()
{
    if (RankingAdmin::IsInitTimeWeeklyRanking())
        return;
    for (const eRankingTitle title : EnumValues<eRankingTitle>()) {
        const auto lightBadges = [title](const BackendPacket& news) {
            // A failed answer is passed over silently. A success lights the shared ranking button
            // and the title's own badge.
            if (news.IsSuccess())
                for (const eRedDotType badge : {eRedDotType::RankingBtn, RedDotManager::Convert(title)})
                    Message::Send(SetActiveRedDotMsg{.Type = badge, .IsActive = true});
        };
        BackendManager::Instance()->RankingAdmin().FetchMyRanking(title, Guard(lightBadges));
    }
}

void LobbyMainController::OnChangeRankingTitle(const ChangeRankingTitleMsg& msg)
{
    EnterRankingPopup(msg.RankingTitle, 1);
}

void LobbyMainController::EnterRankingPopup(eRankingTitle title, int startRank)
{
    if (RankingAdmin::IsInitTimeWeeklyRanking())
        return ShowAlert(eAlertID::Failed, "Ranking check in progress");

    RankingAdmin& rankings = BackendManager::Instance()->RankingAdmin();
    const RankingUserData* mine = rankings.GetMyData(title);
    // The player's row is copied, so the callback does not depend on what the pointer refers to
    // later; null becomes an empty optional.
    const auto onRead = [title, mine = mine ? std::optional(*mine) : std::nullopt](const RankingPacket& page) {
        Message::Send(InitRankingPopupMsg{
            .RankingTitle = title, .EndTime = page.EndTime, .MyUserData = mine, .UserDataList = page.UserDataList});
        PopupManager::EnterPopup<RankingPopup>();
    };
    // The page's own word: nobody ranked yet, or the rankings could not be read.
    const auto failure = [](const RankingPacket& page) {
        return FailureAlert{.AlertID = eAlertID::Failed,
                            .Text = page.IsEmptyWeek ? eLocalzingCode::alert_ranking_nodata
                                                     : eLocalzingCode::alertlog_rankingservererror};
    };
    rankings.GetUserList(title, startRank, BehindOverlay(*this, onRead, failure));
    // The title's badge goes out as soon as the page is asked for, whatever the answer. RankingBtn
    // is not changed here.
    Message::Send(SetActiveRedDotMsg{.Type = RedDotManager::Convert(title), .IsActive = false});
}

void LobbyMainController::OnChangeRankingPage(const ChangeRankingPageMsg& msg)
{
    // A step past either end is clamped back to the current page: going back from page 0 gives -1,
    // then 0, and nothing is read.
    const int index = std::clamp(msg.CurrPage + (msg.IsNext ? 1 : -1), 0, ChangeRankingPageMsg::LastPage);
    if (index == msg.CurrPage)
        return;

    const auto onRead = [index](const RankingPacket& page) {
        Message::Send(UpdateRankingPopupMsg{.PageIndex = index, .UserDataList = page.UserDataList});
    };
    // Pages count from 0 and ranks from 1, so page 0 starts at rank 1 and page 1 at PageSize + 1.
    BackendManager::Instance()->RankingAdmin().GetUserList(
        msg.RankingTitle, index * ChangeRankingPageMsg::PageSize + 1,
        BehindOverlay(*this, onRead, {.AlertID = eAlertID::Failed, .Text = eLocalzingCode::alertlog_getmydatafailed}));
}
