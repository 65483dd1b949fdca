/*
 * Shows the rewards that a caller lists, one slot for each. Show is the way in: it sends the
 * record, which fills the slots, and then opens the popup. Nothing is granted here.
 */
#include "lobby/rewards/LobbyRewardCheckPopup.h"

#include "core/registries/PopupManager.h"
#include "data/Models.h"

VELK_COMPONENT(LobbyRewardCheckPopup);

void LobbyRewardCheckPopup::Show(const InitLobbyRewardCheckPopupMsg& rewards)
{
    // Sent before entering, so the listener must already be reachable while the popup is closed.
    Message::Send(rewards);
    PopupManager::EnterPopup<LobbyRewardCheckPopup>();
}

void LobbyRewardCheckPopup::OnLoadComplete()
{
    _closeBtn->Clicked.Add(this, &PopupManager::ExitPopup<LobbyRewardCheckPopup>);
    // Does the same as the close button: taking the reward merely closes the display.
    _getBtn->Clicked.Add(this, &PopupManager::ExitPopup<LobbyRewardCheckPopup>);
}

void LobbyRewardCheckPopup::OnInitLobbyRewardCheckPopup(const InitLobbyRewardCheckPopupMsg& msg)
{
    // Currencies of zero or less take no slot. With 50 gold, no dia and two listed items, three
    // slots are filled, gold first.
    if (msg.Gold > 0)
        GetRewardSlot().Enter("item_icon_gold", msg.Gold);
    if (msg.Dia > 0)
        GetRewardSlot().Enter("item_icon_dia", msg.Dia);
    const ItemDataModel& items = Models::Items();
    // Listed rewards are shown in their given order and without a count test; the item model turns
    // each code into an icon name.
    for (const RewardCheckData& reward : msg.AddRewardList)
        GetRewardSlot().Enter(items.ItemCodeToIcon(reward.ItemCode), reward.Cnt);
}
