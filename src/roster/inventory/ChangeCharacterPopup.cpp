/*
 * Lists the player's heroes as cards and sends the GUID of the chosen one when the select button
 * is pressed. InitChangeCharacterPopupMsg fills the list and chooses the current hero's card, and
 * a tap on another card moves the choice through Choose. Pressing select right away therefore
 * sends the current hero.
 */
#include "core/elements/APopup.h"
#include "core/widgets/RowPool.h"
#include "data/characters/HeroOrder.h"
#include "lobby/Messages.h"
#include "roster/characters/MyCharacterItem.h"
#include "roster/inventory/Messages.h"

// The player's heroes, newest first, from which the current one is picked.
class ChangeCharacterPopup final : public APopup {
    void AddInitializeMessage() override { Listen(&ChangeCharacterPopup::OnInitChangeCharacterPopup); }

    void OnLoadComplete() override
    {
        _closeBtn->Clicked.Add(this, [] { PopupManager::ExitPopup<ChangeCharacterPopup>(); });
        _goToLobbyStoreUI_CharacterBtn->Clicked.Add(this, [] {
            PopupManager::ExitPopup<ChangeCharacterPopup>();
            Message::Send(OpenLobbyPanelMsg::StoreTab(eStoreType::Character));
        });
        _selectCharacterBtn->Clicked.Add(
            this, [this] { Message::Send(ChangeCurrentCharacterMsg{.CharacterGUID = _currSlot->GUID()}); });
    }

    void OnExit() override { _slotList.HideAll(); }

    void OnInitChangeCharacterPopup(const InitChangeCharacterPopupMsg& msg)
    {
        _slotList.HideAll();
        for (const CharacterInfoPtr& hero : NewestFirst(msg.Characters)) {
            MyCharacterItem& card = _slotList.Take(*_myCharacterListTr);
            // The callback and _currSlot both hold the card's address, so pooled cards must stay
            // in place while the popup uses them.
            card.Load([this, &card](const std::string&) { Choose(card); });
            card.Enter(hero, false);
            if (hero->GUID == msg.CurrentCharacterGUID)
                Choose(card);
        }
        // Comes after the loop, because a card added later under the same parent would end up
        // behind the button.
        _goToLobbyStoreUI_CharacterBtn->GetNode().MoveToLastSibling();
    }

    void Choose(MyCharacterItem& card)
    {
        // The old card is cleared before the new one is marked; the other way round, tapping the
        // chosen card again would leave it unmarked.
        if (_currSlot)
            _currSlot->Select(false);
        _currSlot = &card;
        card.Select(true);
    }

    Bound<Button> _closeBtn{this, "_closeBtn"};
    Bound<Button> _goToLobbyStoreUI_CharacterBtn{this, "_goToLobbyStoreUI_CharacterBtn"};
    Bound<Button> _selectCharacterBtn{this, "_selectCharacterBtn"};
    Bound<Node> _myCharacterListTr{this, "_myCharacterListTr"};
    RowPool<MyCharacterItem> _slotList{MyCharacterItem::Path};
    MyCharacterItem* _currSlot = nullptr;
};

VELK_COMPONENT(ChangeCharacterPopup);
