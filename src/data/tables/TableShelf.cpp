/*
 * Hands out design tables by name, keeping those already read in a map held by the engine. A first
 * request finds the CSV resource, creates an empty table and passes both to the same method that
 * shelves a table given as text, so parsing and the check for duplicate names happen in one place.
 */
#include "data/tables/TableShelf.h"

#include "data/tables/BaseTableAsset.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Resources.h"

namespace Velk::Mobile {
namespace {

struct ShelvedTables : OrderedMap<std::string, std::unique_ptr<BaseTableAsset>> {};

} // namespace

const BaseTableAsset& TableShelf::Get(std::string_view name, Factory create)
{
    if (const auto* shelved = Engine::Get<ShelvedTables>().Find(name))
        return **shelved;

    const std::string path = fmt::format("TableAssets/{}", name);
    const std::optional<ResourceFile> resource = Resources::FindFile(path, ".csv");
    if (!resource)
        Fatal("The table \"{}\" was not found", path);
    return Add(name, create(), resource->File.string(), *ReadFile(resource->File));
}

const BaseTableAsset& TableShelf::Add(std::string_view name, std::unique_ptr<BaseTableAsset> table,
                                      const std::string& file, std::string_view text)
{
    table->Read(file, text);
    // Taken before the pointer moves into the map; the table itself stays where it is on the heap,
    // so the reference holds.
    const BaseTableAsset& added = *table;
    if (!Engine::Get<ShelvedTables>().Add(std::string(name), std::move(table)))
        Fatal("The table {} is already in use", name);
    return added;
}

} // namespace Velk::Mobile
