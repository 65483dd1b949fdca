#include "engine/ui/Glide.h"

#include "engine/scene/Fields.h"
#include "engine/ui/UiTweens.h"

namespace Velk {

VELK_COMPONENT(Glide);

void Glide::Configure(Fields& fields)
{
    WidgetPart::Configure(fields);
    fields.Read("glide", _seconds);
}

// A widget shown again starts where it is then laid out.
void Glide::OnDisable()
{
    _tween.Stop();
    GetWidget().SetOffset(Vec2(0));
    _place.reset();
}

// Late in the frame, once whatever moved the layout has run, so that the frame is drawn from the old place.
void Glide::OnLateFrame()
{
    Widget& widget = GetWidget();
    const Vec2 place = widget.CenterInParent() - widget.Offset();
    if (_place && glm::distance(*_place, place) > 0.5f) {
        _tween.Stop();
        widget.SetOffset(widget.Offset() + *_place - place);
        _tween = TweenOffset(*this, widget, Vec2(0), _seconds).Ease(eEase::OutCubic);
    }
    _place = place;
}

} // namespace Velk
