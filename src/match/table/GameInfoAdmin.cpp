/*
 * Keeps two records of a match: _playerInfos holds everyone's figures until Exit, while _idList
 * holds only those still in play. Deaths come through SetRanking and departures through the
 * launcher's callback, and both end in _removeQue. OnFrame takes one id from that queue, strikes
 * it from _idList, lets CheckGameEnd judge what remains and then announces the new count. Enter
 * must run first, as it fills both records and learns which player is local.
 */
#include "match/table/GameInfoAdmin.h"

#include "data/DataModelManager.h"
#include "data/player/GameDataModel.h"
#include "match/session/NetworkRoomPlayer.h"

namespace Velk::Mobile {
namespace {

// Serves both ways of using boxes: InfoOf seeds a count for each code here, and
// SpawntypeToItemcode searches it. A kind that is missing here is not counted.
constexpr std::pair<eTileSpawnType, int> BoxItemCodes[]{
    {eTileSpawnType::Lv1GoldBox, Constants::Lv1_GOLDBOX_CODE},
    {eTileSpawnType::Lv2GoldBox, Constants::Lv2_GOLDBOX_CODE},
    {eTileSpawnType::Lv3GoldBox, Constants::Lv3_GOLDBOX_CODE},
    {eTileSpawnType::Lv1DiaBox, Constants::Lv1_DIABOX_CODE},
    {eTileSpawnType::Lv2DiaBox, Constants::Lv2_DIABOX_CODE},
    {eTileSpawnType::Lv3DiaBox, Constants::Lv3_DIABOX_CODE},
    {eTileSpawnType::NormalEquip, Constants::NORMALBOX_CODE},
    {eTileSpawnType::HighclassEquip, Constants::HIGHCLASS_BOX_CODE},
    {eTileSpawnType::CraftingBox, Constants::CRAFTING_BOX},
    {eTileSpawnType::HighclassWeapon, Constants::HIGHCLASS_WEAPONBOX_CODE},
    {eTileSpawnType::HighclassArmor, Constants::HIGHCLASS_ARMORBOX_CODE},
};

constexpr std::pair<eGameMode, int> TeamSizes[]{
    {eGameMode::BattleRoyal, 1}, {eGameMode::Team_2, 2}, {eGameMode::Team_3, 3}, {eGameMode::Team_5, 5}};

GameDataModel& Game() { return DataModelManager::Require<GameDataModel>(); }

PlayerInfo InfoOf(const NetworkRoomPlayer& seat)
{
    PlayerInfo info{.PlayerName = seat.PlayerName, .PlayerTier = seat.PlayerTier, .TeamIdx = seat.TeamIdx()};
    // Character data that cannot be read leaves the default in place, and the player still gets a
    // place in the table.
    if (const Result<CharacterInfoData> hero = CharacterInfoData::FromJson(seat.CharacterInfoJson()))
        info.CurrCharacterInfo = *hero;
    for (const auto& [type, itemCode] : BoxItemCodes)
        info.GetBoxCnts.Add(itemCode, 0);
    return info;
}

} // namespace

VELK_COMPONENT(GameInfoAdmin);

void GameInfoAdmin::Enter()
{
    const Online::SessionRunner& runner = *NimbraLauncher::Runner();
    _localPlayerID = runner.LocalPlayer();
    // A leaver is only queued here, so that the list changes in OnFrame alone. The local player's
    // own departure is not treated as an elimination.
    NimbraLauncher::Instance()->OnPlayerLeftCallback.Add(this, [this](Online::SessionRunner&, Online::PlayerId leaver) {
        if (leaver != _localPlayerID)
            _removeQue.push(leaver);
    });
    // The id joins the list only if the table took it, so that a second seat with the same id
    // cannot count as another player in play.
    for (const NetworkRoomPlayer* seat : runner.FindAll<NetworkRoomPlayer>())
        if (_playerInfos.Add(seat->PlayerID, InfoOf(*seat)))
            _idList.push_back(seat->PlayerID);
}

void GameInfoAdmin::Exit()
{
    NimbraLauncher::Instance()->OnPlayerLeftCallback.Remove(this);
    _playerInfos.Clear();
    _idList.clear();
    _removeQue = {};
}

void GameInfoAdmin::SetRanking(int victimID, int attackerID)
{
    PlayerInfo* victim = GetPlayerInfo(victimID);
    // Rank 0 means not yet ranked. A repeated report of the same death changes neither the rank
    // nor the attacker.
    if (!victim || victim->Ranking != 0)
        return;
    // The victim is still in the list at this point, so its size is the rank: with ten in play,
    // the next to fall is tenth.
    victim->Ranking = static_cast<int>(_idList.size());
    victim->AttackerPlayerID = attackerID;
    _removeQue.push(victimID);
}

void GameInfoAdmin::AddKill(int id)
{
    if (PlayerInfo* info = GetPlayerInfo(id))
        ++info->KillCnt;
}

void GameInfoAdmin::UsePotion(int id)
{
    if (PlayerInfo* info = GetPlayerInfo(id))
        ++info->UsePotionCount;
}

void GameInfoAdmin::AddBoxCount(int id, eTileSpawnType type)
{
    const int itemCode = SpawntypeToItemcode(type);
    if (PlayerInfo* info = GetPlayerInfo(id); info && itemCode != -1)
        Message::Send(SetBoxTextMsg{.ItemCode = itemCode, .Cnt = ++info->GetBoxCnts[itemCode]});
}

int GameInfoAdmin::SpawntypeToItemcode(eTileSpawnType type)
{
    for (const auto& [boxType, itemCode] : BoxItemCodes)
        if (boxType == type)
            return itemCode;
    return -1;
}

void GameInfoAdmin::OnFrame()
{
    if (_removeQue.empty())
        return;
    const int id = _removeQue.front();
    _removeQue.pop();
    // Someone who dies and then leaves is queued twice. The second time there is nothing to erase,
    // and neither the result nor the count is touched again.
    if (std::erase(_idList, id) == 0)
        return;
    CheckGameEnd(id);
    Message::Send(SetActivePlayerCountMsg{.ActivePlayerCount = static_cast<int>(_idList.size())});
}

// One's own death is a loss, however the team fares afterwards.
void GameInfoAdmin::CheckGameEnd(int removedID)
{
    // The first result stands; later eliminations cannot turn a loss into a win or the reverse.
    if (Game().CurrentGameResult() != eGameResult::None || !NimbraLauncher::Runner())
        return;
    if (removedID == _localPlayerID)
        return Decide(eGameResult::Lose);
    for (const auto& [mode, teamSize] : TeamSizes)
        if (mode == Game().GameMode())
            CheckRemainPlayers(teamSize);
}

void GameInfoAdmin::CheckRemainPlayers(int teamSize)
{
    const auto isOnOurTeam = [this](int id) { return _playerInfos.At(id).TeamIdx == Game().TeamIdx; };
    // Being few enough is not sufficient, since the survivors may be rivals. In Team_3, three
    // survivors win only if all are on our team, and two of ours with one rival play on.
    if (std::ssize(_idList) > teamSize || !std::ranges::all_of(_idList, isOnOurTeam))
        return;
    // Only those still in the list share first place; a team-mate who fell earlier keeps the rank
    // given by SetRanking.
    for (const int id : _idList)
        _playerInfos.At(id).Ranking = 1;
    Decide(eGameResult::Win);
}

void GameInfoAdmin::Decide(eGameResult result) const
{
    Game().SetGameResult(result);
    Message::Send(GameEndMsg{.GameResult = result, .PlayerID = _localPlayerID});
}

} // namespace Velk::Mobile
