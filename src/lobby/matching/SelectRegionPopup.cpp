/*
 * Lets the player choose a region from buttons that each know their own. A click goes from the
 * button through a callback to the popup, which moves the mark, sends the region in a message and
 * closes. The launcher is read on entry but not changed here, so the choice takes effect through
 * the message's receiver.
 */
#include "core/elements/APopup.h"
#include "core/registries/PopupManager.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "lobby/matching/Messages.h"
#include "match/session/NimbraLauncher.h"

// One region to choose. All but the chosen one lie under a cover.
class RegionBtn final : public Component {
public:
    eNimbraRegion Region() const { return _region; }

    void Init(Callback<eNimbraRegion> onClick)
    {
        // The region is read from the button at the click, so the popup can give every button the
        // same callback.
        _mainBtn->Clicked.Add(this, [this, onClick] { onClick(_region); });
    }

    // The cover marks the regions not chosen; it does not by itself change whether the button
    // reacts.
    void SetAble(eNimbraRegion chosen) { _coverGo->SetActive(chosen != _region); }

private:
    void Configure(Fields& fields) override { _region = fields.Require<eNimbraRegion>("region"); }

    Bound<Button> _mainBtn{this};
    Bound<Node> _coverGo{this, "_coverGo"};
    eNimbraRegion _region = eNimbraRegion::auto_;
};

// Lets the player pick where matches are played. The main panel applies the choice.
class SelectRegionPopup final : public APopup {
    void OnLoadComplete() override
    {
        _closeBtn->Clicked.Add(this, &PopupManager::ExitPopup<SelectRegionPopup>);
        for (RegionBtn* button : _regionBtns)
            button->Init([this](eNimbraRegion region) { OnSelectRegion(region); });
    }

    // Starts from the launcher's region, so a change made elsewhere is shown too.
    void OnEnter() override { Mark(NimbraLauncher::Region()); }

    void OnSelectRegion(eNimbraRegion region)
    {
        Mark(region);
        Message::Send(ChangeNimbraRegionMsg{.Region = region});
        PopupManager::ExitPopup<SelectRegionPopup>();
    }

    // Goes through all the buttons, so the old choice is covered in the same pass that uncovers
    // the new one.
    void Mark(eNimbraRegion region)
    {
        for (RegionBtn* button : _regionBtns)
            button->SetAble(region);
    }

    Bound<Button> _closeBtn{this, "_closeBtn"};
    BoundList<RegionBtn> _regionBtns{this};
};

VELK_COMPONENT(RegionBtn);
VELK_COMPONENT(SelectRegionPopup);
