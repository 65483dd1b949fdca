/*
 * Declares the attendance card, its day cells and the two messages they exchange with the
 * controller: a request to claim a day, and word that it was paid.
 */
#pragma once

#include "core/elements/APopup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

struct ClickBtnAttendanceRewardMsg : BaseMessage {
    int Day = 0;
};

struct AttendanceRewardCompleteMsg : BaseMessage {
    int Day = 0;
};

// Possible alone lets the button be pressed and shows the glow; Already alone shows the cover.
enum class eCellState { Possible, Impossible, Already };

// One day of the card.
class AttendanceRewardCell final : public Component {
public:
    int Day() const { return _day; }
    void Load(SpritePtr sprite, int count);
    void Enter(eCellState state);

private:
    void Configure(Fields& fields) override;

    // Replaced by the required "day" field in Configure; counts from 1.
    int _day = 1;
    Bound<Text> _dayTxt{this, "_dayTxt"};
    Bound<Image> _mainImg{this, "_mainImg"};
    Bound<Text> _countTxt{this, "_countTxt"};
    Bound<Button> _mainBtn{this};
    Bound<Node> _fxImg{this, "_fxImg"};
    Bound<Node> _coverImg{this, "_coverImg"};
    Bound<Node> _fx{this, "_fx"};
};

// The seven-day card, on which the next day can be claimed once a day.
class AttendancePopup final : public APopup {
    void OnLoadStart() override;
    void AddMessage() override { Listen(&AttendancePopup::OnAttendanceRewardComplete); }
    void OnEnter() override;

    void OnAttendanceRewardComplete(const AttendanceRewardCompleteMsg& msg);

    Bound<Button> _closeBtn{this, "_closeBtn"};
    // Ordered by day, because the completed day is looked up by its index.
    BoundList<AttendanceRewardCell> _cellList{this};
};
