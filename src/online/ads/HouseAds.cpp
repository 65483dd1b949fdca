/*
 * Plays an advertising network's steps with two screens of the game's own. UpdateConsent must come
 * first, then the form if consent has not been accepted, then Initialize; only after these does
 * LoadRewarded give an advertisement. Both screens report through the Answer of YesNoScreen, which
 * Close calls with a yes or a no. The form and the card share _screen, so that one is refused
 * while the other is up. Results reach the caller through CompleteLater, never from within the
 * call.
 */
#include "online/ads/HouseAds.h"

#include "engine/device/Preferences.h"
#include "engine/scene/Bound.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Velk::Online {
namespace {

constexpr std::string_view ConsentPreference = "HouseAdsConsent";

// The completion and its values are moved into the posted job, so nothing in it refers to the
// caller's locals. An unset completion is skipped.
template <class Completion, class... Values>
void CompleteLater(Completion completion, Values... values)
{
    Engine::Post(
        [completion = std::move(completion), ... values = std::move(values)] { CallIfSet(completion, values...); });
}

} // namespace

// A screen that is closed by one of two buttons, and says once which it was.
class YesNoScreen : public Component {
public:
    Callback<bool> Answer;

protected:
    void Close(bool isYes)
    {
        GetNode().Destroy();
        // Answer is emptied before it is called, so a second click that still arrives finds
        // nothing to run.
        CallIfSet(std::exchange(Answer, nullptr), isYes);
    }
};

class ConsentForm final : public YesNoScreen {
    void OnCreate() override
    {
        _acceptBtn->Clicked.Add(this, [this] { Close(true); });
        _declineBtn->Clicked.Add(this, [this] { Close(false); });
    }

    Bound<Button> _acceptBtn{this, "_acceptBtn"};
    Bound<Button> _declineBtn{this, "_declineBtn"};
};

VELK_COMPONENT(ConsentForm);

// The advertisement itself. Its answer is whether it was watched to the end.
class HouseCard final : public YesNoScreen {
    static constexpr float Seconds = 5;

    void OnCreate() override
    {
        // This button works from the start: closing after three seconds answers false, while after
        // the full five it counts the same as claiming.
        _closeBtn->Clicked.Add(this, [this] { Close(IsOver()); });
        _claimBtn->Clicked.Add(this, [this] { Close(IsOver()); });
        Refresh();
    }

    void OnFrame() override
    {
        // Capped at the full length, so the slider never passes 1 and the seconds left never fall
        // below 0.
        _watched = std::min(Seconds, _watched + Engine::RealDeltaTime());
        Refresh();
    }

    void Refresh()
    {
        _progress->SetValue(_watched / Seconds);
        // Rounded up, so that 3.8 seconds left reads 4, and 0 appears only when the card is over.
        _secondsTxt->SetText(fmt::format("{}", std::ceil(Seconds - _watched)));
        _countdown->SetActive(!IsOver());
        _claimBtn->GetNode().SetActive(IsOver());
    }

    bool IsOver() const { return _watched >= Seconds; }

    Bound<Button> _closeBtn{this, "_closeBtn"};
    Bound<Button> _claimBtn{this, "_claimBtn"};
    Bound<Node> _countdown{this, "_countdown"};
    Bound<Slider> _progress{this, "_progress"};
    Bound<Text> _secondsTxt{this, "_secondsTxt"};
    float _watched = 0;
};

VELK_COMPONENT(HouseCard);

class HouseAds::Ad final : public RewardedAd {
public:
    explicit Ad(HouseAds& network) : _network(network) {}

    bool CanShow() const override { return !_wasShown; }

    void Show(Handlers handlers) override
    {
        // The exchange comes first, so an attempt spends the advertisement even when another
        // screen makes it fail.
        if (std::exchange(_wasShown, true) || _network._screen)
            return CompleteLater(handlers.FailedToShow);
        Node& card = Instantiate("StandIns/HouseCard");
        // Nothing in this code clears _screen after a card or form closes; the checks rely on the
        // reference testing false once its node is gone.
        _network._screen = card;
        card.Get<HouseCard>().Answer = [handlers = std::move(handlers)](bool wasWatched) {
            // Posted ahead of Closed, as the interface promises that order. A card closed early
            // posts Closed alone.
            if (wasWatched)
                CompleteLater(handlers.Rewarded);
            CompleteLater(handlers.Closed);
        };
    }

private:
    HouseAds& _network;
    bool _wasShown = false;
};

// The card is the same for every age, and learns nothing of anyone.
void HouseAds::UpdateConsent(bool, Callback<Status> completion)
{
    // Held in memory only, so each run has to pass this step again, even when acceptance is
    // already stored.
    _isConsentKnown = true;
    CompleteLater(std::move(completion), Status());
}

void HouseAds::ShowConsentFormIfRequired(Callback<Status> completion)
{
    if (!_isConsentKnown || _screen)
        return CompleteLater(std::move(completion), Status(Fail("The consent form cannot be shown now")));
    if (CanRequestAds())
        return CompleteLater(std::move(completion), Status());
    Node& form = Instantiate("StandIns/ConsentForm");
    _screen = form;
    // Declining is a successful answer too. The caller learns of the choice from CanRequestAds,
    // not from the status.
    form.Get<ConsentForm>().Answer = [completion = std::move(completion)](bool isAccepted) {
        Preferences::SetInt(ConsentPreference, isAccepted);
        CompleteLater(completion, Status());
    };
}

bool HouseAds::CanRequestAds() const { return _isConsentKnown && Preferences::GetInt(ConsentPreference) != 0; }

void HouseAds::Initialize(Action completion)
{
    _isInitialized = true;
    CompleteLater(std::move(completion));
}

void HouseAds::LoadRewarded(const std::string&, Callback<Result<std::shared_ptr<RewardedAd>>> completion)
{
    using Loaded = Result<std::shared_ptr<RewardedAd>>;
    // Judged at the time of the call; consent given before the completion runs does not help this
    // request.
    const bool isReady = _isInitialized && CanRequestAds();
    CompleteLater(std::move(completion),
                  isReady ? Loaded(std::make_shared<Ad>(*this)) : Fail("Advertising has not been started"));
}

} // namespace Velk::Online
