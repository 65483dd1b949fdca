/*
 * Reads a widget's layout wishes from its attributes into a Box, and parses the value types they
 * use. Box::Read goes from the general to the particular, so the order of its reads decides which
 * attribute wins. The ParseField overloads return false for text they can't take and then leave
 * their output as it was.
 */
#include "engine/ui/Box.h"

#include "engine/scene/Fields.h"

namespace Velk {
namespace {

constexpr std::array<std::string_view, 2> StartEdges{"left", "top"};
constexpr std::array<std::string_view, 2> EndEdges{"right", "bottom"};

void ReadAnchor(const Fields& fields, Box& box)
{
    const std::optional<std::string> anchor = fields.Find<std::string>("anchor");
    if (!anchor)
        return;
    box.IsAnchored = true;
    // Anchor is left as it stands, which is Stretch on both axes in a fresh Box.
    if (*anchor == "fill")
        return;
    // An axis that no word names stays centred: "left" gives Start across and Center down,
    // "top-right" gives End across and Start down.
    box.Anchor = {eAlign::Center, eAlign::Center};
    for (const std::string_view word : Split(*anchor, '-')) {
        const int axis = word == "top" || word == "bottom";
        if (word == StartEdges[axis])
            box.Anchor[axis] = eAlign::Start;
        else if (word == EndEdges[axis])
            box.Anchor[axis] = eAlign::End;
        else if (word != "center")
            fields.Fail(fmt::format("\"{}\" is not a valid anchor", *anchor));
    }
}

// Runs after the margin and the anchor are read, so an edge replaces both on its own axis. With
// anchor="center" and left="20" the widget sits 20 from the left and stays centred down.
void ReadEdges(const Fields& fields, Box& box)
{
    for (const int axis : {0, 1}) {
        const bool hasStart = fields.Read(StartEdges[axis], box.Margin.Start[axis]);
        const bool hasEnd = fields.Read(EndEdges[axis], box.Margin.End[axis]);
        if (!hasStart && !hasEnd)
            continue;
        box.IsAnchored = true;
        box.Anchor[axis] = hasStart && hasEnd ? eAlign::Stretch : hasStart ? eAlign::Start : eAlign::End;
    }
}

} // namespace

void Box::Read(const Fields& fields)
{
    // A single value serves both axes. Width and height are read afterwards and replace their
    // part: size="100" with width="50%" is half the parent across and 100 down.
    if (const auto size = fields.Find<std::vector<Length>>("size"); size && !size->empty())
        Size = {size->front(), size->back()};
    fields.Read("width", Size[0]);
    fields.Read("height", Size[1]);
    fields.Read("minWidth", MinSize.x);
    fields.Read("minHeight", MinSize.y);
    fields.Read("maxWidth", MaxSize.x);
    fields.Read("maxHeight", MaxSize.y);
    fields.Read("aspect", Aspect);
    fields.Read("margin", Margin);
    fields.Read("padding", Padding);
    fields.Read("grow", Grow);
    fields.Read("self", Self);
    ReadAnchor(fields, *this);
    ReadEdges(fields, *this);

    fields.Read("layout", Layout);
    fields.Read("gap", Gap);
    fields.Read("align", Align);
    fields.Read("justify", Justify);
    fields.Read("columns", Columns);
    fields.Read("cell", Cell);
}

// The names carry no axis: "left" and "top" both mean Start, whichever way the value is used.
bool ParseField(std::string_view text, eAlign& align)
{
    static constexpr std::pair<std::string_view, eAlign> Names[] = {
        {"stretch", eAlign::Stretch}, {"start", eAlign::Start}, {"left", eAlign::Start}, {"top", eAlign::Start},
        {"center", eAlign::Center},   {"end", eAlign::End},     {"right", eAlign::End},  {"bottom", eAlign::End}};
    for (const auto& [name, value] : Names) {
        if (name == text) {
            align = value;
            return true;
        }
    }
    return false;
}

bool ParseField(std::string_view text, Length& length)
{
    if (text == "auto" || text == "-") {
        length = {.Kind = text == "auto" ? Length::eKind::Content : Length::eKind::Unset};
        return true;
    }
    const bool isShare = text.ends_with('%');
    // isShare counts as one character here, cutting the percent sign: "50%" is parsed as 50 and
    // kept as 0.5.
    const std::optional<float> number = ParseFloat(text.substr(0, text.size() - isShare));
    if (number)
        length = isShare ? Length{Length::eKind::Share, *number / 100} : Length{Length::eKind::Units, *number};
    return number.has_value();
}

bool ParseField(std::string_view text, Insets& insets)
{
    std::vector<float> sides;
    if (!ParseField(text, sides) || sides.empty() || sides.size() == 3 || sides.size() > 4)
        return false;
    // Missing sides wrap around: "10 20" gives top and bottom 10, right and left 20. Three values
    // are refused above, as the left side would wrap to the top's value.
    const auto side = [&sides](std::size_t index) { return sides[index % sides.size()]; };
    insets = {.Start = {side(3), side(0)}, .End = {side(1), side(2)}};
    return true;
}

// Stretch is placed like Center. A slack of 40 gives 0, 20 or 40; a negative one lets centred
// content stick out equally at both ends.
float AlignedOffset(eAlign align, float slack)
{
    return align == eAlign::Start ? 0 : align == eAlign::End ? slack : slack / 2;
}

} // namespace Velk
