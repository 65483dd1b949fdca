/*
 * Keeps a list of option texts and a chosen index, and mirrors the choice in the caption. A use
 * opens a menu instance with one row per option; a row's click closes the menu and goes through
 * SetValue, which raises Changed only on a real change.
 */
#include "engine/ui/Dropdown.h"

#include "engine/device/Screen.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"

namespace Velk {
namespace {

constexpr float ListGap = 8;

} // namespace

VELK_COMPONENT(Dropdown);

void Dropdown::Configure(Fields& fields)
{
    Control::Configure(fields);
    // Stored as read, perhaps out of range; OnCreate passes it through SetValueSilently, which
    // clamps it.
    fields.Read("value", _value);
    for (const Fields& option : fields.Children("option"))
        _options.push_back(Translator::Resolve(option.Require<std::string>("text")));
}

void Dropdown::SetOptions(std::vector<std::string> options)
{
    // The open rows hold indices into the old options, so the menu goes before the list is
    // replaced.
    Close();
    _options = std::move(options);
    SetValueSilently(_value);
}

void Dropdown::SetValue(int index)
{
    const int before = _value;
    SetValueSilently(index);
    if (_value != before)
        Changed.Raise(_value);
}

void Dropdown::SetValueSilently(int index)
{
    // The lower bound is applied last: with no options the upper bound is -1, and the value still
    // ends at 0.
    _value = std::max(std::min(index, static_cast<int>(_options.size()) - 1), 0);
    _caption->SetText(_options.empty() ? "" : _options[_value]);
}

void Dropdown::OnDisable()
{
    Control::OnDisable();
    Close();
}

void Dropdown::OnUse()
{
    Close();
    _menu = Instantiate("Widgets/DropdownMenu");
    _menu->Get<Button>().Clicked.Add(this, &Dropdown::Close);
    Node& rows = *_menu->FindNode("_rows");
    for (int index = 0; index < std::ssize(_options); ++index)
        AddRow(rows, index);

    const Rect field = GetWidget().ScreenRect();
    Widget& list = _menu->FindNode("_list")->Get<Widget>();
    list.SetWidth(field.Width());
    // Distance between the two centres: a field 60 high and a list 200 high give 130 + 8 = 138.
    // The list opens above when it would pass the screen's bottom.
    const float reach = (field.Height() + list.Height()) / 2 + ListGap;
    const bool fitsBelow = field.Max.y + ListGap + list.Height() <= Screen::Height();
    list.MoveToScreenPoint(field.Center() + Vec2(0, fitsBelow ? reach : -reach));
}

void Dropdown::AddRow(Node& list, int index)
{
    Node& row = Instantiate("Widgets/DropdownOption", {.Parent = &list});
    row.FindNode("_chosen")->SetActive(index == _value);
    Text& label = *row.FindInTree<Text>();
    label.SetFont(_caption->GetFont());
    label.SetText(_options[index]);
    row.Get<Button>().Clicked.Add(this, [this, index] {
        Close();
        SetValue(index);
    });
}

void Dropdown::Close()
{
    if (_menu)
        _menu->Destroy();
}

} // namespace Velk
