/*
 * Edits one line of text from the frame's input events. Committed characters are kept decoded, one
 * element per code point, with a cursor among them; the syllable being composed is held apart and
 * only joined in at the cursor by GetText. While focused, OnFrame hands each event to the matching
 * Take, then refreshes the shown text and caret.
 */
#include "engine/ui/TextInput.h"

#include "base/Utf8.h"
#include "engine/scene/Fields.h"

namespace Velk {

VELK_COMPONENT(TextInput);

void TextInput::Configure(Fields& fields)
{
    Control::Configure(fields);
    fields.Read("limit", _limit);
}

std::string TextInput::GetText() const
{
    return Utf8::Encode(std::u32string(_characters).insert(_cursor, _composition));
}

void TextInput::SetText(std::string_view text)
{
    _characters.clear();
    _composition.clear();
    _cursor = 0;
    Insert(Admitted(text));
    Refresh();
}

void TextInput::Focus()
{
    _isFocused = true;
    Input::SetTextEntry(GetWidget().ScreenRect());
    Refresh();
}

void TextInput::Blur()
{
    // Makes a second call harmless, such as OnDisable after Enter.
    if (!std::exchange(_isFocused, false))
        return;
    // Commits the unfinished syllable, so the text reads the same before and after.
    Insert(std::exchange(_composition, {}));
    Input::SetTextEntry(std::nullopt);
    Refresh();
}

void TextInput::OnDisable()
{
    Control::OnDisable();
    Blur();
}

void TextInput::OnFrame()
{
    if (!_isFocused || Input::Events().empty())
        return;
    const std::string before = GetText();
    for (const InputEvent& event : Input::Events())
        if (_isFocused)
            std::visit([this](const auto& taken) { Take(taken); }, event);
    Refresh();
    // Raised at most once a frame, however many events came, and after any Submitted from the
    // loop.
    if (const std::string text = GetText(); text != before)
        Changed.Raise(text);
}

void TextInput::Take(const TouchEvent& touch)
{
    if (touch.Phase == eTouchPhase::Began && !GetWidget().ScreenRect().Contains(touch.Position))
        Blur();
}

// While it is composing, the keys belong to the input method.
void TextInput::Take(const KeyEvent& key)
{
    if (!key.IsDown || !_composition.empty())
        return;
    switch (key.Key) {
    // The comparison counts as 1 or 0, so the cursor stops at either end.
    case eKey::Left: _cursor -= _cursor > 0; break;
    case eKey::Right: _cursor += _cursor < _characters.size(); break;
    case eKey::Home: _cursor = 0; break;
    case eKey::End: _cursor = _characters.size(); break;
    case eKey::Delete: _characters.erase(_cursor, 1); break;
    case eKey::Backspace:
        if (_cursor > 0)
            _characters.erase(--_cursor, 1);
        break;
    case eKey::Escape: Blur(); break;
    case eKey::Enter:
        Blur();
        Submitted.Raise(GetText());
        break;
    default: break;
    }
}

void TextInput::Take(const TextEvent& text)
{
    _composition.clear();
    if (text.IsComposing)
        _composition = Admitted(text.Text);
    else
        Insert(Admitted(text.Text));
}

// The printable characters, as many as there is room for.
std::u32string TextInput::Admitted(std::string_view text) const
{
    std::u32string characters = Utf8::Decode(text);
    // Drops control characters such as tabs and line breaks, and whatever could not be decoded.
    std::erase_if(characters, [](char32_t code) { return code < U' ' || code == Utf8::Replacement; });
    // With a limit of 64 and 60 characters committed, 4 more are let in.
    return characters.substr(0, _limit - _characters.size());
}

void TextInput::Insert(const std::u32string& characters)
{
    _characters.insert(_cursor, characters);
    _cursor += characters.size();
}

void TextInput::Refresh()
{
    _text->SetText(GetText());
    _placeholder->SetActive(_text->GetText().empty() && !_isFocused);
    _caret->GetNode().SetActive(_isFocused);
    // Needs the new text set above, as the offset is measured from it. The caret stands after the
    // composed syllable.
    if (_isFocused)
        _caret->SetOffset({_text->CaretOffset(_cursor + _composition.size()), 0});
}

} // namespace Velk
