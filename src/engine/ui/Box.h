#pragma once

#include "base/Enum.h"
#include "base/Math.h"

#include <array>

namespace Velk {

class Fields;

enum class eAlign { Stretch, Start, Center, End };
VELK_ENUM(eLayout, Free, Row, Column, Grid);
VELK_ENUM(eJustify, Start, Center, End, Between);

// "120", "50%" of the parent, "auto" for the size of the content, or "-" to leave it open.
struct Length {
    enum class eKind { Unset, Content, Units, Share };

    eKind Kind = eKind::Unset;
    float Value = 0;

    bool IsGiven() const { return Kind == eKind::Units || Kind == eKind::Share; }
    bool operator==(const Length&) const = default;
};

// "all", "vertical horizontal" or "top right bottom left".
struct Insets {
    Vec2 Start{0}; // left and top
    Vec2 End{0};

    Vec2 Total() const { return Start + End; }
    Rect Inside(Vec2 size) const { return {Start, glm::max(size - End, Start)}; }
};

// What a widget asks of the layout. Arrays and vectors go by axis: across, then down.
struct Box {
    void Read(const Fields& fields);

    std::array<Length, 2> Size;
    Vec2 MinSize{0};
    Vec2 MaxSize{std::numeric_limits<float>::max()};
    float Aspect = 0; // width over height
    Insets Margin;
    Insets Padding;
    float Grow = 0;
    std::optional<eAlign> Self;

    // An anchored widget stays out of its parent's row, column or grid, and adds nothing to its parent's size.
    bool IsAnchored = false;
    std::array<eAlign, 2> Anchor{eAlign::Stretch, eAlign::Stretch};

    eLayout Layout = eLayout::Free;
    Vec2 Gap{0};
    std::optional<eAlign> Align;
    std::optional<eJustify> Justify;
    int Columns = 0;
    Vec2 Cell{0};
    // Along this axis the children are as long as they like.
    std::optional<int> ScrollAxis;
    // Kept free at the far edge across the scroll axis while the content is longer than the view, for its scroll bar.
    float ScrollGutter = 0;
};

bool ParseField(std::string_view text, eAlign& align);
bool ParseField(std::string_view text, Length& length);
bool ParseField(std::string_view text, Insets& insets);

// Where something starts that leaves this much of its space unused.
float AlignedOffset(eAlign align, float slack);

} // namespace Velk
