/*
 * Joins the hero panel and the bag into one screen and passes messages on to them. Full changes go
 * through Refill, which reads the current hero from the models, so senders must update the models
 * first. A changed stat or skill goes straight to the hero panel and leaves the bag untouched.
 */
#include "core/elements/AUI.h"
#include "data/Models.h"
#include "engine/scene/Fields.h"
#include "roster/characters/Messages.h"
#include "roster/inventory/CharacterPanel.h"
#include "roster/inventory/ItemPanel.h"
#include "roster/inventory/Messages.h"
#include "roster/skills/Messages.h"

// The lobby's inventory panel: the current hero above the bag.
class LobbyInventoryUI final : public AUI {
    // The scene's "firstTab" field can replace the default tab, All.
    void Configure(Fields& fields) override { fields.Read("firstTab", _curInventoryTab); }

    // Registered apart from the rest because the controller sends this message before it enters
    // the UI.
    void AddInitializeMessage() override { Listen(&LobbyInventoryUI::OnInitLobbyInventoryUI); }

    void AddMessage() override
    {
        Listen(&LobbyInventoryUI::OnSetStatus, &LobbyInventoryUI::OnChangeSkillComplete,
               &LobbyInventoryUI::OnUpdateCharacterInfo);
    }

    void OnLoadComplete() override
    {
        _characterPanel->Load();
        _itemPanel->Load();
    }

    void OnExit() override
    {
        _characterPanel->Exit();
        _itemPanel->Exit();
    }

    void OnInitLobbyInventoryUI(const InitLobbyInventoryUIMsg&) { Refill(); }

    // The hero that changed may be another, but this panel acts on the current one; an awakening also unlocks cells
    // of the bag.
    void OnUpdateCharacterInfo(const UpdateCharacterInfoMsg&) { Refill(); }

    // The message brings the new value with it, so a single stat is redrawn without reading the
    // hero again.
    void OnSetStatus(const SetStatusMsg& msg) { _characterPanel->UpdateStatInfo(msg.StatusID, msg.Value); }

    void OnChangeSkillComplete(const ChangeSkillCompleteMsg& msg)
    {
        _characterPanel->UpdateSkillBtn(msg.ButtonID, msg.SkillCode);
    }

    // Hands the bag the configured tab each time, as nothing else in this class changes
    // _curInventoryTab.
    void Refill()
    {
        _characterPanel->Enter(Models::CurrentHero());
        _itemPanel->Enter(_curInventoryTab);
    }

    Bound<Inventory::CharacterPanel> _characterPanel{this, "_characterPanel"};
    Bound<Inventory::ItemPanel> _itemPanel{this, "_itemPanel"};
    eInventoryType _curInventoryTab = eInventoryType::All;
};

VELK_COMPONENT(LobbyInventoryUI);
