/*
 * Shows an event picture in the player's language and closes on a click. If the toggle is on at
 * that moment, a marker is saved in the preferences; the popup does not read it back itself.
 */
#include "core/Config.h"
#include "core/elements/APopup.h"
#include "data/Constants.h"
#include "engine/device/Preferences.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

// Announces the double-experience hours at every visit to the lobby, until the player has had enough of it.
class EventExpPopup final : public APopup {
    // The marker stored under PREFS_EVENT_EXP_POPUP. Code that tests for the dismissal has to
    // compare with this same value.
    static constexpr int Dismissed = 333;

    void Configure(Fields& fields) override
    {
        APopup::Configure(fields);
        fields.Read("krSprite", _krSprite);
        fields.Read("enSprite", _enSprite);
    }

    void OnLoadComplete() override { _closeBtn->Clicked.Add(this, &EventExpPopup::OnClickClose); }
    // Takes the picture off the image on unloading; OnEnter sets it again.
    void OnUnload() override { _mainImg->SetSprite(nullptr); }

    void OnEnter() override
    {
        // Chosen at each entry, so a language change shows at the next opening.
        _mainImg->SetSprite(Config::Get().CurrLanguage == eLanguage::Korean ? _krSprite : _enSprite);
    }

    void OnClickClose()
    {
        // The toggle counts only at closing, so switching it on and off again saves nothing. With
        // it off, the stored preference is left as it was.
        if (_isToggle->IsOn())
            Preferences::SetInt(Constants::PREFS_EVENT_EXP_POPUP, Dismissed);
        PopupManager::ExitPopup<EventExpPopup>();
    }

    Bound<Button> _closeBtn{this, "_closeBtn"};
    Bound<Toggle> _isToggle{this, "_isToggle"};
    Bound<Image> _mainImg{this, "_mainImg"};
    SpritePtr _krSprite;
    SpritePtr _enSprite;
};

VELK_COMPONENT(EventExpPopup);
