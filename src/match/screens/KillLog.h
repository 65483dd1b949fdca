#pragma once

#include "combat/Messages.h"
#include "engine/scene/Bound.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/Messages.h"

#include <queue>
#include <span>

namespace Velk::Mobile {

// One row of the kill log, which ends after three seconds. While it lasts it may be held out of sight.
class KillLogModel final : public WidgetPart {
public:
    void Show(const ShowKillLogMsg& kill);
    void Hide();
    bool IsLive() const { return _isLive; }
    void SetHeld(bool isHeld) { SetActive(_isLive && !isHeld); }
    // Cuts the longer name, a letter at a time, until the row is no wider than this.
    void FitWithin(float width);

private:
    float Width() const;

    Bound<Image> attackerImage{this, "attackerImage"};
    Bound<Text> attackerText{this, "attackerText"};
    Bound<Image> victimImage{this, "victimImage"};
    Bound<Text> victimText{this, "victimText"};
    std::string _attackerName;
    std::string _victimName;
    bool _isLive = false;
};

// Of a list that runs down from its top, how many lines of the height and gap given end above where the area rests,
// at least one; nothing when the area lies beside the list or above it.
std::optional<int> LinesClearOf(Widget& list, Vec2 line, Widget& area);

// An area that a list gives way to while it shows, as the kill feed and the boxes do to the multi-kill banner.
class ClearArea {
public:
    void Set(Widget& area) { _area = &area; }
    bool IsSet() const { return bool(_area); }
    // Whether it has come, gone or moved since the list was last fitted.
    bool HasTurned() const;
    // The lines that may show now, as LinesClearOf counts them; nothing when all may.
    std::optional<int> Lines(Widget& list, Vec2 line);

private:
    bool IsCovering() const { return _area && _area->GetNode().IsShown(); }

    Ref<Widget> _area;
    bool _wasCovering = false;
    Rect _fittedRest{Vec2(0), Vec2(0)};
};

// The latest kills, the newest last. When all ten rows are used, the oldest gives way. While the area to keep clear
// shows, only the latest rows that end above it show; the others come back when it goes, if they still last.
class KillLogList final : public Component {
public:
    void Add(const ShowKillLogMsg& kill);
    void HideAll();
    void KeepClearOf(Widget& area) { _clearArea.Set(area); }
    // Rows are cut to end short of what stands to the left of the list, as the boxes picked up do, at every width.
    void KeepRightOf(Widget& area) { _leftArea = &area; }

private:
    void OnCreate() override;
    void OnLateFrame() override;
    void Fit();
    float Room();

    Bound<Node> _killLogTemplate{this, "_killLogTemplate"};
    std::vector<KillLogModel*> _killLogList;
    ClearArea _clearArea;
    Ref<Widget> _leftArea;
    float _fittedRoom = 0;
};

// Where a banner stands over a battle: where it rests unless it would lie over the player's own figure, display or the
// numbers over it; then just clear above, but no higher than the first line of each list it is kept under, which
// always shows, or else just clear below, but no lower than over the pieces of the screen's lower half; with room on
// neither side, as high as it may. While it shows it moves only further from where it rests, so that it does
// not bob as the camera sways, but back under a list's first line that comes, or over to the other side when its own
// runs out of room, at once rather than across the player.
class BannerPlace {
public:
    void KeepUnder(std::initializer_list<Widget*> lists) { _lists.assign(lists.begin(), lists.end()); }
    // No higher than under the piece.
    void KeepBelow(Widget& piece) { _piece = &piece; }
    // No lower than over those of the pieces in the lower half of the screen, as the stick and the buttons are.
    void KeepAbove(std::span<Widget* const> pieces) { _pieces.assign(pieces.begin(), pieces.end()); }
    // Moves what carries the banner from where it was first found; as a banner starts, at once.
    void Fit(Widget& banner, Widget& carrier, bool isStart);

private:
    std::vector<Ref<Widget>> _lists;
    Ref<Widget> _piece;
    std::vector<Ref<Widget>> _pieces;
    std::optional<Vec2> _rest;
    float _lift = 0;
};

// The banner for a first kill or a streak. Kills that come while it is busy wait their turn.
class MultiKillLogModel final : public WidgetPart {
public:
    void Announce(const KillLogInfo& kill);
    BannerPlace& Place() { return _place; }

private:
    void OnLateFrame() override;
    void PlayNext();
    void Fill(const KillLogInfo& kill);

    float _durationTime = 0.4f;
    Bound<Text> _killNameTxt{this, "_killNameTxt"};
    Bound<Image> _killCharImg{this, "_killCharImg"};
    Bound<Text> _dieNameTxt{this, "_dieNameTxt"};
    Bound<Image> _dieCharImg{this, "_dieCharImg"};
    Bound<Image> _killTypeImg{this, "_killTypeImg"};
    std::queue<KillLogInfo> _killLogInfos;
    BannerPlace _place;
};

} // namespace Velk::Mobile
