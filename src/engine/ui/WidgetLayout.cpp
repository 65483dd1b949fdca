/*
 * Measures widgets and gives them their frames. Preferred sizes are gathered from the children
 * upwards and cached until Invalidate clears them, while Arrange hands frames downwards, through
 * PlaceFreely for free and anchored children and through LineFrames or GridFrames for the others.
 * Those two also serve ContentHeight, which runs them without a real height and takes the lowest
 * edge. The widgets hold all state, and Arrange is where a frame is stored.
 */
#include "engine/ui/Graphic.h"
#include "engine/ui/Widget.h"

#include <numeric>

// Widths are settled first, since the height of wrapped text follows from its width.
namespace Velk {
namespace {

constexpr int Across = 0;
constexpr int Down = 1;
// Infinity stays infinity when gaps and margins are subtracted, so a room derived from an
// unbounded space can still be compared with this.
constexpr float Unbounded = std::numeric_limits<float>::infinity();

using eKind = Length::eKind;

// Three items with a gap of 10 take 20. The test also keeps an empty list from wrapping the
// unsigned count below zero.
float Gaps(float gap, std::size_t count) { return count > 1 ? gap * static_cast<float>(count - 1) : 0; }

eAlign CrossAlign(const Box& parent, const Box& child)
{
    // The child's own wish comes first, then the parent's, then a default by layout.
    return child.Self.value_or(parent.Align.value_or(parent.Layout == eLayout::Row ? eAlign::Center : eAlign::Stretch));
}

// Slack may be negative: centred content then sticks out equally at both sides, and content at the
// end sticks out at the start.
float JustifiedOffset(eJustify justify, float slack)
{
    return justify == eJustify::Center ? slack / 2 : justify == eJustify::End ? slack : 0;
}

float ExtentOf(std::span<Widget* const> children, std::span<const Rect> frames)
{
    float bottom = 0;
    // Frames exclude margins, so the bottom one is added back. Without children the extent is 0.
    for (std::size_t i = 0; i < frames.size(); ++i)
        bottom = std::max(bottom, frames[i].Max.y + children[i]->GetBox().Margin.End.y);
    return bottom;
}

} // namespace

void Widget::Arrange(const Rect& frame)
{
    // Compared before the new frame is stored. A mere move needs no work below, because the
    // children's frames count from this widget's corner.
    const bool isResized = glm::distance(frame.Size(), _frame.Size()) > 0.01f;
    _frame = frame;
    if (!_isLayoutStale && !isResized)
        return;

    const Rect content = ContentRect();
    for (Widget* child : ShownChildren()) {
        // Anchored children are placed against the whole rectangle, so padding does not push them
        // in and they do not scroll.
        if (child->_box.IsAnchored)
            child->PlaceFreely(LocalRect(), std::nullopt);
        else if (_box.Layout == eLayout::Free)
            child->PlaceFreely(content, _box.ScrollAxis, _box.ScrollGutter);
    }
    if (_box.Layout != eLayout::Free) {
        const std::vector<Widget*> children = FlowChildren();
        const std::vector<Rect> frames = _box.Layout == eLayout::Grid
                                             ? GridFrames(children, content.Width(), content.Height())
                                             : LineFrames(children, content.Size());
        // Frames come back relative to the content area, so the padding enters here.
        for (std::size_t i = 0; i < children.size(); ++i)
            children[i]->Arrange(Rect::FromSize(content.Min + frames[i].Min, frames[i].Size()));
    }
    _isLayoutStale = false;
}

void Widget::PlaceFreely(const Rect& space, std::optional<int> scrollAxis, float gutter)
{
    Vec2 room = glm::max(space.Size() - _box.Margin.Total(), 0.0f);
    std::array<eAlign, 2> align = _box.Anchor;
    const auto measure = [&] {
        Vec2 size;
        // Along the scroll axis the content takes its preferred length, even past the room.
        // Sideways it is at least as wide as the view.
        size.x = scrollAxis == Across ? std::max(PreferredWidth(), room.x) : WidthIn(room, align[Across]);
        size.y = scrollAxis == Down ? PreferredHeight(size.x) : HeightIn(size.x, room.y, align[Down]);
        return size;
    };
    Vec2 size = measure();
    // Content that grows fills at least its view, so that what it holds may share the spare room.
    if (scrollAxis == Down && _box.Grow > 0)
        size.y = std::max(size.y, room.y);
    // What scrolls gives up the gutter, less its own padding there, so that the bar lies over none of it.
    if (scrollAxis && gutter > 0 && size[*scrollAxis] > room[*scrollAxis]) {
        const int across = 1 - *scrollAxis;
        // In a room 300 wide, a gutter of 12 with 4 of padding at that end takes 8 and leaves 292.
        // Measuring again is needed because a narrower width can change the height.
        room[across] = std::max(room[across] - std::max(gutter - _box.Padding.End[across], 0.0f), 0.0f);
        size = measure();
    }
    // Any other alignment would push the start of overlong content out of the view.
    if (scrollAxis)
        align[*scrollAxis] = eAlign::Start;

    const Vec2 offset{AlignedOffset(align[Across], room.x - size.x), AlignedOffset(align[Down], room.y - size.y)};
    Arrange(Rect::FromSize(space.Min + _box.Margin.Start + offset, size));
}

std::vector<Widget*> Widget::FlowChildren()
{
    std::vector<Widget*> children;
    for (Widget* child : ShownChildren())
        if (!child->_box.IsAnchored)
            children.push_back(child);
    return children;
}

// Children that grow share what the others leave. Where there is too little, those give way that can: whatever has no
// set width in a row, and what scrolls in a column, which also leaves those that grow their least height.
std::vector<float> Widget::LineLengths(std::span<Widget* const> children, int axis, Vec2 space)
{
    const bool isBounded = space[axis] != Unbounded;
    std::vector<float> lengths(children.size()), yielding(children.size());
    float slack = space[axis] - Gaps(_box.Gap[axis], children.size());
    float growth = 0, reserved = 0;
    for (std::size_t i = 0; i < children.size(); ++i) {
        Widget& child = *children[i];
        const Box& box = child._box;
        const Vec2 room = space - box.Margin.Total();
        // Growers keep length 0 in this pass and cost only their margins. Where space is unbounded
        // there is nothing to share, so they are measured like the rest.
        if (box.Grow > 0 && isBounded) {
            growth += box.Grow;
            reserved += axis == Down ? box.MinSize[Down] : 0;
        } else if (axis == Across) {
            lengths[i] = child.WidthIn(room, eAlign::Start);
            yielding[i] = box.Size[Across].IsGiven() || box.Aspect > 0 ? 0 : lengths[i];
        } else {
            // In a column the width is found first with the child's cross alignment, as the height
            // depends on it.
            lengths[i] = child.HeightIn(child.WidthIn(room, CrossAlign(_box, box)), room.y, eAlign::Start);
            yielding[i] = child.CanScrollDown() ? lengths[i] : 0;
        }
        slack -= lengths[i] + box.Margin.Total()[axis];
    }

    const float totalYield = std::reduce(yielding.begin(), yielding.end());
    // In a column 500 high with a list of 450 and a grower of least height 100, slack is 50 and
    // reserved 100, so the list gives 50, ending at 400, and the grower gets 100. The clamp stops
    // at what the yielding children have.
    const float given = isBounded ? std::clamp(reserved - slack, 0.0f, totalYield) : 0;
    for (std::size_t i = 0; isBounded && i < children.size(); ++i) {
        // Shares follow Grow: 90 between growers of 1 and 2 becomes 30 and 60. What a grower's
        // maximum cuts off is not passed on to the other growers.
        if (const float grow = children[i]->_box.Grow; grow > 0)
            lengths[i] = std::min(std::max(slack + given, 0.0f) * grow / growth, children[i]->_box.MaxSize[axis]);
        else if (yielding[i] > 0)
            lengths[i] -= given * yielding[i] / totalYield;
    }

    // What the growers leave, held at their most or absent, goes to the lists whose content fills their view.
    std::vector<std::size_t> fillers;
    for (std::size_t i = 0; isBounded && axis == Down && i < children.size(); ++i)
        if (children[i]->_box.Grow <= 0 && children[i]->FillsItsView())
            fillers.push_back(i);
    if (!fillers.empty()) {
        float left = std::max(slack + given, 0.0f);
        for (std::size_t i = 0; i < children.size(); ++i)
            left -= children[i]->_box.Grow > 0 ? lengths[i] : 0;
        // Fillers split the remainder evenly, whatever their own lengths are.
        for (const std::size_t i : fillers)
            lengths[i] += std::max(left, 0.0f) / static_cast<float>(fillers.size());
    }
    return lengths;
}

// With an unbounded height everything starts at the top, which is how a line is measured.
std::vector<Rect> Widget::LineFrames(std::span<Widget* const> children, Vec2 space)
{
    const int axis = _box.Layout == eLayout::Row ? Across : Down, cross = 1 - axis;
    const std::vector<float> lengths = LineLengths(children, axis, space);
    float slack = space[axis] - Gaps(_box.Gap[axis], children.size());
    for (std::size_t i = 0; i < children.size(); ++i)
        slack -= lengths[i] + children[i]->_box.Margin.Total()[axis];
    // Otherwise centring or ending in an unbounded space would put the cursor at infinity.
    if (slack == Unbounded)
        slack = 0;

    const eJustify justify = _box.Justify.value_or(axis == Across ? eJustify::Center : eJustify::Start);
    // Gaps with a gap of 1 counts the spaces between children: a slack of 60 among three adds 30
    // to each of two. A negative spread is dropped below, so a line that is too long does not
    // overlap itself.
    const float spread = justify == eJustify::Between && children.size() > 1 ? slack / Gaps(1, children.size()) : 0;
    float cursor = JustifiedOffset(justify, slack);
    std::vector<Rect> frames;
    for (std::size_t i = 0; i < children.size(); ++i) {
        Widget& child = *children[i];
        const Insets& margin = child._box.Margin;
        const eAlign align = CrossAlign(_box, child._box);
        const Vec2 room = space - margin.Total();
        // The main length is already settled, so only the cross size is asked for: in a row the
        // height for that width, in a column the width again.
        const Vec2 size = axis == Across ? Vec2(lengths[i], child.HeightIn(lengths[i], room.y, align))
                                         : Vec2(child.WidthIn(room, align), lengths[i]);
        Vec2 corner = margin.Start;
        corner[axis] += cursor;
        if (room[cross] != Unbounded)
            corner[cross] += AlignedOffset(align, room[cross] - size[cross]);
        frames.push_back(Rect::FromSize(corner, size));
        // The step covers both margins, since the corner above added the leading one without
        // moving the cursor.
        cursor += size[axis] + margin.Total()[axis] + _box.Gap[axis] + std::max(spread, 0.0f);
    }
    return frames;
}

// A grid that grows spreads the height it is given beyond its rows over them.
std::vector<Rect> Widget::GridFrames(std::span<Widget* const> children, float width, float frameHeight)
{
    if (children.empty())
        return {};
    float cellWidth = _box.Cell.x;
    if (cellWidth <= 0 && _box.Columns > 0)
        cellWidth = (width - Gaps(_box.Gap.x, _box.Columns)) / static_cast<float>(_box.Columns);
    else if (cellWidth <= 0)
        cellWidth = std::max(children.front()->PreferredWidth(), 1.0f);
    const float pitch = cellWidth + _box.Gap.x;
    // The last column needs no gap after it, so one is added to the width: 320 with cells of 100
    // and gaps of 10 gives 330.5 / 110, which is 3. The half unit absorbs rounding, and a grid too
    // narrow for one cell still gets one column.
    const std::size_t columns =
        _box.Columns > 0 ? _box.Columns : std::max(1, static_cast<int>((width + _box.Gap.x + 0.5f) / pitch));

    std::vector<Rect> frames;
    float top = 0;
    for (std::size_t first = 0; first < children.size(); first += columns) {
        const auto row = children.subspan(first, std::min(columns, children.size() - first));
        float height = _box.Cell.y;
        if (height <= 0)
            for (Widget* child : row)
                height = std::max(height, child->PreferredHeight(cellWidth));
        // Asking for Center centres a short row by itself, while leaving it unset centres the full
        // set of columns. One cell of 100 in three columns over 320 starts at 110 in the first
        // case and at 0 in the second.
        const std::size_t filled = _box.Justify == eJustify::Center ? row.size() : columns;
        const float slack = width - (static_cast<float>(filled) * pitch - _box.Gap.x);
        const float left = JustifiedOffset(_box.Justify.value_or(eJustify::Center), slack);
        for (std::size_t i = 0; i < row.size(); ++i)
            frames.push_back(Rect::FromSize({left + static_cast<float>(i) * pitch, top}, {cellWidth, height}));
        top += height + _box.Gap.y;
    }
    const std::size_t rows = (children.size() + columns - 1) / columns;
    // The top has run one gap too far. Two rows of 50 with a gap of 10 use 110, so a height of 150
    // leaves 40: each row grows by 20 and the second also moves down by 20. ContentHeight passes
    // 0, so measuring does not spread.
    if (const float spare = frameHeight - (top - _box.Gap.y); _box.Grow > 0 && spare > 0) {
        const float extra = spare / static_cast<float>(rows);
        for (std::size_t i = 0; i < frames.size(); ++i) {
            const std::size_t row = i / columns;
            const float shift = static_cast<float>(row) * extra;
            frames[i] = Rect::FromSize(frames[i].Min + Vec2(0, shift), frames[i].Size() + Vec2(0, extra));
        }
    }
    return frames;
}

float Widget::WidthIn(Vec2 space, eAlign align)
{
    const Length& width = _box.Size[Across];
    if (width.Kind == eKind::Share)
        return Limited(Across, width.Value * space.x);
    // A width in units is returned as it is, without the minimum and maximum that the other cases
    // apply.
    if (width.Kind == eKind::Units)
        return width.Value;
    // Here the height comes first and the width follows: a height of 50 with an aspect of 2 gives
    // 100. The 0 stands in for a width not yet known.
    if (_box.Aspect > 0 && _box.Size[Down].IsGiven())
        return Limited(Across, HeightIn(0, space.y, align) * _box.Aspect);
    // With an aspect this is the widest that fits both ways: in 300 by 100 at aspect 2, the
    // smaller of 300 and 200.
    if (align == eAlign::Stretch && width.Kind == eKind::Unset)
        return Limited(Across, _box.Aspect > 0 ? std::min(space.x, space.y * _box.Aspect) : space.x);
    return Limited(Across, std::min(PreferredWidth(), space.x));
}

float Widget::HeightIn(float width, float space, eAlign align)
{
    const Length& height = _box.Size[Down];
    // A share of an unbounded height, or stretching to it, has no meaning, so both fall back to
    // the preferred height.
    if (space != Unbounded) {
        if (height.Kind == eKind::Share)
            return Limited(Down, height.Value * space);
        if (align == eAlign::Stretch && height.Kind == eKind::Unset && _box.Aspect <= 0)
            return Limited(Down, space);
    }
    const float preferred = PreferredHeight(width);
    // Only what can scroll is cut to the space; anything else keeps its height and runs over.
    return preferred > space && CanScrollDown() ? space : preferred;
}

float Widget::PreferredWidth()
{
    const auto& [width, height] = _box.Size;
    if (width.Kind == eKind::Units)
        return width.Value;
    // The cache holds the width before limits, which are applied on each return.
    if (!_preferredWidth) {
        if (_box.Aspect > 0 && height.Kind == eKind::Units)
            _preferredWidth = height.Value * _box.Aspect;
        else
            _preferredWidth = ContentWidth() + _box.Padding.Total().x;
    }
    return Limited(Across, *_preferredWidth);
}

float Widget::PreferredHeight(float width)
{
    if (_box.Size[Down].Kind == eKind::Units)
        return _box.Size[Down].Value;
    if (_box.Aspect > 0)
        return Limited(Down, width / _box.Aspect);
    // Only the latest width is remembered, so asking for another one measures again and replaces
    // it.
    if (!_preferredSize || _preferredSize->x != width) {
        const Vec2 padding = _box.Padding.Total();
        _preferredSize = Vec2(width, ContentHeight(std::max(width - padding.x, 0.0f)) + padding.y);
    }
    return Limited(Down, _preferredSize->y);
}

float Widget::ContentWidth()
{
    const std::vector<Widget*> children = FlowChildren();
    float widest = 0, total = Gaps(_box.Gap.x, children.size());
    for (Widget* child : children) {
        const float width = child->PreferredWidth() + child->_box.Margin.Total().x;
        widest = std::max(widest, width);
        total += width;
    }

    // Children side by side add up; stacked or free ones need only the widest.
    float width = _box.Layout == eLayout::Row ? total : widest;
    if (_box.Layout == eLayout::Grid) {
        // Without a column count the grid wishes for all its children in one row.
        const std::size_t columns = _box.Columns > 0 ? _box.Columns : children.size();
        width = (_box.Cell.x > 0 ? _box.Cell.x : widest) * static_cast<float>(columns) + Gaps(_box.Gap.x, columns);
    }
    for (Graphic* graphic : _graphics)
        width = std::max(width, graphic->NaturalWidth());
    return width;
}

float Widget::ContentHeight(float width)
{
    const std::vector<Widget*> children = FlowChildren();
    float height = 0;
    if (_box.Layout == eLayout::Free) {
        for (Widget* child : children) {
            const Vec2 margin = child->_box.Margin.Total();
            // Free children are measured as if stretched across the width, and as they may
            // overlap, the tallest one decides.
            const float childWidth = child->WidthIn({width - margin.x, Unbounded}, eAlign::Stretch);
            height = std::max(height, child->PreferredHeight(childWidth) + margin.y);
        }
    } else {
        // Measured by laying the children out, so wrapping and row heights follow the same rules
        // as in Arrange.
        height = ExtentOf(children, _box.Layout == eLayout::Grid ? GridFrames(children, width, 0)
                                                                 : LineFrames(children, {width, Unbounded}));
    }
    for (Graphic* graphic : _graphics)
        height = std::max(height, graphic->NaturalHeight(width));
    return height;
}

float Widget::Limited(int axis, float length) const
{
    // The minimum is applied last and wins over a smaller maximum: 50 with at most 40 and at least
    // 60 gives 60.
    return std::max(std::min(length, _box.MaxSize[axis]), _box.MinSize[axis]);
}

bool Widget::FillsItsView()
{
    // Growing content is what PlaceFreely stretches to the view, so extra height given to such a
    // list gets used.
    return _box.ScrollAxis == Down &&
           std::ranges::any_of(ShownChildren(), [](Widget* child) { return child->_box.Grow > 0; });
}

bool Widget::CanScrollDown()
{
    // A widget also counts when something in its flow scrolls at any depth, so a panel around a
    // list can give way in a column. Anchored children do not count.
    return _box.ScrollAxis == Down || std::ranges::any_of(FlowChildren(), &Widget::CanScrollDown);
}

} // namespace Velk
