/*
 * A row for one stat with a plus and a minus button. The owner loads the two actions once, enters
 * the row with each new hero, and then adjusts text and buttons while points are pending. The row
 * keeps no count of points: it only reports taps and shows what it is told.
 */
#pragma once

#include "base/Action.h"
#include "core/Namespaces.h"
#include "data/characters/CharacterInfoData.h"
#include "engine/scene/Bound.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// One stat of a hero, with what its equipment adds.
class StatusInfo final : public WidgetPart {
public:
    eCharacterStatusID StatID() const { return _statID; }

    void Load(Action onSum, Action onSub);
    void Unload();

    // Takes ready-made texts, and starts with minus disabled since nothing is pending yet.
    void Enter(std::string_view value, std::string itemValue, bool canSum);
    // Works out the value, and the bonus of the hero's equipment and sets.
    void Enter(const CharacterInfoData& hero, bool canSum);

    // Changes the value alone; the bonus from the last Enter is kept.
    void SetStatText(std::string_view value, bool isModify);
    void SetActiveSumBtn(bool canPress) { _sumBtn->SetInteractable(canPress); }
    void SetActiveSubBtn(bool canPress) { _subBtn->SetInteractable(canPress); }

private:
    void Configure(Fields& fields) override;
    void SetStatInfo();
    std::string_view SetStatusIDToString() const;

    // Read from the layout in Configure, and the key under which the panel finds this row.
    eCharacterStatusID _statID = eCharacterStatusID::Hp;
    Bound<Image> _statusIDImg{this, "_statusIDImg"};
    Bound<Text> _statusIDTxt{this, "_statusIDTxt"};
    Bound<Text> _currentStatTxt{this, "_currentStatTxt"};
    Bound<Button> _sumBtn{this, "_sumBtn"};
    Bound<Button> _subBtn{this, "_subBtn"};
    // Kept as text so that a preview can be written without the hero at hand.
    std::string _itemValueStr = "0";
};
