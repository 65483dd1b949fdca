/*
 * Reads one project's app id and key from the settings, under names built from the project:
 * Release reads "backend.release_app_id" and "backend.release_key".
 */
#pragma once

#include "base/Settings.h"

namespace Velk::Protocol {

enum class eProject { Development, Release };

inline constexpr eProject AllProjects[] = {eProject::Development, eProject::Release};

inline std::string_view ProjectName(eProject project)
{
    // Every value other than Release is named "development", so a new project needs its own case
    // here.
    return project == eProject::Release ? "release" : "development";
}

// What a build presents to say which project's data it means.
struct AppKeys {
    std::string AppId;
    std::string SignatureKey;

    static AppKeys From(const Settings& settings, eProject project)
    {
        return {settings.Get(fmt::format("backend.{}_app_id", ProjectName(project))),
                settings.Get(fmt::format("backend.{}_key", ProjectName(project)))};
    }
};

} // namespace Velk::Protocol
