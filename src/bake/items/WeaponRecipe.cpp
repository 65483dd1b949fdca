#include "bake/models/ModelLibrary.h"

#include <algorithm>

namespace Velk::Bake {

namespace {

// The members of eWeaponKind, in order; the game's enumerations lie above the baker.
constexpr std::string_view KindNames[] = {"Spear", "Bow", "Shuriken", "Rifle", "Staff"};

// An item code is one digit of category, two of kind and six that name a family of items with a common look.
constexpr int FamilyDivisor = 1'000'000;
constexpr int FirstWeaponKind = 100;
constexpr int KindsPerCategory = 100;

struct Weapon {
    std::string Kind;
    std::string Name;
    std::string Look;
    // The item table's row that asks for it.
    Path Source;
    int Line = 0;
};

Path WeaponFolder(const Folders& folders) { return folders.Art / "weapons"; }

std::vector<Weapon> ListWeapons(const Folders& folders)
{
    const Csv looks = ReadTable(WeaponFolder(folders) / "looks.csv");
    std::map<std::optional<int>, std::string> lookOfFamily;
    for (const CsvRow& row : looks.Rows)
        lookOfFamily[ParseInt(looks.Cell(row, "Family"))] = looks.Cell(row, "Look");

    const Csv items = ReadTable(folders.Assets / "TableAssets/ItemNameSO.csv");
    std::vector<Weapon> weapons;
    for (const CsvRow& row : items.Rows) {
        const int code = ParseInt(items.Cell(row, "ItemCode")).value_or(0);
        const int kind = code / FamilyDivisor - FirstWeaponKind;
        if (kind < 0 || kind >= KindsPerCategory)
            continue;
        if (kind >= std::ssize(KindNames))
            throw SourceError(items.Source, row.Line,
                              fmt::format("weapon kind {} is not in the baker's KindNames", kind));
        const auto look = lookOfFamily.find(code % FamilyDivisor);
        if (look == lookOfFamily.end())
            throw SourceError(items.Source, row.Line, fmt::format("{} gives this weapon no look", looks.Source));
        const std::string_view name = Split(items.Cell(row, "NameKey"), '_').back();
        weapons.push_back({std::string(KindNames[kind]), std::string(name), look->second, items.Source, row.Line});
    }
    return weapons;
}

// Each kind is a part of the weapon sources, which makes the model and its icon from a name and a look.
Script DescribeWeapons(std::span<const Weapon> weapons, const Folders& folders)
{
    Script script = ParseFiles(FindSources(WeaponFolder(folders), ".model"));
    for (const Weapon& weapon : weapons) {
        const auto isKind = [&](const Statement& part) { return part.Word == "part" && part.Value(0) == weapon.Kind; };
        if (std::ranges::none_of(script, isKind))
            throw SourceError(weapon.Source, weapon.Line,
                              fmt::format("{} has no part {} for this weapon",
                                          (WeaponFolder(folders) / "kinds.model").string(), weapon.Kind));
        script.push_back({.Word = weapon.Kind, .Attributes = {{"name", weapon.Name}, {"look", weapon.Look}}});
    }
    return ExpandModels(script, folders);
}

Products BakeWeapon(const Weapon& weapon, const Folders& folders)
{
    Products products = BakeModels(DescribeWeapons({&weapon, 1}, folders));
    // The lobby's hero is seen from near, and so holds a finer copy than the battle's.
    for (const std::string_view folder : {"", "Lobby/"}) {
        products[fmt::format("Prefabs/Weapon/{}{}_{}.xml", folder, weapon.Kind, weapon.Name)] =
            fmt::format("<Node template=\"Prefabs/Weapon/{0}\" model=\"Models/Weapons/{2}{0}_{1}\"/>\n", weapon.Kind,
                        weapon.Name, folder);
    }
    return products;
}

// Gives every weapon of the item table a model, an icon and a template over that of its kind.
class WeaponRecipe final : public Recipe {
    std::vector<Job> Plan(const Folders& folders) const override
    {
        std::vector<Job> jobs;
        for (const Weapon& weapon : ListWeapons(folders)) {
            jobs.push_back({.Name = weapon.Kind + '_' + weapon.Name,
                            .Inputs = {WeaponFolder(folders), KitFolder(folders)},
                            .Salt = weapon.Look,
                            .Run = [=] { return BakeWeapon(weapon, folders); }});
        }
        return jobs;
    }

    std::vector<Image> Preview(const Folders& folders, std::span<const std::string> subjects) const override
    {
        return PreviewModels(DescribeWeapons(ListWeapons(folders), folders), subjects);
    }
};

} // namespace

VELK_RECIPE(WeaponRecipe, "weapons", "items", "models", "mesh", "script");

} // namespace Velk::Bake
