/*
 * Draws the pieces that the ranking screens share: a player's row, the title with its emblem, and
 * the scrolling list of rows. RankingUserInfoView::Enter serves both the list's rows and the
 * player's own entry, so it has to cope with someone who is unranked.
 */
#include "progression/ranking/RankingViews.h"

#include "core/Config.h"
#include "core/atlas/AtlasManager.h"
#include "data/Util.h"
#include "engine/scene/Theme.h"

VELK_COMPONENT(RankingUserInfoView);
VELK_COMPONENT(RankingIconView);
VELK_COMPONENT(RankingScrollView);

namespace {

SpritePtr UiSprite(std::string_view name) { return AtlasManager::GetSprite(eAtlasID::UIs, name); }

} // namespace

SpritePtr RankingBandSprite(eRankingTitle title, int band)
{
    // Slayer and band 2 give "icon_slayer_2". RankingPopup::IsEquipRankingIcon takes such names
    // apart again, so the title must stay the second part.
    return UiSprite(Format("icon_{0}_{1}", ToLower(EnumName(title)), band));
}

void RankingUserInfoView::Enter(eRankingTitle title, const RankingUserData& user)
{
    SetPlayerName(user.PlayerName);
    SetPlayerLevel(user.PlayerLevel);
    SetRanking(title, user.Ranking);
    SetChangeRanking(user.Ranking, user.PrevRanking);
    SetScore(user.Score);
}

void RankingUserInfoView::SetPlayerName(const std::string& name)
{
    _playerNameTxt->SetText(Util::GetStringLimit(name, Constants::MAX_STRING_BYTE));
}

void RankingUserInfoView::SetScore(int score) { _scoreTxt->SetText(ToText(score)); }

void RankingUserInfoView::SetPlayerLevel(int level)
{
    // Tier sprites count from 0, so level 1 uses tier_icon_0. Subtracting in 64 bits keeps even
    // the lowest int from overflowing.
    _levelImg->SetSprite(UiSprite(Format("tier_icon_{0}", std::int64_t{level} - 1)));
    _levelTxt->SetText(Format("Lv {0}", level));
}

void RankingUserInfoView::SetRanking(eRankingTitle title, int ranking)
{
    const int band = Util::RankingToNumber(ranking);
    // A band of 0 or less means unlisted: no emblem, and a dash for the rank. Ranks 1 to 3 get a
    // medal as well.
    const bool isListed = band > 0, hasMedal = isListed && ranking <= 3;
    _rankingImg->SetSprite(hasMedal ? UiSprite(Format("img_ranking_{0}", ranking)) : nullptr);
    _rankingIconImg->SetSprite(isListed ? RankingBandSprite(title, band) : nullptr);
    _rankingTxt->SetText(isListed ? ToText(ranking) : "-");
}

void RankingUserInfoView::SetChangeRanking(int ranking, int previous)
{
    // A smaller rank is better: from 7 to 3 is a rise, shown as 4 with the up arrow. A previous
    // rank of 0 means there is nothing to compare with, so a dash is shown.
    const bool hasMoved = previous > 0 && previous != ranking, hasRisen = ranking < previous;
    _changeRankingImg->SetActive(hasMoved);
    _changeRankingImg->SetSprite(UiSprite(hasRisen ? "ranking_arrow_up" : "ranking_arrow_down"));
    _changeRankingTxt->SetText(hasMoved ? ToText(std::abs(ranking - previous)) : "-");
    _changeRankingTxt->SetColor(hasMoved ? Theme::GetColor(hasRisen ? "risen" : "fallen") : Colors::White);
}

void RankingIconView::Enter(eRankingTitle title, int tier)
{
    // Title art exists here in two variants, so every language but Korean gets the English one.
    const bool isKorean = Config::Get().CurrLanguage == eLanguage::Korean;
    _titleImg->SetSprite(UiSprite(Format(isKorean ? "title_{0}_kr" : "title_{0}_en", title)));
    _iconImg->SetSprite(RankingBandSprite(title, tier));
}

void RankingScrollView::Enter(eRankingTitle title, std::span<const RankingUserData> users)
{
    // Hiding the old rows first lets Take use them again for the new page.
    _userList.HideAll();
    for (const RankingUserData& user : users)
        _userList.Take(*_content).Enter(title, user);
    // A new page starts at the top, wherever the last one was scrolled to.
    _scrollRect->SetPosition(0);
}
