/*
 * Builds event names and sends them to the analytics service, with the app version at the end of
 * each name.
 */
#include "backend/analytics/AnalyticsManager.h"

#include "backend/promotion/MoreGameManager.h"
#include "core/Config.h"
#include "online/Services.h"

namespace Velk::Mobile {

VELK_COMPONENT(AnalyticsManager);

AnalyticsManager::AnalyticsManager() : _moregame(this, "_moregame") {}

void AnalyticsManager::Init(Action onComplete)
{
    // The result is ignored, so start-up goes on without the list of more games.
    MoreGame().Init([onComplete = std::move(onComplete)](bool) { onComplete(); });
}

void AnalyticsManager::LogEventFormat(eEventID id, std::string_view context)
{
    // For example, error_login with the context google_token gives error_login_google_token, to
    // which SendEvent adds the version.
    SendEvent(fmt::format("{}_{}", EnumName(id), context));
}

void AnalyticsManager::SendEvent(std::string_view name, std::optional<std::string> info)
{
    const Config& config = Config::Get();
    // Other builds stop here, so test sessions do not reach the analytics.
    if (config.CurrentBuildType != eBuildType::Release)
        return;

    Online::Analytics::Parameters parameters;
    if (info)
        parameters["info"] = *info;
    Engine::Get<Online::Services>().Events().Send(fmt::format("{}_{}", name, config.AppVesrion), parameters);
}

} // namespace Velk::Mobile
