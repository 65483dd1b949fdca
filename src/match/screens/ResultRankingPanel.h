#pragma once

#include "core/Namespaces.h"
#include "engine/scene/Bound.h"
#include "engine/ui/Widget.h"
#include "match/Messages.h"

// The result's second page: two team columns after a total war, and one ranked list after any other match.
class ResultRankingPanel final : public WidgetPart {
public:
    void Init(int myPlayerID, const OrderedMap<int, PlayerInfo>& players);
    void Exit();

private:
    Bound<Node> _playerInfoTemplate{this, "_playerInfoTemplate"};
    Bound<Node> _playerInfo_vs5_Template{this, "_playerInfo_vs5_Template"};
    Bound<Node> _defaultPanel{this, "_defaultPanel"};
    Bound<Node> _contetnRtm{this, "_contetnRtm"};
    Bound<Node> _vs5Panel{this, "_vs5Panel"};
    Bound<Node> _team_0_rtm{this, "_team_0_rtm"};
    Bound<Node> _team_1_rtm{this, "_team_1_rtm"};
    std::vector<Node*> _infoList;
};
