#pragma once

#include "combat/Messages.h"
#include "engine/scene/Bound.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/Messages.h"

#include <queue>

namespace Velk::Mobile {

// One row of the kill log, which hides itself after three seconds.
class KillLogModel final : public WidgetPart {
public:
    void Show(const ShowKillLogMsg& kill);
    void Hide();

private:
    Bound<Image> attackerImage{this, "attackerImage"};
    Bound<Text> attackerText{this, "attackerText"};
    Bound<Image> victimImage{this, "victimImage"};
    Bound<Text> victimText{this, "victimText"};
};

// The latest kills, the newest last. When all ten rows are shown, the oldest gives way; so it does sooner where the
// rows would reach down into an area that must stay clear.
class KillLogList final : public Component {
public:
    void Add(const ShowKillLogMsg& kill);
    void HideAll();
    void KeepClearOf(Widget& area) { _clearArea = &area; }

private:
    void OnCreate() override;
    int RowsThatFit();

    Bound<Node> _killLogTemplate{this, "_killLogTemplate"};
    std::vector<KillLogModel*> _killLogList;
    Ref<Widget> _clearArea;
};

// The banner for a first kill or a streak. Kills that come while it is busy wait their turn.
class MultiKillLogModel final : public WidgetPart {
public:
    void Announce(const KillLogInfo& kill);

private:
    void PlayNext();
    void Fill(const KillLogInfo& kill);

    float _durationTime = 0.4f;
    Bound<Text> _killNameTxt{this, "_killNameTxt"};
    Bound<Image> _killCharImg{this, "_killCharImg"};
    Bound<Text> _dieNameTxt{this, "_dieNameTxt"};
    Bound<Image> _dieCharImg{this, "_dieCharImg"};
    Bound<Image> _killTypeImg{this, "_killTypeImg"};
    std::queue<KillLogInfo> _killLogInfos;
};

} // namespace Velk::Mobile
