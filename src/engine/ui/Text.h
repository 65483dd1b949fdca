#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/text/TextLayout.h"

namespace Velk {

// Turns the "@key" of a template into the player's language. The game installs the function; without one the key shows.
struct Translator {
    static std::string Resolve(std::string_view written);

    std::function<std::string(std::string_view key)> Translate;
};

// Words, optionally after an icon. They shrink where they would not fit.
class Text final : public Graphic {
public:
    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text);
    // As it reads, without markup.
    std::string PlainText() const;

    eFont GetFont() const { return _font.Family; }
    void SetFont(eFont font);
    // Back to the font that needs no choosing.
    void ClearFont() { SetFont(eFont::Latin); }
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size);
    // Off for whatever a player wrote.
    void SetMarkup(bool hasMarkup);
    void SetOutlineColor(Color color) { _outlineColor = color; }
    void SetIcon(SpritePtr icon);

    // From the widget's left edge to the gap before this character of a single line.
    float CaretOffset(std::size_t characterIndex);
    // The size in screen units at which the words are drawn, once shrunk to fit their widget and scaled with it.
    float ShownFontSize();
    // Whether the words run out of their widget even at the smallest size that they may shrink to.
    bool IsCut();
    // Where the icon and the words are drawn, on the screen, without the air above and below the lines.
    Rect ShownWordsRect();

    eDepth Depth() const override { return eDepth::Front; }
    float NaturalWidth() override;
    float NaturalHeight(float width) override;

private:
    void Configure(Fields& fields) override;
    void Paint(Brush& brush) override;

    void Changed();
    TextLayout Arranged(float fontSize, float width) const;
    float IconSpace() const;
    void Fit();
    Vec2 Corner() const;

    std::string _text;
    Font _font;
    float _fontSize = 36;
    float _lineHeight = 1.25f;
    eAlign _align = eAlign::Center;
    eAlign _verticalAlign = eAlign::Center;
    bool _wraps = false;
    bool _shrinks = true;
    bool _hasMarkup = true;
    float _outline = 0;
    float _drop = 0;
    Color _outlineColor = Colors::Black;
    SpritePtr _icon;
    float _iconSize = 0;

    TextLayout _layout;
    float _fittedFontSize = 0;
    bool _isCut = false;
    std::optional<Vec2> _fittedSpace;
};

} // namespace Velk
