/*
 * Builds the ranking page by cloning one template row per player and filling it from that player's
 * record. The panel sorts pointers into the caller's player map, picks the template and the parent
 * column by game mode, and keeps the clones in a list. Init only appends to that list, so Exit has
 * to run before the panel is filled again, or the old rows would stay.
 */
#include "match/screens/ResultRankingPanel.h"

#include "data/Models.h"
#include "data/Util.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/screens/Pictures.h"

// One player's row. A template without the rank's picture and text shows no rank.
class BattleResultPlayerInfo final : public WidgetPart {
public:
    void Init(const PlayerInfo& mine, const PlayerInfo& player)
    {
        // The local player is recognised by address, not by id, so both references must point into
        // the same map. A copy of the own record would get the team background.
        _bgImg->SetSprite(Pictures::Named(&player == &mine                 ? "ranking_bg_my"
                                          : player.TeamIdx == mine.TeamIdx ? "ranking_bg_team"
                                                                           : "ranking_bg_other"));
        if (_rankingTxt && _rankingImg) {
            _rankingTxt->SetText(std::to_string(player.Ranking));
            _rankingImg->SetSprite(Pictures::Medal(player.Ranking));
        }
        _charTypeImg->SetSprite(Pictures::Hero(player.CurrCharacterInfo.CharacterID));
        _tierImg->SetSprite(Pictures::Tier(player.PlayerTier));
        _levelTxt->SetText(fmt::format("Lv.{}", player.CurrCharacterInfo.Level));
        _nameTxt->SetText(Util::GetStringLimit(player.PlayerName, Constants::ShownNameBytes));
        _killCntTxt->SetText(std::to_string(player.KillCnt));
        SetActive(true);
    }

private:
    Bound<Image> _bgImg{this};
    Bound<Text> _nameTxt{this, "_nameTxt"};
    Bound<Text> _levelTxt{this, "_levelTxt"};
    Bound<Text> _killCntTxt{this, "_killCntTxt"};
    Bound<Image> _charTypeImg{this, "_charTypeImg"};
    Bound<Image> _tierImg{this, "_tierImg"};
    MaybeBound<Image> _rankingImg{this, "_rankingImg"};
    MaybeBound<Text> _rankingTxt{this, "_rankingTxt"};
};

VELK_COMPONENT(BattleResultPlayerInfo);
VELK_COMPONENT(ResultRankingPanel);

void ResultRankingPanel::Init(int myPlayerID, const OrderedMap<int, PlayerInfo>& players)
{
    std::vector<const PlayerInfo*> ranked;
    for (const auto& [id, player] : players)
        ranked.push_back(&player);
    // Players with equal ranks keep the order of the map.
    std::ranges::stable_sort(ranked, {}, &PlayerInfo::Ranking);

    const bool isTotalWar = Models::Game().GameMode() == eGameMode::Team_5;
    for (const PlayerInfo* player : ranked) {
        // Rank 0 counts as unranked outside a total war: ranks 2, 0, 1 sort to 0, 1, 2 and give
        // two rows. A total war lists such a player too, at the top of the column.
        if (!isTotalWar && player->Ranking == 0)
            continue;
        Node& row = isTotalWar ? _playerInfo_vs5_Template->Clone(player->TeamIdx == 0 ? _team_0_rtm : _team_1_rtm)
                               : _playerInfoTemplate->Clone(_contetnRtm);
        row.Get<BattleResultPlayerInfo>().Init(players.At(myPlayerID), *player);
        _infoList.push_back(&row);
    }
    _vs5Panel->SetActive(isTotalWar);
    _defaultPanel->SetActive(!isTotalWar);
}

void ResultRankingPanel::Exit()
{
    // The list is emptied before the rows are destroyed, so a second Exit finds nothing to
    // destroy.
    for (Node* row : std::exchange(_infoList, {}))
        row->Destroy();
}
