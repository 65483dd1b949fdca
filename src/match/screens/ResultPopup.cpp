/*
 * Fills and drives the popup that closes a match. Loading collects the equipment slots in the
 * popup's tree into a map by slot type; the init message then writes the outcome, the killer's
 * hero and gear and the rewards, and hands the player list to the ranking panel. Entering picks
 * the title picture for the current language and opens on the reward page, and one button flips
 * between the two pages. The slot map must be filled before an init message with a killer arrives,
 * because the gear is looked up in it. Exit releases the slots and the ranking rows.
 */
#include "backend/analytics/AnalyticsManager.h"
#include "core/Config.h"
#include "core/elements/APopup.h"
#include "data/Util.h"
#include "engine/scene/Fields.h"
#include "match/screens/InGameRewardItemPanel.h"
#include "match/screens/Pictures.h"
#include "match/screens/ResultRankingPanel.h"
#include "roster/cells/EquipmentSlot.h"
#include "roster/cells/ItemSlot.h"

// Ends a match between players. The first page shows the outcome, the killer and the rewards, the second the ranking.
class ResultPopup final : public APopup {
    void Configure(Fields& fields) override
    {
        APopup::Configure(fields);
        _battleResultKrSpr = fields.Require<SpritePtr>("koreanTitle");
        _battleResultEnSpr = fields.Require<SpritePtr>("englishTitle");
    }

    void OnLoadComplete() override
    {
        _goToLobbyBotBtn->Clicked.Add(this, [] { Message::Send(ClickBtnGoToLobbyMsg{}); });
        // The reward page's active flag is the record of which page is open: while it is active a
        // click asks for the ranking, otherwise for the rewards.
        _showResultBtn->Clicked.Add(this, [this] { ShowRanking(_rewardGo->IsActive()); });
        // Hidden nodes are searched too, since the killer's area may be inactive. Of two slots
        // with the same type, only the last one found stays in the map.
        for (EquipmentSlot* slot : GetNode().FindAllInTree<EquipmentSlot>(eSearch::IncludeHidden))
            _equipmentSlots[slot->SlotType] = &slot->GetNode().Get<ItemSlot>();
    }

    void AddInitializeMessage() override { Listen(&ResultPopup::OnInitResultPopup); }

    void OnEnter() override
    {
        const bool isKorean = Config::Get().CurrLanguage == eLanguage::Korean;
        _battleResultImg->SetSprite(isKorean ? _battleResultKrSpr : _battleResultEnSpr);
        ShowRanking(false);
        _rewardItemPanel->Enter();
        AnalyticsManager::LogEvent(eEventID::enter_scene_8_ingame_complete);
    }

    void OnExit() override
    {
        for (const auto& [type, slot] : _equipmentSlots)
            slot->Release();
        _rankingPanel->Exit();
    }

    void OnInitResultPopup(const InitResultPopupMsg& msg)
    {
        // The local player has to be in the list; the rank and the killer's id are both read from
        // this entry.
        const PlayerInfo& mine = msg.PlayerInfos.At(msg.PlayerID);
        _winGo->SetActive(msg.GameResult == eGameResult::Win);
        _loseGo->SetActive(msg.GameResult != eGameResult::Win);
        // A rank of 7 takes the shared fourth picture, while the text below still reads 7.
        _rankingImg->SetSprite(Pictures::Medal(mine.Ranking));
        _rankingTxt->SetText(std::to_string(mine.Ranking));

        // Any result but a win shows the losing side, yet only Lose can show a killer. The id is
        // checked against the list first, as it may name nobody there; the whole middle area is
        // then hidden.
        const bool hasKiller = msg.GameResult == eGameResult::Lose && msg.PlayerInfos.Contains(mine.AttackerPlayerID);
        _rewardMiddle->SetActive(hasKiller);
        if (hasKiller)
            ShowKiller(msg.PlayerInfos.At(mine.AttackerPlayerID));

        for (const auto& [code, count] : msg.AddBoxCountDic)
            _rewardItemPanel->AddBox(code, count, false);
        _rewardItemPanel->AddETC(msg.Trophy, msg.Exp, msg.Gold, msg.Dia, false);
        _rankingPanel->Init(msg.PlayerID, msg.PlayerInfos);
    }

    void ShowKiller(const PlayerInfo& killer)
    {
        const CharacterInfoData& hero = killer.CurrCharacterInfo;
        _attackerImg->SetSprite(Pictures::Hero(hero.CharacterID));
        _attackerTierImg->SetSprite(Pictures::Tier(killer.PlayerTier));
        _attackerCharacterTxt->SetText(EnumName(hero.CharacterID));
        _attackerCharacterLevelTxt->SetText(fmt::format("Lv {}", hero.Level));
        _attackerNameTxt->SetText(killer.PlayerName);

        ShowPiece(eCharSlotType::Head, hero.HelemetData);
        ShowPiece(eCharSlotType::Body, hero.BodyData);
        ShowPiece(eCharSlotType::Weapon, hero.WeaponData);
        ShowPiece(eCharSlotType::Glove, hero.GlovesData);
        ShowPiece(eCharSlotType::Shose, hero.ShoesData);
    }

    // A killer whose record could not be read wears nothing.
    void ShowPiece(eCharSlotType type, const EquipItemPtr& piece)
    {
        // The lookup throws if the popup has no slot of this type, so the tree needs one for each
        // type that ShowKiller passes. Init runs before the piece is checked, so a slot without a
        // piece is set up as well.
        ItemSlot& slot = *_equipmentSlots.at(type);
        slot.Init();
        if (piece)
            slot.EnterEquip(piece, false, nullptr);
    }

    void ShowRanking(bool isShown)
    {
        _rewardGo->SetActive(!isShown);
        _rankingPanel->SetActive(isShown);
        // The text names the page that the button leads to, not the one in view: with the ranking
        // open it shows the "reward" entry.
        _pageTxt->SetText(Util::GetLocalizingText(isShown ? "reward" : "ranking"));
    }

    Bound<Node> _winGo{this, "_winGo"};
    Bound<Node> _loseGo{this, "_loseGo"};
    Bound<Image> _rankingImg{this, "_rankingImg"};
    Bound<Text> _rankingTxt{this, "_rankingTxt"};
    Bound<Node> _rewardGo{this, "_rewardGo"};
    Bound<Image> _attackerImg{this, "_attackerImg"};
    Bound<Node> _rewardMiddle{this, "_rewardMiddle"};
    Bound<Text> _attackerCharacterTxt{this, "_attackerCharacterTxt"};
    Bound<Text> _attackerCharacterLevelTxt{this, "_attackerCharacterLevelTxt"};
    Bound<Text> _attackerNameTxt{this, "_attackerNameTxt"};
    Bound<Image> _attackerTierImg{this, "_attackerTierImg"};
    Bound<InGameRewardItemPanel> _rewardItemPanel{this};
    Bound<ResultRankingPanel> _rankingPanel{this, "_rankingPanel"};
    Bound<Button> _goToLobbyBotBtn{this, "_goToLobbyBotBtn"};
    Bound<Button> _showResultBtn{this, "_showResultBtn"};
    Bound<Text> _pageTxt{this, "_pageTxt"};
    Bound<Image> _battleResultImg{this, "_battleResultImg"};
    SpritePtr _battleResultKrSpr;
    SpritePtr _battleResultEnSpr;
    std::map<eCharSlotType, ItemSlot*> _equipmentSlots;
};

VELK_COMPONENT(ResultPopup);
