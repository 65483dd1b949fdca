#pragma once

#include "base/Files.h"

// Where the running program and what was delivered with it are.
namespace Velk::Install {

std::string_view Version();
Path ProgramFolder();
Path SourceFolder();
inline Path AssetFolder() { return SourceFolder() / "assets"; }
inline Path BakedFolder() { return ProgramFolder().parent_path() / "baked"; }
inline Path SettingsFile() { return SourceFolder() / "settings.ini"; }

} // namespace Velk::Install
