#pragma once

#include "bake/Image.h"
#include "bake/SourceError.h"
#include "base/Csv.h"

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Velk::Bake {

struct Folders {
    Path Art;
    Path Assets;
    Path Code; // The baker's own sources.
    Path Out;
};

// What a job made: the bytes of each file, by its path below the output folder.
using Products = std::map<std::string, std::string>;

// One unit of baking. It runs, on any thread, only when its inputs, its salt or its recipe's code have changed.
struct Job {
    std::string Name;         // Unique within the recipe.
    std::vector<Path> Inputs; // A folder stands for every file below it.
    std::string Salt;         // Whatever else decides the result, such as one row of a table.
    std::function<Products()> Run;
};

// Turns one kind of source into resources. Faults in a source are thrown as SourceError.
class Recipe {
public:
    virtual ~Recipe() = default;

    // Runs on every build, so it must be cheap: list files here and leave the work to the jobs.
    virtual std::vector<Job> Plan(const Folders& folders) const = 0;

    // Pictures of the chosen subjects, which `velk-bake sheet` lays out side by side.
    virtual std::vector<Image> Preview(const Folders& folders, std::span<const std::string> subjects) const;
};

struct RecipeEntry {
    std::string Name;
    std::vector<std::string> CodeFolders; // Below Folders::Code.
    std::shared_ptr<const Recipe> Recipe;
};

std::span<const RecipeEntry> RegisteredRecipes();
bool RegisterRecipe(RecipeEntry entry);

// The files below a folder in sorted order, optionally only those with an extension (".svg").
std::vector<Path> FindSources(const Path& folder, std::string_view extension = {});
std::string ReadSource(const Path& file);
Csv ReadTable(const Path& file);
void WriteProduct(const Path& file, std::string_view bytes);

} // namespace Velk::Bake

// Registers a recipe under a name, followed by the sub-folders of the baker whose code decides its results.
#define VELK_RECIPE(Class, name, ...)                                                                                  \
    [[maybe_unused]] static const bool Class##IsRegistered =                                                           \
        ::Velk::Bake::RegisterRecipe({name, {__VA_ARGS__}, std::make_shared<Class>()})
