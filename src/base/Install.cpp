/*
 * Locates the program's folders from the running executable's path, whatever the working directory
 * is.
 */
#include "base/Install.h"

namespace Velk::Install {

std::string_view Version() { return VELK_VERSION; }
Path ProgramFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }
Path SourceFolder() { return weakly_canonical(ProgramFolder() / VELK_SOURCE_FROM_BIN); }

} // namespace Velk::Install
