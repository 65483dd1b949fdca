/*
 * Keeps the list of recipes, which VELK_RECIPE fills during static initialisation, and wraps file
 * access so that failures become exceptions.
 */
#include "bake/Recipe.h"

#include <algorithm>

namespace Velk::Bake {

namespace {

// A static inside the function is built on first use, so recipes can register from any source file
// whatever order their statics are initialised in.
std::vector<RecipeEntry>& Registry()
{
    static std::vector<RecipeEntry> entries;
    return entries;
}

} // namespace

std::vector<Image> Recipe::Preview(const Folders&, std::span<const std::string>) const { return {}; }

// The span is invalidated by a later registration.
std::span<const RecipeEntry> RegisteredRecipes() { return Registry(); }

// Returns a value only so that the macro can call it from a static's initialiser.
bool RegisterRecipe(RecipeEntry entry)
{
    Registry().push_back(std::move(entry));
    return true;
}

std::vector<Path> FindSources(const Path& folder, std::string_view extension)
{
    std::vector<Path> files = ListFiles(folder);
    std::erase_if(files, [&](const Path& file) { return !extension.empty() && file.extension() != extension; });
    return files;
}

std::string ReadSource(const Path& file)
{
    Result<std::string> bytes = ReadFile(file);
    if (!bytes)
        throw SourceError(file, 1, "cannot read the file");
    return std::move(*bytes);
}

Csv ReadTable(const Path& file)
{
    Result<Csv> table = Csv::Load(file);
    if (!table)
        throw std::runtime_error(table.Reason());
    return std::move(*table);
}

void WriteProduct(const Path& file, std::string_view bytes)
{
    if (!WriteFile(file, bytes))
        throw std::runtime_error(fmt::format("{}: cannot write the file", file.string()));
}

} // namespace Velk::Bake
