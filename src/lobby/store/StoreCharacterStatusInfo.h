#pragma once

#include "core/Namespaces.h"
#include "data/Enums.h"
#include "engine/scene/Bound.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

// One base stat of a hero on offer: icon, short label, value and bar. Its template is
// 2D/Slots/StoreCharacterStatusInfo.
class StoreCharacterStatusInfo final : public Component {
public:
    eCharacterStatusID StatID() const { return _statID; }

    void SetStatInfo(eCharacterStatusID statID);
    void SetStatValue(eCharacterID characterID, float value);

private:
    void Configure(Fields& fields) override;

    eCharacterStatusID _statID = eCharacterStatusID::Hp;
    Bound<Image> _statusIDImg{this, "_statusIDImg"};
    Bound<Text> _statusIDTxt{this, "_statusIDTxt"};
    Bound<Text> _statValueTxt{this, "_statValueTxt"};
    Bound<Slider> _statValueSd{this, "_statValueSd"};
};
