/*
 * Draws the character panel from messages and turns its taps into messages, without changing a
 * hero itself. A full fill rebuilds the cards and shows the current hero's profile, experience and
 * stats. While the player places points, two smaller messages update one stat row and then the
 * free point count, along with the buttons that depend on them. The enabled state of the plus and
 * minus buttons is what keeps the controller's pending points in range.
 */
#include "base/Strings.h"
#include "core/atlas/AtlasManager.h"
#include "core/elements/AUI.h"
#include "core/registries/PopupManager.h"
#include "core/widgets/RowPool.h"
#include "data/Util.h"
#include "data/characters/CharacterDataModel.h"
#include "data/characters/HeroOrder.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "lobby/Messages.h"
#include "roster/characters/Messages.h"
#include "roster/characters/MyCharacterItem.h"
#include "roster/characters/StatusInfo.h"
#include "roster/skills/Messages.h"
#include "roster/skills/SkillSlotBtn.h"

// The character panel: the current hero with its level, skills and stats, above the cards of all owned heroes.
class LobbyCharacterUI final : public AUI {
    // Kept apart from AddMessage because the controller sends the first fill before it enters this
    // UI.
    void AddInitializeMessage() override { Listen(&LobbyCharacterUI::OnInitLobbyCharacterUI); }

    void AddMessage() override
    {
        Listen(&LobbyCharacterUI::OnSetBonusStatus, &LobbyCharacterUI::OnSetStatus,
               &LobbyCharacterUI::OnChangeSkillComplete);
    }

    void OnLoadComplete() override
    {
        _statInitBtn->Clicked.Add(this, [this] {
            _statDecideBtn->SetActive(false);
            Message::Send(ClickBtnStatInitMsg{});
        });
        // The button goes at once, before any answer, so one set of points is confirmed by one
        // tap. It returns with the next change that leaves points pending.
        _statDecideBtn->Clicked.Add(this, [this] {
            _statDecideBtn->SetActive(false);
            Message::Send(ClickBtnStatDecideMsg{});
        });
        _skinBtn->Clicked.Add(this, [] { PopupManager::EnterPopup<class CharacterSkinPopup>(); });
        _addCharacterBtn->Clicked.Add(this, [] { Message::Send(OpenLobbyPanelMsg::StoreTab(eStoreType::Character)); });
        _doubletabSkillBtn->Init(
            [](int) { Message::Send(ClickBtnOpenSelectSkillPopupMsg{.SkillType = eNetworkButtonID::DoubleTab}); });
        _swipeSkillBtn->Init(
            [](int) { Message::Send(ClickBtnOpenSelectSkillPopupMsg{.SkillType = eNetworkButtonID::Swipe}); });

        // Rows are found in the tree and keyed by the stat each is configured with, so their order
        // in the layout doesn't matter. If two rows had the same stat, emplace would keep the
        // first, and the second would get no updates.
        for (StatusInfo* row : GetNode().FindAllInTree<StatusInfo>()) {
            const eCharacterStatusID stat = row->StatID();
            row->Load([stat] { Message::Send(ClickBtnStatusModifyMsg{.StatusID = stat, .IsSum = true}); },
                      [stat] { Message::Send(ClickBtnStatusModifyMsg{.StatusID = stat, .IsSum = false}); });
            _statInfos.emplace(stat, row);
        }
    }

    void OnEnter() override { _bonusCountTitleTxt->SetText(Util::GetLocalizingText("bonus_stat")); }
    void OnExit() override { _slotList.HideAll(); }

    // Rebuilds the card list from nothing, then shows the details of the hero whose GUID matches.
    // If none matches, the details stay as they were and the list isn't scrolled.
    void OnInitLobbyCharacterUI(const InitLobbyCharacterUIMsg& msg)
    {
        _slotList.HideAll();
        MyCharacterItem* currentCard = nullptr;
        for (const CharacterInfoPtr& hero : NewestFirst(msg.Characters)) {
            const bool isCurrent = hero->GUID == msg.CurrentCharacterGUID;
            MyCharacterItem& card = AddCard(hero, isCurrent);
            if (isCurrent) {
                currentCard = &card;
                ShowProfile(*hero);
                ShowExp(*hero, msg.PrevExp, msg.MaxExp);
                ShowStats(*hero);
            }
        }
        // AddCard moves each card to the end of its parent, so this cell has to be moved after the
        // loop to stay behind the last card.
        _addCharacterBtn->GetNode().Parent()->MoveToLastSibling(); // the button's cell
        // A short screen shows few cards; the current hero's must be among them.
        if (currentCard)
            _characterListScroll->ScrollIntoView(currentCard->GetWidget());
    }

    MyCharacterItem& AddCard(const CharacterInfoPtr& hero, bool isCurrent)
    {
        // A pooled card may come with an earlier hero, action and place. Load replaces the action
        // and hides the card, the move gives it its place in this fill, and Enter sets the hero
        // and shows it again.
        MyCharacterItem& card = _slotList.Take(*_myCharacterListTr);
        card.Load([](const std::string& guid) { Message::Send(ClickBtnCharacterSlotMsg{.GUID = guid}); });
        card.GetNode().MoveToLastSibling();
        card.Enter(hero, isCurrent);
        card.SetActiveRedDot(hero->BonusStatusPoint > 0 || CharacterDataModel::IsAwakening(*hero));
        return card;
    }

