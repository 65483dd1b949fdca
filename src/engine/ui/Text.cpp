/*
 * Arranges words and an optional icon within a widget, shrinks the words until they fit, and
 * paints them. The layout is measured in multiples of the font size, so it is multiplied by the
 * fitted size wherever units are needed. Setters that affect the arrangement call Changed, which
 * forgets the last fit, and the next Fit makes a new one. The measuring methods lay out the widget
 * and call Fit first, so their answers match what Paint draws.
 */
#include "engine/ui/Text.h"

#include "base/Utf8.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Fields.h"
#include "engine/ui/draw/Brush.h"
#include "engine/ui/text/Glyphs.h"

namespace Velk {
namespace {

constexpr float IconGap = 10;
constexpr float SmallestShare = 0.35f;
constexpr float ShrinkStep = 0.95f;
// Half a unit of leeway, given both when wrapping and when testing the fit, so that rounding alone
// does not shrink the words.
constexpr float Tolerance = 0.5f;

} // namespace

VELK_COMPONENT(Text);

std::string Translator::Resolve(std::string_view written)
{
    const auto& translate = Engine::Get<Translator>().Translate;
    // Text without the sign is taken literally, except that a backslash followed by n becomes a
    // line break. Only Configure calls this here; SetText stores its text as given.
    if (!written.starts_with('@'))
        return ReplaceAll(written, "\\n", "\n");
    return translate ? translate(written.substr(1)) : std::string(written.substr(1));
}

void Text::Configure(Fields& fields)
{
    Graphic::Configure(fields);
    _text = Translator::Resolve(fields.Get<std::string>("text", ""));
    fields.Read("color", _color);
    fields.Read("font", _font.Family);
    fields.Read("heavy", _font.IsHeavy);
    fields.Read("fontSize", _fontSize);
    fields.Read("lineHeight", _lineHeight);
    fields.Read("align", _align);
    fields.Read("valign", _verticalAlign);
    fields.Read("wrap", _wraps);
    fields.Read("shrink", _shrinks);
    fields.Read("markup", _hasMarkup);
    fields.Read("outline", _outline);
    fields.Read("outlineColor", _outlineColor);
    fields.Read("drop", _drop);
    fields.Read("icon", _icon);
    // Must come after fontSize is read, since the default follows from it: 36 gives 46.8. A later
    // SetFontSize leaves the icon as it is.
    _iconSize = fields.Get("iconSize", _fontSize * 1.3f);
}

void Text::SetText(std::string_view text)
{
    if (_text == text)
        return;
    _text = text;
    Changed();
}

std::string Text::PlainText() const
{
    std::u32string characters;
    for (const MarkedCharacter& character : ReadMarkup(_text, _hasMarkup))
        characters += character.Code;
    return Utf8::Encode(characters);
}

void Text::SetFont(eFont font)
{
    if (std::exchange(_font.Family, font) != font)
        Changed();
}

void Text::SetFontSize(float size)
{
    _fontSize = size;
    Changed();
}

void Text::SetMarkup(bool hasMarkup)
{
    _hasMarkup = hasMarkup;
    Changed();
}

void Text::SetIcon(SpritePtr icon)
{
    _icon = std::move(icon);
    Changed();
}

void Text::Changed()
{
    _fittedSpace.reset();
    // A box fixed in units on both sides keeps its size whatever the words are, so only the others
    // need a new layout.
    if (const auto& [width, height] = GetWidget().GetBox().Size;
        width.Kind != Length::eKind::Units || height.Kind != Length::eKind::Units)
        GetWidget().Invalidate();
}

TextLayout Text::Arranged(float fontSize, float width) const
{
    // The room in multiples of the font size: 360 units without an icon at size 36 give 360.5 /
    // 36, about 10.
    const float room = _wraps ? (width - IconSpace() + Tolerance) / fontSize : TextLayout::NoLimit;
    return {_text, _font, {.MaxWidth = room, .LineHeight = _lineHeight, .Align = _align, .HasMarkup = _hasMarkup}};
}

// The gap counts only when there are words to keep apart from the icon.
float Text::IconSpace() const { return !_icon ? 0 : _text.empty() ? _iconSize : _iconSize + IconGap; }

float Text::NaturalWidth() { return Arranged(_fontSize, TextLayout::NoLimit).Size().x * _fontSize + IconSpace(); }

float Text::NaturalHeight(float width)
{
    return std::max(Arranged(_fontSize, width).Size().y * _fontSize, _icon ? _iconSize : 0);
}

// A single line may stand taller than its box, since most of a line's height is air.
void Text::Fit()
{
    const Vec2 space = GetWidget().ContentRect().Size();
    // Nothing to do while the space is the same and no setter has cleared it.
    if (_fittedSpace == space)
        return;
    _fittedSpace = space;
    const auto fits = [&] {
        const Vec2 spare = space + Tolerance - _layout.Size() * _fittedFontSize;
        return spare.x >= IconSpace() && (spare.y >= 0 || _layout.LineCount() <= 1);
    };
    _fittedFontSize = _fontSize;
    _layout = Arranged(_fontSize, space.x);
    // The limit is tested before each step, so the last size can fall slightly below it: from 36,
    // at most 21 steps lead to about 12.3.
    while (_shrinks && !fits() && _fittedFontSize > _fontSize * SmallestShare) {
        _fittedFontSize *= ShrinkStep;
        // Without wrapping, the same layout is merely drawn smaller. With it, a smaller size lets
        // more words onto a line, so the breaks must be found again.
        if (_wraps)
            _layout = Arranged(_fittedFontSize, space.x);
    }
    _isCut = !fits();
}

// Of the words; the icon stands to their left.
Vec2 Text::Corner() const
{
    const Rect space = GetWidget().ContentRect();
    // Icon and words are aligned as one block. With 300 units of space, words 150 wide and an icon
    // space of 50, there are 100 left to share out; the icon space is then added to reach the
    // words.
    const Vec2 slack = space.Size() - _layout.Size() * _fittedFontSize;
    return space.Min +
           Vec2(AlignedOffset(_align, slack.x - IconSpace()) + IconSpace(), AlignedOffset(_verticalAlign, slack.y));
}

float Text::CaretOffset(std::size_t characterIndex)
{
    GetWidget().LayOut();
    Fit();
    const auto glyphs = _layout.Glyphs();
    // An index past the last glyph gives the end of the words.
    const float pen = characterIndex < glyphs.size() ? glyphs[characterIndex].Pen.x : _layout.Size().x;
    return Corner().x + pen * _fittedFontSize;
}

float Text::ShownFontSize()
{
    Widget& widget = GetWidget();
    widget.LayOut();
    Fit();
    // A widget of 200 units shown 100 wide on screen halves the size: 36 becomes 18. One without
    // width has no such scale and gives the fitted size.
    return widget.Width() > 0 ? _fittedFontSize * widget.ScreenRect().Width() / widget.Width() : _fittedFontSize;
}

bool Text::IsCut()
{
    GetWidget().LayOut();
    Fit();
    return _isCut;
}

Rect Text::ShownWordsRect()
{
    Widget& widget = GetWidget();
    widget.LayOut();
    Fit();
    const Vec2 size = _layout.Size() * _fittedFontSize;
    // Half of what the line height adds to the font size, taken off at the top and the bottom:
    // 1.25 at size 36 gives 4.5 each.
    const float air = std::max(0.0f, _lineHeight - 1) * _fittedFontSize / 2;
    const Vec2 corner = Corner();
    const Rect local{corner + Vec2(-IconSpace(), air), corner + size - Vec2(0, air)};
    const Rect screen = widget.ScreenRect();
    const Vec2 scale = widget.Width() > 0 && widget.Height() > 0 ? screen.Size() / widget.Size() : Vec2(1);
    return {screen.Min + local.Min * scale, screen.Min + local.Max * scale};
}

void Text::Paint(Brush& brush)
{
    Fit();
    const Vec2 corner = Corner();
    const Vec2 size = _layout.Size() * _fittedFontSize;
    if (_icon) {
        const Vec2 native = _icon->NativeSize();
        const Vec2 iconSize = native * (_iconSize / std::max(native.x, native.y));
        // With an icon size of 40 and the gap of 10, the center lies 30 left of the words, which
        // leaves the gap free.
        const Vec2 center = corner + Vec2(_iconSize / 2 - IconSpace(), size.y / 2);
        brush.DrawPicture(_icon->PictureFor(brush, iconSize),
                          brush.Snapped(Rect::FromSize(center - iconSize / 2.0f, iconSize)),
                          Colors::White.WithAlpha(_color.A));
    }
    // Outline and drop shrink along with the words, or they would look too heavy on small ones.
    const float shrunk = _fittedFontSize / _fontSize;
    // The margin of one font size allows for outlines and drops that reach past the words.
    if (brush.Reaches({corner - _fontSize, corner + size + _fontSize}))
        DrawGlyphs(brush, _layout, corner,
                   {.FontSize = _fittedFontSize,
                    .Tint = _color,
                    .Outline = _outline * shrunk,
                    .Drop = _drop * shrunk,
                    .OutlineColor = _outlineColor});
}

} // namespace Velk
