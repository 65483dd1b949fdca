/*
 * Indexes the hint panels by type on loading, then shows the batch that each message names after
 * hiding every panel. A panel's close button hides that panel and sends the request that moves the
 * queue on.
 */
#include "core/elements/AUI.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "lobby/guide/Messages.h"

// One hint. Closing it asks for the next batch.
class LobbyGuidePanel final : public Component {
public:
    eLobbyGuideType Type() const { return _type; }

    void Init()
    {
        // Init runs each time the hint is shown, so the earlier handler is removed first;
        // otherwise one tap would send several requests.
        _closeBtn->Clicked.Clear();
        _closeBtn->Clicked.Add(this, [this] {
            GetNode().SetActive(false);
            Message::Send(ShowLobbyGuideMsg{});
        });
    }

private:
    void Configure(Fields& fields) override { fields.Read("type", _type); }

    eLobbyGuideType _type = eLobbyGuideType::LinkAccount;
    Bound<Button> _closeBtn{this, "_closeBtn"};
};

// Holds the hints that float over the lobby.
class LobbyGuideUI final : public AUI {
    void AddMessage() override { Listen(&LobbyGuideUI::OnShowLobbyGuideUI, &LobbyGuideUI::OnClearLobbyGuideUI); }

    void OnLoadComplete() override
    {
        // Panels that start inactive have to be found as well, because at() throws for a hint that
        // has no panel in the map.
        for (LobbyGuidePanel* panel : GetNode().FindAllInTree<LobbyGuidePanel>(eSearch::IncludeHidden))
            _infoPanels.emplace(panel->Type(), panel);
    }

    void OnShowLobbyGuideUI(const ShowLobbyGuideUIMsg& msg)
    {
        HideAll();
        for (const eLobbyGuideType hint : msg.ShowTypeList) {
            _infoPanels.at(hint)->Init();
            _infoPanels.at(hint)->GetNode().SetActive(true);
        }
    }

    void OnClearLobbyGuideUI(const ClearLobbyGuideUIMsg&) { HideAll(); }

    void HideAll()
    {
        for (const auto& [hint, panel] : _infoPanels)
            panel->GetNode().SetActive(false);
    }

    std::map<eLobbyGuideType, LobbyGuidePanel*> _infoPanels;
};

VELK_COMPONENT(LobbyGuidePanel);
VELK_COMPONENT(LobbyGuideUI);
