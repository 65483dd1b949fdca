/*
 * Finds the model sources under the art folder, and loads one file with the kit at hand, accepting
 * only `model` statements at the top level.
 */
#include "bake/models/SourceFolders.h"

namespace Velk::Bake {

Path KitFolder(const Folders& folders) { return folders.art / "models/kit"; }

std::vector<Path> ModelFiles(const Folders& folders)
{
    std::vector<Path> files = FindSources(folders.art / "models", ".model");
    // Only the direct parent is compared, so a file in a folder below the kit would stay.
    std::erase_if(files, [&](const Path& file) { return file.parent_path() == KitFolder(folders); });
    return files;
}

Script LoadModels(const Path& file, const Folders& folders)
{
    Script models = LoadScript(file, KitFolder(folders));
    for (const Statement& statement : models) {
        if (statement.word != "model")
            statement.Fail("only parts and models can stand at the margin");
    }
    return models;
}

} // namespace Velk::Bake
