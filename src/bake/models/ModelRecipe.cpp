/*
 * Plugs the model library into the recipe system: Plan makes one job for each model file, and
 * Preview gathers the models of all those files before picking subjects.
 */
#include "bake/models/ModelLibrary.h"

namespace Velk::Bake {

namespace {

std::vector<Path> ModelFiles(const Folders& folders)
{
    std::vector<Path> files = FindSources(folders.Art / "models", ".model");
    // Files directly in the kit folder supply parts to the others and get no job of their own.
    std::erase_if(files, [&](const Path& file) { return file.parent_path() == KitFolder(folders); });
    return files;
}

// Bakes every `model` of the files in art/models, with the pictures it asks for.
class ModelRecipe final : public Recipe {
    std::vector<Job> Plan(const Folders& folders) const override
    {
        std::vector<Job> jobs;
        for (const Path& file : ModelFiles(folders)) {
            // The kit is an input too, since LoadModels mixes its parts into the file. `Run`
            // copies `file` and `folders`, because the list being looped over is gone once Plan
            // returns.
            jobs.push_back({.Name = file.lexically_relative(folders.Art),
                            .Inputs = {file, KitFolder(folders)},
                            .Run = [=] { return BakeModels(LoadModels(file, folders)); }});
        }
        return jobs;
    }

    std::vector<Image> Preview(const Folders& folders, std::span<const std::string> subjects) const override
    {
        Script models;
        for (const Path& file : ModelFiles(folders))
            std::ranges::move(LoadModels(file, folders), std::back_inserter(models));
        return PreviewModels(models, subjects);
    }
};

} // namespace

VELK_RECIPE(ModelRecipe, "models", "models", "mesh", "script");

} // namespace Velk::Bake
