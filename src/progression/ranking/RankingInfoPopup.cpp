/*
 * Lists what each ranking pays, with a panel per ranking and a row per band of ranks. The popup
 * loads its panels once, when each reads its bands from the backend's ranking data and fills its
 * rows. Later openings refresh just the panel titles, so a change to the bands after loading is
 * not picked up.
 */
#include "backend/BackendManager.h"
#include "core/atlas/AtlasManager.h"
#include "core/elements/APopup.h"
#include "data/Util.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "progression/ranking/RankingViews.h"

// One band's row: who is in it and what they get.
class RankRewardInfo final : public Component {
public:
    void Enter(eRankingTitle title, int index, const RankingRewardData& band)
    {
        SetRankinfTxt(RanksText(index, band));
        SetRewardIconImg(GetRewardIconName(band.RewardCode));
        SetRewardCountTxt(band.RewardCount);
        // Bands are numbered from 1 in the sprite names but from 0 here: index 0 shows the emblem
        // of band 1.
        SetRankingIcon(RankingBandSprite(title, index + 1));
    }

private:
    void SetRankinfTxt(const std::string& ranks) { _rankingTxt->SetText(ranks); }
    void SetRewardIconImg(SpritePtr sprite) { _rewardIconImg->SetSprite(std::move(sprite)); }
    void SetRewardCountTxt(int count) { _rewardCntTxt->SetText(Format("{0:N0}", count)); }
    void SetRankingIcon(SpritePtr sprite) { _rankingIconImg->SetSprite(std::move(sprite)); }

    // The first three bands are single ranks, each with an ending of its own.
    static std::string RanksText(int index, const RankingRewardData& band)
    {
        // Index 0 joins its start rank to the text rank_1. Index 3, for a band from 4 to 10, would
        // give 4~10 followed by rank_4, which the three range bands share. From index 6 on the
        // text is empty.
        if (index < 3)
            return Format("{0}{1}", band.StartRanking, Util::GetLocalizingText(Format("rank_{0}", index + 1)));
        return index < 6 ? Format("{0}~{1}{2}", band.StartRanking, band.EndRanking, Util::GetLocalizingText("rank_4"))
                         : "";
    }

    static SpritePtr GetRewardIconName(int rewardCode)
    {
        // The reward code is first resolved to the code of what it pays, and that picks the
        // sprite. Anything but these four gets a null sprite.
        switch (BackendManager::Instance()->RewardAdmin().GetRewardCodeData(rewardCode).ReferenceCode) {
        case Constants::GoldCode: return AtlasManager::GetSprite(eAtlasID::UIs, "icon_gold");
        case Constants::DiamondCode: return AtlasManager::GetSprite(eAtlasID::UIs, "icon_dia");
        case Constants::STONE_CODE: return AtlasManager::GetSprite(eAtlasID::Items, "item_icon_reinforcestone");
        case Constants::ABRASIVE: return AtlasManager::GetSprite(eAtlasID::Items, "item_icon_abrasive");
        default: return nullptr;
        }
    }

    Bound<Text> _rankingTxt{this, "_rankingTxt"};
    Bound<Image> _rewardIconImg{this, "_rewardIconImg"};
    Bound<Text> _rewardCntTxt{this, "_rewardCntTxt"};
    Bound<Image> _rankingIconImg{this, "_rankingIconImg"};
};
VELK_COMPONENT(RankRewardInfo);

// The bands of one ranking.
class RankingRewardPanel final : public Component {
public:
    void Load()
    {
        const auto& bands = BackendManager::Instance()->RankingAdmin().RewardDatas().at(_rankingTitle);
        // Rows are matched to bands by position, so the panel needs at least as many rows in the
        // scene as the ranking has bands. Rows beyond the last band are left untouched.
        for (int index = 0; index < std::ssize(bands); ++index)
            _rows[index]->Enter(_rankingTitle, index, bands[index]);
        _titleIcon->SetSprite(RankingBandSprite(_rankingTitle, 1));
    }

    void Enter()
    {
        // Text keys by the value of eRankingTitle, so their order must follow the enum. A title
        // added there without a key here makes at() throw.
        constexpr std::array Keys{"slayer", "immortal", "Ruler"};
        _titleTxt->SetText(Util::GetLocalizingText(Keys.at(ToInt(_rankingTitle))));
    }

private:
    // Tells the panels apart: Load and Enter both depend on this value, so it must be read before
    // either runs.
    void Configure(Fields& fields) override { _rankingTitle = fields.Require<eRankingTitle>("rankingTitle"); }

    eRankingTitle _rankingTitle = eRankingTitle::Slayer;
    Bound<Image> _titleIcon{this, "_titleIcon"};
    Bound<Text> _titleTxt{this, "_titleTxt"};
    BoundList<RankRewardInfo> _rows{this};
};
VELK_COMPONENT(RankingRewardPanel);

// What each ranking pays at the end of the week.
class RankingInfoPopup final : public APopup {
    void OnLoadComplete() override
    {
        // Both buttons do nothing but close the popup.
        for (Button* button : {_closeBtn.Get(), _enterBtn.Get()})
            button->Clicked.Add(this, PopupManager::ExitPopup<RankingInfoPopup>);
        std::ranges::for_each(_rewardPanelList, &RankingRewardPanel::Load);
    }

    void OnEnter() override { std::ranges::for_each(_rewardPanelList, &RankingRewardPanel::Enter); }

    Bound<Button> _closeBtn{this, "_closeBtn"};
    Bound<Button> _enterBtn{this, "_enterBtn"};
    BoundList<RankingRewardPanel> _rewardPanelList{this};
};
VELK_COMPONENT(RankingInfoPopup);
