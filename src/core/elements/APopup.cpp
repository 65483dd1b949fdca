#include "core/elements/APopup.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/Widget.h"

namespace Velk::Mobile {

void APopup::Configure(Fields& fields)
{
    AScreenElement::Configure(fields);
    fields.Read("notice", _isNotice);
}

void APopup::Enter()
{
    if (_isActive || (_isNotice && !PopupManager::TakeNoticeTurn(*this)))
        return;
    GetNode().SetActive(true);
    _view->SetActive(true);
    _isActive = true;
    FadeInDim();
    AddMessage();
    OnEnter();
}

// A see-through dim comes up while the dialog springs open, rather than darkening the screen in one frame. An opaque
// backdrop, as cut-scenes and results have, is there at once.
void APopup::FadeInDim()
{
    Panel* dim = GetNode().Find<Panel>();
    if (!dim)
        return;
    _dimFade.Stop();
    if (!_dimAlpha)
        _dimAlpha = dim->Alpha();
    if (dim->Look().IsOpaqueInside(dim->GetColor().WithAlpha(*_dimAlpha)))
        return;
    dim->SetAlpha(0);
    _dimFade = TweenAlpha(*this, *dim, *_dimAlpha, DimFadeSeconds);
}

void APopup::Exit()
{
    if (_isNotice)
        PopupManager::EndNoticeTurn(*this);
    if (!_isActive)
        return;
    OnExit();
    Unsubscribe();
    LeaveHeadroom(0);
    _view->SetActive(false);
    GetNode().SetActive(false);
    _isActive = false;
}

std::optional<Rect> APopup::DialogArea() const
{
    Widget& view = Widget::Of(*_view);
    if (!_view->IsActive() || view.Height() >= Widget::Of(GetNode()).Height())
        return std::nullopt;
    Rect area = view.LaidOutScreenRect();
    // Where it reaches with its own margin, while it leaves headroom.
    if (_usualMargin) {
        area.Min.y += view.GetBox().Margin.Start.y - _usualMargin->Start.y;
        area.Max.y -= view.GetBox().Margin.End.y - _usualMargin->End.y;
    }
    return area;
}

void APopup::LeaveHeadroom(float headroom)
{
    Widget& view = Widget::Of(*_view);
    // A layer over the whole screen has nothing to move.
    if (!_usualMargin && (headroom <= 0 || !DialogArea()))
        return;
    if (!_usualMargin)
        _usualMargin = view.GetBox().Margin;
    Insets margin = *_usualMargin;
    margin.Start.y += headroom;
    const auto setMargin = [&view](const Insets& to) {
        const Insets& now = view.GetBox().Margin;
        if (now.Start != to.Start || now.End != to.End)
            view.EditBox().Margin = to;
    };
    setMargin(margin);
    if (headroom > 0) {
        // Too tall for what is left: it gives up its margin below before it would reach up under the toast.
        const float spare = Widget::Of(GetNode()).Height() - margin.Total().y - view.Height();
        if (spare < 0) {
            margin.End.y = std::max(margin.End.y + spare, 0.0f);
            margin.Start.y = std::max(Widget::Of(GetNode()).Height() - margin.End.y - view.Height(), 0.0f);
            setMargin(margin);
        }
    } else {
        _usualMargin.reset();
    }
}

void APopup::PopIn()
{
    _view->SetLocalScale(Vec3(0));
    TweenScale(*this, *_view, Vec3(1), 0.15f).Ease(eEase::OutBack);
}

} // namespace Velk::Mobile
