/*
 * Keeps a running selection of equipment with its summed yields, and sends it off as a sale or a
 * dismantling. Fetch toggles one piece and refreshes the buttons and texts, while Enter and Exit
 * both empty the selection.
 */
#include "roster/blacksmith/SellOrDismantlePanel.h"

#include "core/Message.h"
#include "roster/blacksmith/Messages.h"

VELK_COMPONENT(SellOrDismantlePanel);

void SellOrDismantlePanel::Load()
{
    // Reads the list at the moment of the tap. Sending does not clear the selection.
    _sellBtn->Clicked.Add(this, [this] { Message::Send(SellItemMsg{.EquipItemDataList = _selectItemList}); });
    _dismantleBtn->Clicked.Add(this, [this] {
        Message::Send(DismantleItemMsg{
            .EquipItemDataList = _selectItemList, .TotalReinforceStone = _totalStone, .TotalAbrasive = _totalAbrasive});
    });
}

void SellOrDismantlePanel::Enter()
{
    ClearSelection();
    FetchButton();
    FetchCountText();
    SetActive(true);
}

void SellOrDismantlePanel::Exit()
{
    ClearSelection();
    SetActive(false);
}

void SellOrDismantlePanel::Fetch(const EquipItemPtr& piece, int gold, int stone, int abrasive)
{
    // Erasing doubles as the membership test: a count above zero means the piece was ticked.
    const bool wasSelected = std::erase(_selectItemList, piece) > 0;
    if (!wasSelected)
        _selectItemList.push_back(piece);
    // The second call for a piece must bring the same yields as the first, so that +100 gold and
    // -100 gold cancel out.
    const int sign = wasSelected ? -1 : 1;
    _totalGold += sign * gold;
    _totalStone += sign * stone;
    _totalAbrasive += sign * abrasive;
    FetchButton();
    FetchCountText();
}

void SellOrDismantlePanel::ClearSelection()
{
    _selectItemList.clear();
    _totalGold = _totalStone = _totalAbrasive = 0;
}

void SellOrDismantlePanel::FetchButton()
{
    _sellBtn->SetInteractable(!_selectItemList.empty());
    _dismantleBtn->SetInteractable(!_selectItemList.empty());
}

void SellOrDismantlePanel::FetchCountText()
{
    _goldCountTxt->SetText(std::to_string(_totalGold));
    _stoneCountTxt->SetText(std::to_string(_totalStone));
    _abrasiveCountTxt->SetText(std::to_string(_totalAbrasive));
}
