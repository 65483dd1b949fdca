/*
 * Plays a sound and shrinks the picture when a control is pressed.
 */
#include "core/sound/ButtonDirection.h"

#include "core/sound/SoundManager.h"
#include "engine/scene/Fields.h"

namespace Velk::Mobile {

VELK_COMPONENT(ButtonDirection);

void ButtonDirection::Configure(Fields& fields) { fields.Read("sound", ButtonType); }

void ButtonDirection::OnPointerDown(const PointerEvent&)
{
    // Indexed by eButtonType, so both must keep the same order: Menu is 2 and picks Btn_Menu.
    constexpr std::array Sounds{eSoundName::Btn_Ok, eSoundName::Btn_Close, eSoundName::Btn_Menu};
    if (SoundManager::IsInit())
        SoundManager::PlaySound2D(Sounds[ToInt(ButtonType)]);
    ScalePicture(0.9f);
}

void ButtonDirection::ScalePicture(float factor)
{
    // Scales from the size noted at creation, so repeated presses do not add up.
    if (_imageTr)
        _imageTr->SetLocalScale(_scale * factor);
}

} // namespace Velk::Mobile
