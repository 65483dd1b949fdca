/*
 * Keeps the held flag and the button's picture in step by changing both in SetHeld.
 */
#include "combat/input/AttackBtn.h"

#include "engine/scene/Fields.h"

namespace Velk::Mobile {

VELK_COMPONENT(AttackBtn);

void AttackBtn::Configure(Fields& fields)
{
    fields.Read("onImg", _onImg);
    fields.Read("offImg", _offImg);
}

void AttackBtn::SetHeld(bool isHeld)
{
    _isAtk = isHeld;
    _mainImg->SetSprite(isHeld ? _onImg : _offImg);
}

} // namespace Velk::Mobile
