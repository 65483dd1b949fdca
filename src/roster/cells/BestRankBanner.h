#pragma once

#include "core/Namespaces.h"
#include "data/items/ItemData.h"
#include "engine/scene/Bound.h"
#include "engine/ui/Text.h"

// Calls out the best rank among the pieces just received, in that rank's colour; hidden when they have no rank.
class BestRankBanner final : public WidgetPart {
public:
    void Show(const std::vector<EquipItemPtr>& items);

private:
    void Configure(Fields& fields) override;

    Bound<Text> _bestTxt{this, "_bestTxt"};
    std::vector<Color> _rankColors; // from the lowest rank up
};
