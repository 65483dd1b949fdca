/*
 * Shows a hero before and after an awakening in two popups that are driven by messages. The first
 * compares the present card with the next, works out the price, and on a click sends hero and
 * price on as an order; it does not perform the awakening. The second shows a hero whose awakening
 * is already done. Both use the same helper for the text under a card, and the first must get its
 * init message before its button is of use.
 */
#include "core/elements/APopup.h"
#include "data/Util.h"
#include "roster/awakening/Messages.h"
#include "roster/cells/ItemViewer.h"
#include "roster/characters/MyCharacterItem.h"

namespace {

// Says under a heading what a hero has at that many awakenings.
void Describe(Text& text, std::string_view headingKey, int awakeningCount)
{
    // The count picks the text, so 2 awakenings look up "awakening_info_2"; each count that can be
    // shown needs such an entry.
    text.SetText(Format("{0}\n{1}", Util::GetLocalizingText(headingKey),
                        Util::GetLocalizingText(Format("awakening_info_{0}", awakeningCount))));
    text.SetColor(Util::GetAwakeningColor(awakeningCount));
}

} // namespace

// Sets a hero at its level cap beside what it would become, and names the price.
class CharacterAwakeningPopup final : public APopup {
    static int GetNeedGold(int awakeningCount)
    {
        constexpr std::array Prices{10'000, 50'000, 100'000};
        // The index is the number of awakenings already done: the first costs 10'000 and the third
        // 100'000. Outside the table the price is 0.
        return awakeningCount >= 0 && awakeningCount < std::ssize(Prices) ? Prices[awakeningCount] : 0;
    }

    void AddInitializeMessage() override { Listen(&CharacterAwakeningPopup::OnInitCharacterAwakeningPopup); }

    void OnLoadComplete() override
    {
        _closeBtn->Clicked.Add(this, [] { PopupManager::ExitPopup<CharacterAwakeningPopup>(); });
        // Hero and price are read at the click, not when the handler is added, so it sends those
        // of the latest init message.
        _awakeningBtn->Clicked.Add(this, [this] {
            Message::Send(ClickBtnAwakeningMsg{.CharacterInfoData = _characterInfo, .NeedGold = _needGold});
        });
    }

    void OnInitCharacterAwakeningPopup(const InitCharacterAwakeningPopupMsg& msg)
    {
        _characterInfo = msg.CharacterInfoData;
        const CharacterInfoData& hero = *_characterInfo;
        _needGold = GetNeedGold(hero.AwakeningCount);

        _currCharacterItem->Enter(hero.CharacterID, hero.AwakeningCount, hero.Level, false);
        Describe(*_currInfo, "awakening_before", hero.AwakeningCount);
        // An awakening raises the level by one along with the count, which takes the hero just
        // past its present cap.
        _nextCharacterItem->Enter(hero.CharacterID, hero.AwakeningCount + 1, hero.Level + 1, false);
        Describe(*_nextInfo, "awakening_after", hero.AwakeningCount + 1);

        // The viewer shows the price and also reports whether the player's gold covers it.
        const bool canPay = _goldItemViewer->Init(ItemViewer::GoldCode, _needGold, true);
        // Gold alone is not enough: the level must equal the cap for the present number of
        // awakenings, so a hero below it sees the preview with a disabled button.
        _awakeningBtn->SetInteractable(canPay && hero.Level == LevelCap(hero.AwakeningCount));
    }

    Bound<Button> _closeBtn{this, "_closeBtn"};
    Bound<Button> _awakeningBtn{this, "_awakeningBtn"};
    Bound<MyCharacterItem> _currCharacterItem{this, "_currCharacterItem"};
    Bound<MyCharacterItem> _nextCharacterItem{this, "_nextCharacterItem"};
    Bound<Text> _currInfo{this, "_currInfo"};
    Bound<Text> _nextInfo{this, "_nextInfo"};
    Bound<ItemViewer> _goldItemViewer{this, "_goldItemViewer"};
    // Kept from the init message so that the click can pass on the same hero.
    CharacterInfoPtr _characterInfo;
    int _needGold = 0;
};

// Shows the awakened hero. It opens by itself when it is filled.
class AwakeningCompletePopup final : public APopup {
    void AddInitializeMessage() override { Listen(&AwakeningCompletePopup::OnInitAwakeningCompletePopup); }

    void OnLoadComplete() override
    {
        const auto close = [] { PopupManager::ExitPopup<AwakeningCompletePopup>(); };
        _closeBtn->Clicked.Add(this, close);
        _okBtn->Clicked.Add(this, close);
    }

    void OnInitAwakeningCompletePopup(const InitAwakeningCompletePopupMsg& msg)
    {
        const CharacterInfoData& hero = *msg.CharacterInfoData;
        // The message brings the hero after its awakening, so nothing is added to count or level
        // here.
        _currCharacterItem->Enter(hero.CharacterID, hero.AwakeningCount, hero.Level, false);
        Describe(*_currInfo, "awakening_after", hero.AwakeningCount);
        // The card is filled first, so the popup opens with the new hero on it.
        PopupManager::EnterPopup<AwakeningCompletePopup>();
    }

    Bound<Button> _closeBtn{this, "_closeBtn"};
    Bound<Button> _okBtn{this, "_okBtn"};
    Bound<MyCharacterItem> _currCharacterItem{this, "_currCharacterItem"};
    Bound<Text> _currInfo{this, "_currInfo"};
};

VELK_COMPONENT(CharacterAwakeningPopup);
VELK_COMPONENT(AwakeningCompletePopup);
