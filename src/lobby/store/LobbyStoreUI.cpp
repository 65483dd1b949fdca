/*
 * Shows the store's tabs, the selected hero, and the countdowns and red dots of the timed offers.
 * On load LobbyStoreUI gathers pages, timers, badges and stat rows from the tree into maps, which
 * the other methods look up by enum. InitStoreUIMsg sets the current tab and must come before
 * OnEnter, which opens that tab's page. After that the toggles drive ChangeStoreTab, and
 * UpdateRewardTimeMsg refreshes timers and badges together.
 */
#include "base/Strings.h"
#include "core/Config.h"
#include "core/atlas/AtlasManager.h"
#include "core/badges/RedDot.h"
#include "core/elements/AUI.h"
#include "data/DataModelManager.h"
#include "data/Util.h"
#include "data/characters/CharacterDataModel.h"
#include "engine/ui/Toggle.h"
#include "lobby/store/Products.h"
#include "lobby/store/StoreCharacterStatusInfo.h"
#include "lobby/store/StoreView.h"

// Takes the place of a price on a product that is paid for by watching an advertisement.
class TimerText final : public Component {
public:
    eRewardTimeID RewardTimeID() const { return _timeID; }

    void SetTimeTxt(double seconds)
    {
        const bool isDue = seconds <= 0;
        _mainTxt->SetText(isDue ? Util::GetLocalizingText("get_reward") : Products::MinutesAndSeconds(seconds));
        // The sprite is looked up just when the state turns, not on each update. The optional
        // starts empty and an empty one differs from both true and false, so the first call sets
        // the background either way.
        if (std::exchange(_wasDue, isDue) != isDue)
            _labelImg->SetSprite(Products::LabelBackground(isDue));
    }

private:
    void Configure(Fields& fields) override { fields.Read("timeID", _timeID); }

    eRewardTimeID _timeID = eRewardTimeID::StoreGoldRewardAd;
    Bound<Text> _mainTxt{this, "_mainTxt"};
    Bound<Image> _labelImg{this, "_labelImg"};
    // Empty until the first SetTimeTxt, which tells "not drawn yet" apart from "not due".
    std::optional<bool> _wasDue;
};

// The store's five tabs. It only shows and forwards; LobbyStoreController does the buying.
class LobbyStoreUI final : public AUI {
    void AddInitializeMessage() override { Listen(&LobbyStoreUI::OnInitStoreUI, &LobbyStoreUI::OnUpdateRewardTime); }

    void OnLoadComplete() override
    {
        // Hidden nodes are searched too, since the pages of closed tabs may be inactive at load.
        // The maps hold bare pointers to components of the tree and do not own them.
        for (StoreView* page : GetNode().FindAllInTree<StoreView>(eSearch::IncludeHidden))
            _storeListTr.emplace(page->StoreType(), page);
        for (TimerText* timer : GetNode().FindAllInTree<TimerText>(eSearch::IncludeHidden))
            _timerTxts.emplace(timer->RewardTimeID(), timer);
        for (RedDot* badge : GetNode().FindAllInTree<RedDot>(eSearch::IncludeHidden))
            _redDots.emplace(badge->Type(), badge);
        for (StoreCharacterStatusInfo* row : GetNode().FindAllInTree<StoreCharacterStatusInfo>(eSearch::IncludeHidden))
            _charTabStatList.emplace(row->StatID(), row);

        _battlePass01Btn->Clicked.Add(
            this, [] { Message::Send(ClickBtnBattlepassMsg{.BattlepassKind = eBattlepassKind::Premium}); });
        _battlePass02Btn->Clicked.Add(
            this, [] { Message::Send(ClickBtnBattlepassMsg{.BattlepassKind = eBattlepassKind::Awakening}); });
        // Runs after the pages are gathered, so a tab without a page gets no handler and
        // ChangeStoreTab finds its page in the map.
        for (const auto& [tab, page] : _storeListTr) {
            ToggleOf(tab).Changed.Add(this, [this, tab](bool isOn) {
                // A switch of tabs can report twice, once for the toggle going off and once for
                // the one going on; just the latter changes the page.
                if (isOn)
                    ChangeStoreTab(tab);
            });
        }
    }

    void OnUnload() override
    {
        for (const auto& [tab, page] : _storeListTr)
            page->Release();
    }

    void OnEnter() override
    {
        ToggleOf(_curStoreTab).SetOn(true);
        const bool isKorean = Config::Get().CurrLanguage == eLanguage::Korean;
        _eventImg->SetSprite(
            AtlasManager::GetSprite(eAtlasID::UIs, isKorean ? "event_shop_01_kr" : "event_shop_01_en"));
        // Enters the page directly, without relying on the toggle above to report a change.
        _storeListTr.at(_curStoreTab)->Enter();
    }

    void OnExit() override { _storeListTr.at(_curStoreTab)->Exit(); }

    void OnInitStoreUI(const InitStoreUIMsg& msg)
    {
        // The tab is taken over on each message, while the pages below are set up once. Without
        // the _isInit guard a second visit to the store would initialise them again.
        _curStoreTab = msg.TabType;
        if (std::exchange(_isInit, true))
            return;
        for (const auto& [tab, page] : _storeListTr) {
            if (tab == eStoreType::Character)
                page->Init([this](const ProductData& product) { OnChangeSelectCharacter(product.ProductKey); });
            else
                page->Init();
        }
    }

