/*
 * Takes a queue of hint batches and passes on one batch at a time, leaving out hints whose bits
 * are set in _showGuideCheck. The mask is read from the preferences on entering and written back
 * when a batch with something new goes out. Each further request moves down the queue.
 */
#include "core/elements/AController.h"
#include "data/Models.h"
#include "data/quests/QuestCode.h"
#include "engine/device/Preferences.h"
#include "lobby/guide/Messages.h"

class LobbyGuideUI;

namespace Velk::Mobile {

// Shows queued batches of hints one after the other, and each hint only once on a device.
class LobbyGuideController final : public AController {
    static constexpr std::string_view ShownHintsKey = "LobbyGuideValue";

    void AddUIList() override { _uiList.Add<LobbyGuideUI>(); }
    void AddMessage() override
    {
        Listen(&LobbyGuideController::OnSetLobbyGuideType, &LobbyGuideController::OnShowLobbyGuide);
    }

    void OnEnter() override
    {
        _showGuideCheck = Preferences::GetInt(ShownHintsKey);
        // Counts the hint as seen in memory only; the bit reaches the preferences with the next
        // batch that is shown.
        if (Models::Quests().QuestAdmin().GetIsClearQuest(static_cast<int>(eQuestCode::Achieve_LinkAccount), false))
            _showGuideCheck |= ToInt(eLobbyGuideType::LinkAccount);
        UIManager::EnterUI<LobbyGuideUI>();
    }

    void OnExit() override { UIManager::ExitUI<LobbyGuideUI>(); }

    void OnSetLobbyGuideType(const SetLobbyGuideTypeMsg& msg)
    {
        if (msg.ShowTypeList.empty())
            return;
        // A new list replaces whatever was left of the old one.
        _showTypesQueue = msg.ShowTypeList;
        ShowLobbyGuide();
    }

    void OnShowLobbyGuide(const ShowLobbyGuideMsg&) { ShowLobbyGuide(); }

    void ShowLobbyGuide()
    {
        while (!_showTypesQueue.empty()) {
            const LobbyGuideBatch hints = TakeUnseen(_showTypesQueue.front());
            _showTypesQueue.pop();
            if (!hints.empty()) {
                Preferences::SetInt(ShownHintsKey, _showGuideCheck);
                return Message::Send(ShowLobbyGuideUIMsg{.ShowTypeList = hints});
            }
            Message::Send(ClearLobbyGuideUIMsg{});
        }
    }

    // Marks the hints it returns as seen. With a mask of 2, a batch of all three gives EditSkill
    // and ReinforceInfo: the set runs in ascending order, so EditSkill adds 4 before ReinforceInfo
    // is tested, and the mask ends at 14.
    LobbyGuideBatch TakeUnseen(const LobbyGuideBatch& batch)
    {
        LobbyGuideBatch taken;
        for (const eLobbyGuideType hint : batch) {
            const bool isTooEarly = hint == eLobbyGuideType::ReinforceInfo && !WasShown(eLobbyGuideType::EditSkill);
            if (isTooEarly || WasShown(hint))
                continue;
            _showGuideCheck |= ToInt(hint);
            taken.insert(hint);
        }
        return taken;
    }

    bool WasShown(eLobbyGuideType hint) const { return (_showGuideCheck & ToInt(hint)) != 0; }

    int _showGuideCheck = 0;
    std::queue<LobbyGuideBatch> _showTypesQueue;
};

VELK_COMPONENT(LobbyGuideController);

} // namespace Velk::Mobile
