#pragma once

#include "core/Namespaces.h"
#include "core/widgets/RowPool.h"
#include "engine/scene/Bound.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// One row of the set panel: the set's name, a member, a tier or a gap.
class LayoutItem final : public WidgetPart {
public:
    static constexpr const char* Path = "2D/Details/LayoutItem";
    static constexpr const char* AbleColor = "#CEFF00";
    static constexpr const char* DisableColor = "#606060";

    void Enter(int itemCode, bool isActive);
    void EnterTextOnly(std::string_view text, bool isActive);
    void EnterEmpty();
    void SetText(std::string_view text, bool isActive);
    void SetSize();

private:
    Bound<Node> _iconGo{this, "_iconGo"};
    Bound<Image> _circleImg{this, "_circleImg"};
    Bound<Image> _iconImg{this, "_iconImg"};
    Bound<Text> _mainTxt{this, "_mainTxt"};
};

// The members and tiers of an equipment set, lit where the current hero has them.
class SetItemPannel final : public WidgetPart {
public:
    // False, and the panel hides, for an item of no set.
    bool Init(int itemCode);
    void Exit();

private:
    void SetConfig(int setCode);
    void SetOption(int setCode);

    Bound<Node> _configRtm{this, "_configRtm"};
    Bound<Node> _infoRtm{this, "_infoRtm"};
    RowPool<LayoutItem> _memberRows{LayoutItem::Path};
    RowPool<LayoutItem> _tierRows{LayoutItem::Path};
};
