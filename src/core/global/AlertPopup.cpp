#include "core/global/AlertPopup.h"

#include "data/Util.h"
#include "engine/ui/Widget.h"

VELK_COMPONENT(AlertPopup);

void AlertPopup::OnEnter()
{
    constexpr float ShownSeconds = 1.5f;
    KeepClearOfDialogs();
    PopIn();
    CallLater(ShownSeconds, AutoClose);
}

// A dialog may open or close while the toast is shown.
void AlertPopup::OnLateFrame()
{
    if (_isActive)
        KeepClearOfDialogs();
}

void AlertPopup::OnExit()
{
    _isAtTop = false;
    PopupManager::SetHeadroom(0, *this);
}

// In its usual place when that is clear; else just above or just below the dialogs, whichever is nearer that place.
// Where neither leaves room, it stands at the top of the screen and the dialogs move down out of its way, shrinking
// what they can, until it has gone or they have closed.
void AlertPopup::KeepClearOfDialogs()
{
    constexpr float Gap = 24;  // units from a dialog
    constexpr float Edge = 24; // and from the screen's edge
    Widget& view = Widget::Of(*_view);
    if (!_usualOffset)
        _usualOffset = view.Offset();

    float top = std::numeric_limits<float>::max(), bottom = std::numeric_limits<float>::lowest();
    for (const APopup* popup : PopupManager::ShownPopups())
        if (const std::optional<Rect> area = popup != this ? popup->DialogArea() : std::nullopt) {
            top = std::min(top, area->Min.y);
            bottom = std::max(bottom, area->Max.y);
        }

    // In screen points, Y down, from where layout puts the toast.
    const Rect toast = view.LaidOutScreenRect();
    const Rect screen = Widget::Of(GetNode()).ScreenRect();
    const float scale = toast.Height() / view.Height();
    const float usual = -_usualOffset->y * scale, gap = Gap * scale, edge = Edge * scale;
    const float atTop = screen.Min.y + edge - toast.Min.y;
    const auto isClear = [&](float shift) {
        return toast.Max.y + shift + gap <= top || toast.Min.y + shift - gap >= bottom;
    };
    const bool hasDialogs = top < bottom;
    _isAtTop = _isAtTop && hasDialogs;
    float shift = usual;
    if (hasDialogs && !_isAtTop && !isClear(usual)) {
        const float above = top - gap - toast.Max.y, below = bottom + gap - toast.Min.y;
        const bool fitsAbove = toast.Min.y + above >= screen.Min.y + edge;
        const bool fitsBelow = toast.Max.y + below <= screen.Max.y - edge;
        if (fitsAbove && fitsBelow)
            shift = std::abs(above - usual) <= std::abs(below - usual) ? above : below;
        else if (fitsAbove || fitsBelow)
            shift = fitsAbove ? above : below;
        else
            _isAtTop = true;
    }
    if (_isAtTop)
        shift = atTop;
    PopupManager::SetHeadroom(_isAtTop ? (edge + toast.Height() + gap) / scale : 0, *this);
    view.SetOffset({_usualOffset->x, -shift / scale});
}

void AlertPopup::OnInitAlertPopup(const InitAlertPopupMsg& msg)
{
    const std::string title = Util::GetLocalizingText("alertid_" + ToLower(EnumName(msg.AlertID)));
    _alertIDTxt->SetText(title);
    _alertInfoTxt->SetText(msg.Log);
    // A message that only says the title again, such as "Error" under "Error", is not shown twice.
    _alertInfoTxt->SetActive(!msg.Log.empty() && msg.Log != title);
}
