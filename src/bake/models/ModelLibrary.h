#pragma once

#include "bake/Recipe.h"
#include "bake/script/Statement.h"

namespace Velk::Bake {

// The parts that every model file can use.
Path KitFolder(const Folders& folders);

// The `model` statements that a script comes to with the kit's parts at hand.
Script ExpandModels(const Script& script, const Folders& folders);
Script LoadModels(const Path& file, const Folders& folders);

// The model files and the pictures that the statements ask for.
Products BakeModels(const Script& models);

// A subject is a model's name, or a folder ending in '/', followed by the settings of a picture.
std::vector<Image> PreviewModels(const Script& models, std::span<const std::string> subjects);

} // namespace Velk::Bake