    Toggle& ToggleOf(eStoreType tab) const
    {
        switch (tab) {
        case eStoreType::Character: return *_characterTabTg;
        case eStoreType::Ingredient: return *_ingredientTabTg;
        case eStoreType::Gold: return *_goldTabTg;
        case eStoreType::Diamond: return *_diamondTabTg;
        // Store types without a case share the item tab.
        default: return *_itemTabTg;
        }
    }

    void ChangeStoreTab(eStoreType tab)
    {
        // The tab opens on a fixed hero, so the portrait and the stats are filled before the
        // player picks one.
        if (tab == eStoreType::Character)
            OnChangeSelectCharacter(eProductKey::shop_character_ridav);
        // The old page must be left before _curStoreTab is overwritten, as that field is the one
        // record of which page is open.
        _storeListTr.at(_curStoreTab)->Exit();
        _curStoreTab = tab;
        _storeListTr.at(tab)->Enter();
    }

    void OnChangeSelectCharacter(eProductKey key)
    {
        // The key must belong to a hero, because value throws when HeroOf finds none.
        const eCharacterID hero = Products::HeroOf(key).value();
        // The lower-case name serves as text key and sprite suffix, while the texture keeps the
        // enum's spelling. A hero whose enum name is Abc would use the texture AbcRT, the text abc
        // and the sprite character_species_abc.
        const std::string name = ToLower(EnumName(hero));
        _characterImg->SetTexture(AtlasManager::GetTexture(fmt::format("{}RT", EnumName(hero))));
        _characterNameTxt->SetText(Util::GetLocalizingText(name));
        _characterIconImg->SetSprite(AtlasManager::GetSprite(eAtlasID::UIs, "character_species_" + name));
        const CharacterStatusMap status = DataModelManager::Require<CharacterDataModel>().GetStatus(hero);
        for (const auto& [stat, row] : _charTabStatList) {
            row->SetStatInfo(stat);
            // The at call throws if the hero's status lacks a stat that has a row on the tab.
            row->SetStatValue(hero, status.at(stat).Value);
        }
    }

    void OnUpdateRewardTime(const UpdateRewardTimeMsg& msg)
    {
        // Both advertisement timers must have been found on load, or at throws; the same holds for
        // the badges in the table below.
        _timerTxts.at(eRewardTimeID::StoreGoldRewardAd)->SetTimeTxt(msg.StoreGoldRewardAdTotalSecond);
        _timerTxts.at(eRewardTimeID::StoreDiaRewardAd)->SetTimeTxt(msg.StoreDiaRewardAdTotalSecond);

        // Pairs each badge with the wait it depends on, and a wait of 0 or less lights it.
        // ItemStoreUI stands for three boxes and takes the shortest wait: with 0, 500 and 900
        // seconds it is lit, though two boxes still wait.
        const std::pair<eRedDotType, double> waits[] = {
            {eRedDotType::ItemStoreUI, std::min({msg.HighclassBoxTotalSecond, msg.HighclassWeaponBoxTotalSecond,
                                                 msg.HighclassArmorBoxTotalSecond})},
            {eRedDotType::StoreHighClassBox, msg.HighclassBoxTotalSecond},
            {eRedDotType::StoreHighClassWeaponBox, msg.HighclassWeaponBoxTotalSecond},
            {eRedDotType::StoreHighClassArmorBox, msg.HighclassArmorBoxTotalSecond},
            {eRedDotType::GoldStoreUI, msg.StoreGoldRewardAdTotalSecond},
            {eRedDotType::ADGoldRewardBtn, msg.StoreGoldRewardAdTotalSecond},
            {eRedDotType::DiaStoreUI, msg.StoreDiaRewardAdTotalSecond},
            {eRedDotType::ADDiaRewardBtn, msg.StoreDiaRewardAdTotalSecond},
        };
        bool isAnyDue = false;
        for (const auto& [badge, seconds] : waits) {
            _redDots.at(badge)->SetActive(seconds <= 0);
            isAnyDue = isAnyDue || seconds <= 0;
        }
        // The summary badge is switched by message and not through _redDots. It is sent when
        // nothing is due as well, so that the badge goes out again.
        Message::Send(SetActiveRedDotMsg{.Type = eRedDotType::StoreUI, .IsActive = isAnyDue});
    }

    Bound<Button> _battlePass01Btn{this, "_battlePass01Btn"};
    Bound<Button> _battlePass02Btn{this, "_battlePass02Btn"};
    Bound<Image> _eventImg{this, "_eventImg"};
    Bound<Toggle> _itemTabTg{this, "_itemTabTg"};
    Bound<Toggle> _characterTabTg{this, "_characterTabTg"};
    Bound<Toggle> _ingredientTabTg{this, "_ingredientTabTg"};
    Bound<Toggle> _goldTabTg{this, "_goldTabTg"};
    Bound<Toggle> _diamondTabTg{this, "_diamondTabTg"};
    Bound<RawImage> _characterImg{this, "_characterImg"};
    Bound<Image> _characterIconImg{this, "_characterIconImg"};
    Bound<Text> _characterNameTxt{this, "_characterNameTxt"};
    std::map<eCharacterStatusID, StoreCharacterStatusInfo*> _charTabStatList;
    std::map<eStoreType, StoreView*> _storeListTr;
    std::map<eRewardTimeID, TimerText*> _timerTxts;
    std::map<eRedDotType, RedDot*> _redDots;
    // Names the page that OnExit and ChangeStoreTab will leave, so it must be a key of
    // _storeListTr.
    eStoreType _curStoreTab = eStoreType::Item;
    bool _isInit = false;
};

VELK_COMPONENT(TimerText);
VELK_COMPONENT(LobbyStoreUI);
