/*
 * Declares the parts of a ranking page: a head with the ranking's name and emblem, and a scrolling
 * list whose rows come from a pool. Each component is filled through its Enter, which is handed
 * what to show. Most child widgets are bound to their owner under a key equal to the member's own
 * name, so renaming one means looking at both.
 */
#pragma once

#include "backend/ranking/RankingAdmin.h"
#include "core/widgets/RowPool.h"
#include "engine/scene/Bound.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"

// The emblem of one of a ranking's six bands, counted from 1.
SpritePtr RankingBandSprite(eRankingTitle title, int band);

// One player's row.
class RankingUserInfoView final : public Component {
public:
    void Enter(eRankingTitle title, const RankingUserData& user);

private:
    void SetPlayerName(const std::string& name);
    void SetPlayerLevel(int level);
    void SetRanking(eRankingTitle title, int ranking);
    // Takes both places, since the present one alone cannot tell a change.
    void SetChangeRanking(int ranking, int previous);
    void SetScore(int score);

    Bound<Image> _rankingImg{this, "_rankingImg"};
    Bound<Text> _rankingTxt{this, "_rankingTxt"};
    Bound<Image> _changeRankingImg{this, "_changeRankingImg"};
    Bound<Text> _changeRankingTxt{this, "_changeRankingTxt"};
    Bound<Image> _levelImg{this, "_levelImg"};
    Bound<Text> _levelTxt{this, "_levelTxt"};
    Bound<Text> _playerNameTxt{this, "_playerNameTxt"};
    Bound<Image> _rankingIconImg{this, "_rankingIconImg"};
    Bound<Text> _scoreTxt{this, "_scoreTxt"};
};

// A ranking's name and emblem, at the head of a page.
class RankingIconView final : public Component {
public:
    void Enter(eRankingTitle title, int tier);

private:
    Bound<Image> _titleImg{this, "_titleImg"};
    Bound<Image> _iconImg{this, "_iconImg"};
};

// One page of players.
class RankingScrollView final : public Component {
public:
    // The span only borrows the rows, so the caller's storage must outlive the call.
    void Enter(eRankingTitle title, std::span<const RankingUserData> users);

private:
    Bound<ScrollView> _scrollRect{this};
    Bound<Node> _content{this, "_content"};
    RowPool<RankingUserInfoView> _userList{"2D/Rows/RankingUserInfoView"};
};
