#pragma once

#include "base/OrderedMap.h"
#include "match/screens/KillLog.h"
#include "roster/cells/ItemViewer.h"

// What a match has earned, one view for each kind. While an area to keep clear shows, only the lines of views that end
// above it show.
class InGameRewardItemPanel final : public Component {
public:
    void KeepClearOf(Widget& area) { _clearArea.Set(area); }
    // For a code that is shown already, only the count changes.
    void AddBox(int itemCode, int count, bool isVisible);
    // Leaves out the amounts of zero.
    void AddETC(int trophy, int exp, int gold, int diamonds, bool isVisible);
    // Pops the views in, one after the other.
    void Enter() { StartRoutine(Reveal()); }
    void Exit();

private:
    Routine Reveal();
    void OnLateFrame() override;
    void Fit();

    Bound<Node> _template{this, "_template"};
    OrderedMap<int, ItemViewer*> _itemDic;
    ClearArea _clearArea;
};
