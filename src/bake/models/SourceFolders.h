#pragma once

#include "bake/Recipe.h"
#include "bake/script/Statement.h"

namespace Velk::Bake {

// The parts that every model file can use.
Path KitFolder(const Folders& folders);
// The files that define models.
std::vector<Path> ModelFiles(const Folders& folders);
Script LoadModels(const Path& file, const Folders& folders);

} // namespace Velk::Bake
