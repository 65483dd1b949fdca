#pragma once

#include "engine/device/Input.h"
#include "engine/scene/Bound.h"
#include "engine/ui/Control.h"
#include "engine/ui/Text.h"

namespace Velk {

// One line that the player writes. A tap gives it the keyboard; Enter, Escape or a touch elsewhere takes it away.
class TextInput final : public Control {
public:
    // With the syllable that the input method is still composing.
    std::string GetText() const;
    void SetText(std::string_view text);

    bool IsFocused() const { return _isFocused; }
    void Focus();
    void Blur();

    Event<const std::string&> Changed;
    Event<const std::string&> Submitted;

private:
    void Configure(Fields& fields) override;
    void OnCreate() override { Refresh(); }
    void OnDisable() override;
    void OnFrame() override;
    void OnUse() override { Focus(); }

    void Take(const TouchEvent& touch);
    void Take(const KeyEvent& key);
    void Take(const TextEvent& text);
    void Take(const WheelEvent&) {}
    std::u32string Admitted(std::string_view text) const;
    void Insert(const std::u32string& characters);
    void Refresh();

    Bound<Text> _text{this, "_text"};
    Bound<Node> _placeholder{this, "_placeholder"};
    Bound<Widget> _caret{this, "_caret"};
    std::u32string _characters;
    std::u32string _composition;
    std::size_t _cursor = 0;
    int _limit = 64;
    bool _isFocused = false;
};

} // namespace Velk
