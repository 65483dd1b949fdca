/*
 * Plain records that carry ranking and mail data between panels and popups through Message. For
 * mail, one record fills the list, one opens a single mail, one asks to receive it and one takes
 * its row away, and the last three carry the whole mail.
 */
#pragma once

#include "backend/Post.h"
#include "backend/ranking/RankingAdmin.h"
#include "core/BaseMessage.h"

// The records between the main panel and the ranking and mail popups.
namespace Velk::Mobile {

struct InitRankingPopupMsg : BaseMessage {
    eRankingTitle RankingTitle = eRankingTitle::Slayer;
    DateTime EndTime;
    // May hold no value, so check it before reading.
    std::optional<RankingUserData> MyUserData;
    std::vector<RankingUserData> UserDataList;
    std::string RankingIconName;
};

struct UpdateRankingPopupMsg : BaseMessage {
    int PageIndex = 0;
    std::vector<RankingUserData> UserDataList;
};

struct ChangeRankingPageMsg : BaseMessage {
    static constexpr int PageSize = 100;
    static constexpr int LastPage = 4;

    int CurrPage = 0;
    eRankingTitle RankingTitle = eRankingTitle::Slayer;
    bool IsNext = false;
};

struct ChangeRankingTitleMsg : BaseMessage {
    eRankingTitle RankingTitle = eRankingTitle::Slayer;
};

struct ClickBtnRankingIconEquipMsg : BaseMessage {
    eRankingTitle RankingTitle = eRankingTitle::Slayer;
    int Ranking = 0;
};

// An empty list is a normal message: the mailbox then shows its notice.
struct InitPostPopupMsg : BaseMessage {
    std::vector<GetPostData> PostList;
};

struct InitPostInfoPopupMsg : BaseMessage {
    GetPostData PostData;
};

struct ClickPostReceiveBtnMsg : BaseMessage {
    GetPostData PostData;
};

struct RemovePostRowMsg : BaseMessage {
    // Qualified because the member has the same name as its type.
    Mobile::GetPostData GetPostData;
};

} // namespace Velk::Mobile
