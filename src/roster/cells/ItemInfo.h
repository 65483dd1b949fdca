#pragma once

#include "core/Namespaces.h"
#include "data/items/ItemData.h"
#include "engine/scene/Bound.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The picture of an item: its icon on the frame of its rank, with badges for kind and reinforcement.
class ItemInfo final : public WidgetPart {
public:
    void InitEmpty();
    void InitEquipItem(const EquipItemData& item, bool isSet);
    void InitAccessoriesEquipItem(const EquipItemData& item, bool isSet);
    void InitGeneralItem(const GeneralItemData& item);
    void Release();

    void SetFrame(eItemRank rank, bool isSet);
    void SetItemImage(std::string_view iconName);
    void SetItemKindImage(eItemCategory category, int kind);
    void SetItemReinforceTxt(int level) { _reinforceTxt->SetText(fmt::format("+{}", level)); }
    void SetColorMainImg(Color color) { _itemImg->SetColor(color); }

    // Empty for a stackable item.
    static std::string KindIconSprName(eItemCategory category, int kind);

private:
    void ShowItem(int code, bool isSet);
    void ShowBadges(bool isShown);

    Bound<Image> _bgImg{this, "_bgImg"};
    Bound<Image> _fxBgImg{this, "_fxBgImg"};
    Bound<Image> _itemImg{this, "_itemImg"};
    Bound<Image> _kindBG{this, "_kindBG"};
    Bound<Image> _kindImg{this, "_kindImg"};
    Bound<Image> _reinforceBG{this, "_reinforceBG"};
    Bound<Text> _reinforceTxt{this, "_reinforceTxt"};
};

// A kind badge on its own, which shows what its template gives it.
class ItemIcon final : public Component {
public:
    void Enter() {}

private:
    Bound<Image> _circleImg{this, "_circleImg"};
    Bound<Image> _kindImg{this, "_kindImg"};
};
