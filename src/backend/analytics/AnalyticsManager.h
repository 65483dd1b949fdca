#pragma once

#include "base/Enum.h"
#include "core/ManagerSingleton.h"
#include "engine/scene/Bound.h"

class MoreGameManager;

namespace Velk::Mobile {

VELK_ENUM(eEventID, enter_scene_1_start, enter_scene_2_title, enter_scene_3_select_character, enter_scene_4_lobby,
          enter_scene_5_matching_start, enter_scene_6_matching_complete, enter_scene_7_ingame_start,
          enter_scene_8_ingame_complete, ad_reward_lobby, ad_reward_store_goldbox, ad_reward_store_gembox, error_nimbra,
          error_login, error, error_backend_init);

// Reports how far players get and what goes wrong, in release builds only. It also holds the list of more games.
class AnalyticsManager final : public ManagerSingleton<AnalyticsManager> {
public:
    AnalyticsManager();

    // Completes whether or not the list of more games could be had.
    static void Init(Action onComplete);
    static MoreGameManager& MoreGame() { return *Instance()->_moregame; }

    static void LogEvent(eEventID id) { SendEvent(EnumName(id)); }
    // The context becomes part of the event's name; the info below travels as its parameter.
    static void LogEventFormat(eEventID id, std::string_view context);
    static void ErrorLogEvent(eEventID id, std::string info) { SendEvent(EnumName(id), std::move(info)); }

private:
    static void SendEvent(std::string_view name, std::optional<std::string> info = {});

    Bound<MoreGameManager> _moregame;
};

} // namespace Velk::Mobile