    // The enum name is used as it is for the texture, but in lower case as the text key. An
    // AwakeningCount of 2 picks the sprite "profile_frame_2".
    void ShowProfile(const CharacterInfoData& hero)
    {
        const std::string_view name = EnumName(hero.CharacterID);
        _profileFrameImg->SetSprite(
            AtlasManager::GetSprite(eAtlasID::UIs, Format("profile_frame_{0}", hero.AwakeningCount)));
        _characterImg->SetTexture(AtlasManager::GetTexture(Format("{0}RT", name)));
        _characterInfoTxt->SetText(Format("{0} Lv{1}", Util::GetLocalizingText(ToLower(name)), hero.Level));
        _doubletabSkillBtn->Enter(eNetworkButtonID::DoubleTab, hero.DoubletabSkillCode);
        _swipeSkillBtn->Enter(eNetworkButtonID::Swipe, hero.SwipeSkillCode);
    }

    // Experience is a running total, so the bar shows the part within the level. With prevExp 100,
    // maxExp 250 and Exp 160 it reads "60 / 150" and stands at 0.4. At the top level both numbers
    // are the total.
    void ShowExp(const CharacterInfoData& hero, int prevExp, int maxExp)
    {
        const bool isCapped = CharacterDataModel::IsMaxLevel(hero);
        const int gained = isCapped ? hero.Exp : hero.Exp - prevExp;
        const int needed = isCapped ? hero.Exp : maxExp - prevExp;
        _characterExpTxt->SetText(Format("{0} / {1}", gained, needed));
        // The full bar is set directly, since dividing the total by itself would fail at 0.
        _characterSld->SetValue(isCapped ? 1 : static_cast<float>(gained) / static_cast<float>(needed));
    }

    void ShowStats(const CharacterInfoData& hero)
    {
        ShowBonusCount(hero.BonusStatusPoint);
        for (const auto& [stat, row] : _statInfos)
            row->Enter(hero, hero.BonusStatusPoint > 0);
        // Only stored points count here; pending ones don't make a reset possible.
        _statInitBtn->SetInteractable(
            std::ranges::any_of(hero.Status, [](const auto& stat) { return stat.second.AddStatusPoint > 0; }));
        // A fill always follows the dropping of pending points, so there is nothing to confirm.
        _statDecideBtn->SetActive(false);
    }

    void ShowBonusCount(int count)
    {
        _bonusCountTxt->SetText(std::to_string(count));
        _currentCharacterBonusStat->SetActive(count > 0);
    }

    // Minus is enabled only while this stat has pending points, so stored points can't be taken
    // back one by one.
    void OnSetStatus(const SetStatusMsg& msg)
    {
        StatusInfo& row = *_statInfos.at(msg.StatusID);
        row.SetStatText(msg.Value, msg.IsModify);
        row.SetActiveSubBtn(msg.IsModify);
    }

    // With 3 free points all placed, the count is 0 and IsInit false: confirm is shown and every
    // plus is disabled. Taking one back makes the count 1 and enables them again. Once all are
    // back, IsInit hides confirm and turns every minus off.
    void OnSetBonusStatus(const SetBonusStatusMsg& msg)
    {
        ShowBonusCount(msg.BonusStatCount);
        _statDecideBtn->SetActive(!msg.IsInit);
        for (const auto& [stat, row] : _statInfos) {
            row->SetActiveSumBtn(msg.IsInit || msg.BonusStatCount != 0);
            if (msg.IsInit)
                row->SetActiveSubBtn(false);
        }
    }

    // Refreshes just the slot that changed, without rebuilding the cards. Other button IDs are
    // ignored.
    void OnChangeSkillComplete(const ChangeSkillCompleteMsg& msg)
    {
        if (msg.ButtonID == eNetworkButtonID::Swipe)
            _swipeSkillBtn->Enter(msg.ButtonID, msg.SkillCode);
        else if (msg.ButtonID == eNetworkButtonID::DoubleTab)
            _doubletabSkillBtn->Enter(msg.ButtonID, msg.SkillCode);
    }

    Bound<Image> _profileFrameImg{this, "_profileFrameImg"};
    Bound<RawImage> _characterImg{this, "_characterImg"};
    Bound<Text> _characterInfoTxt{this, "_characterInfoTxt"};
    Bound<Text> _characterExpTxt{this, "_characterExpTxt"};
    Bound<Text> _bonusCountTitleTxt{this, "_bonusCountTitleTxt"};
    Bound<Text> _bonusCountTxt{this, "_bonusCountTxt"};
    Bound<Slider> _characterSld{this, "_characterSld"};
    Bound<Button> _statInitBtn{this, "_statInitBtn"};
    Bound<Button> _statDecideBtn{this, "_statDecideBtn"};
    Bound<Button> _skinBtn{this, "_skinBtn"};
    Bound<Button> _addCharacterBtn{this, "_addCharacterBtn"};
    Bound<SkillSlotBtn> _doubletabSkillBtn{this, "_doubletabSkillBtn"};
    Bound<SkillSlotBtn> _swipeSkillBtn{this, "_swipeSkillBtn"};
    Bound<Node> _myCharacterListTr{this, "_myCharacterListTr"};
    Bound<ScrollView> _characterListScroll{this, "_characterListScroll"};
    Bound<RedDot> _currentCharacterBonusStat{this, "_currentCharacterBonusStat"};
    RowPool<MyCharacterItem> _slotList{MyCharacterItem::Path};
    // Filled once on load; the rows themselves belong to the panel's tree.
    std::map<eCharacterStatusID, StatusInfo*> _statInfos;
};

VELK_COMPONENT(LobbyCharacterUI);
