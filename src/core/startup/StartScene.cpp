/*
 * Records screen size and language, then either starts the services or, with no network, shows a
 * popup whose button quits. StartServices runs analytics and the data models side by side with
 * preparing the main stage, and activates the stage only when all of that is done. OnCreate fills
 * Config before OnStart can open the popup, which picks its words by the language stored there.
 */
#include "backend/account/FacebookManager.h"
#include "backend/analytics/AnalyticsManager.h"
#include "core/Config.h"
#include "core/Namespaces.h"
#include "data/DataModelManager.h"
#include "data/Util.h"
#include "engine/device/Preferences.h"
#include "engine/device/Screen.h"
#include "engine/scene/Bound.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

// Says that there is no network and offers only to quit. It runs before the text table is loaded, so it carries its
// own words.
class CheckInternetPopup final : public Component {
public:
    void Enter()
    {
        // Every language other than Korean gets the English words.
        const bool isKorean = Config::Get().CurrLanguage == eLanguage::Korean;
        _titleTxt->SetText(isKorean ? "알림" : "ALERT");
        _infoTxt->SetText(isKorean ? "인터넷 연결을 확인해주세요" : "Please check your \ninternet connection");
        _btnTxt->SetText(isKorean ? "종료" : "QUIT");
        GetNode().SetActive(true);
    }

private:
    void OnCreate() override { _exitBtn->Clicked.Add(this, &CheckInternetPopup::OnClickExitBtn); }
    void OnClickExitBtn() { Device::Quit(); }

    Bound<Text> _titleTxt{this, "_titleTxt"};
    Bound<Text> _infoTxt{this, "_infoTxt"};
    Bound<Text> _btnTxt{this, "_btnTxt"};
    Bound<Button> _exitBtn{this, "_exitBtn"};
};
VELK_COMPONENT(CheckInternetPopup);

// The first half of start-up: learns about the device, starts the first services and opens the main stage.
class StartScene final : public Component {
    void OnCreate() override
    {
        Config& config = Config::Get();
        config.DeviceWidth = static_cast<int>(Screen::Width());
        config.DeviceHeight = static_cast<int>(Screen::Height());
        config.CurrLanguage = Device::Language();
        _popup->GetNode().SetActive(false);
    }

    void OnStart() override
    {
        if (Device::IsNetworkReachable())
            StartRoutine(StartServices());
        else
            _popup->Enter();
    }

    Routine StartServices()
    {
        AnalyticsManager::LogEvent(eEventID::enter_scene_1_start);
        Util::SetGraphicQuality(Preferences::GetInt("ResolutionType"));
        Device::KeepAwake(true);

        // Set before the calls below, so that a callback arriving at once is still counted. The
        // two are analytics and the data models; Facebook takes no callback and is not waited for.
        _startingCount = 2;
        const Action onStarted = Guard([this] { --_startingCount; });
        FacebookManager::Init();
        AnalyticsManager::Init(onStarted);
        DataModelManager::LoadAsyncRegistDataModel(onStarted);
        Stage::Prepare("Stages/Main");
        co_await WaitUntil([this] { return _startingCount == 0; });
        // Installed only now because the registered models, the localizing one among them, have
        // finished loading.
        Engine::Get<Translator>().Translate = [](std::string_view key) { return Util::GetLocalizingText(key); };

        co_await WaitUntil(Stage::IsPrepared);
        // This second comes on top of however long the preparing took.
        co_await WaitSeconds(1);
        Stage::Activate();
    }

    Bound<CheckInternetPopup> _popup{this, "_popup"};
    int _startingCount = 0;
};
VELK_COMPONENT(StartScene);
