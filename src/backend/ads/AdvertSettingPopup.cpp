/*
 * Takes the player's yes or no on personalised advertisements and hands it to a handler chosen
 * when the popup opens. On the first run that is the action from the opening message; from the
 * settings it is SetPersonalADSetting, which applies and saves the choice itself. Either answer
 * closes the popup.
 */
#include "backend/Messages.h"
#include "backend/ads/AdsManager.h"
#include "core/elements/APopup.h"
#include "data/DataModelManager.h"
#include "data/player/GameDataModel.h"
#include "engine/ui/Button.h"

// Asks whether advertisements may be personalised: once on the first run, and from the settings.
class AdvertSettingPopup final : public APopup {
    void AddInitializeMessage() override { Listen(&AdvertSettingPopup::OnInitAdvertSettingPopup); }

    void OnLoadComplete() override
    {
        _agreeBtn->Clicked.Add(this, [this] { Answer(true); });
        _deniedBtn->Clicked.Add(this, [this] { Answer(false); });
        _closeBtn->Clicked.Add(this, &AdvertSettingPopup::Close);
    }

    void OnInitAdvertSettingPopup(const InitAdvertSettingPopupMsg& msg)
    {
        // The first run offers no close button, so the player has to choose one of the two
        // answers.
        _closeBtn->SetActive(!msg.IsInitial);
        _btnEvent = msg.IsInitial ? msg.Action : SetPersonalADSetting;
    }

    void Answer(bool isAgreed)
    {
        CallIfSet(_btnEvent, isAgreed);
        Close();
    }

    void Close()
    {
        // Dropped so that a later click cannot reach the handler of an earlier opening.
        _btnEvent = nullptr;
        PopupManager::ExitPopup<AdvertSettingPopup>();
    }

    static void SetPersonalADSetting(bool isPersonalAD)
    {
        GameDataModel& game = DataModelManager::Require<GameDataModel>();
        game.GameSettingData().IsPersonalAD = isPersonalAD;
        AdsManager::SetPersonalAD(isPersonalAD);
        game.SaveGameSettingData();
        // Sent last, so that the settings popup is set up from the new value.
        Message::Send(InitGameSettingPopupMsg::Current());
    }

    Bound<Button> _agreeBtn{this, "_agreeBtn"};
    Bound<Button> _deniedBtn{this, "_deniedBtn"};
    Bound<Button> _closeBtn{this, "_closeBtn"};
    Callback<bool> _btnEvent;
};
VELK_COMPONENT(AdvertSettingPopup);
