/*
 * Keeps one view per item code and hides those that would run into the area to keep clear. AddBox
 * clones the template for a new code, Fit decides which views show, Reveal pops them in at
 * intervals, and Exit destroys them all.
 */
#include "match/screens/InGameRewardItemPanel.h"

VELK_COMPONENT(InGameRewardItemPanel);

constexpr float RevealInterval = 0.5f;

void InGameRewardItemPanel::AddBox(int itemCode, int count, bool isVisible)
{
    if (_itemDic.Contains(itemCode))
        return _itemDic.At(itemCode)->SetCount(count);

    ItemViewer& view = _template->Clone().Get<ItemViewer>();
    view.Init(itemCode, count);
    view.SetActive(isVisible);
    _itemDic[itemCode] = &view;
    // Once an area is set, Fit overrides isVisible.
    if (_clearArea.IsSet())
        Fit();
}

void InGameRewardItemPanel::OnLateFrame()
{
    if (_clearArea.HasTurned())
        Fit();
}

// The views that give way are the last ones, so those before them keep their places.
void InGameRewardItemPanel::Fit()
{
    Widget& grid = Widget::Of(GetNode());
    const std::optional<int> lines = _clearArea.Lines(grid, {grid.GetBox().Cell.y, grid.GetBox().Gap.y});
    // Two lines of 3 columns leave room for 6 views; with no limit on the lines, every view shows.
    const int room = lines ? *lines * std::max(grid.GetBox().Columns, 1) : std::numeric_limits<int>::max();
    int index = 0;
    for (const auto& [code, view] : _itemDic)
        view->SetActive(index++ < room);
}

void InGameRewardItemPanel::AddETC(int trophy, int exp, int gold, int diamonds, bool isVisible)
{
    for (const auto& [code, amount] : {std::pair{ItemViewer::TrophyCode, trophy},
                                       {ItemViewer::ExpCode, exp},
                                       {ItemViewer::GoldCode, gold},
                                       {ItemViewer::DiamondCode, diamonds}})
        if (amount > 0)
            AddBox(code, amount, isVisible);
}

void InGameRewardItemPanel::Exit()
{
    // Stopped first, since Reveal holds pointers to the views destroyed below.
    StopRoutines();
    for (const auto& [code, view] : _itemDic)
        view->GetNode().Destroy();
    _itemDic.Clear();
}

Routine InGameRewardItemPanel::Reveal()
{
    // Walks a copy, as _itemDic may gain views during the waits.
    for (const OrderedMap<int, ItemViewer*> views = _itemDic; const auto& [code, view] : views) {
        StartRoutine(view->DirectionEnter());
        co_await WaitSeconds(RevealInterval);
    }
}
