#include "bake/Recipe.h"
#include "base/Files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace Velk::Bake {
namespace {

// A weapon whose kind the baker cannot draw is refused at its row of the item table, not left without a model.
TEST(WeaponRecipe, AWeaponOfAKindTheBakerCannotDrawIsRefusedAtItsRow)
{
    const auto entry = std::ranges::find(RegisteredRecipes(), "weapons", &RecipeEntry::Name);
    ASSERT_NE(entry, RegisteredRecipes().end());
    const TemporaryFolder root;
    const Folders folders{.Art = root / "art", .Assets = root / "assets", .Code = root / "code", .Out = root / "out"};
    WriteProduct(root / "art/weapons/looks.csv", "Family,Look\n000000,rookie\n");
    WriteProduct(root / "art/weapons/kinds.model", "part Spear name=x look=x\n  ball size=.1\n");
    const auto items = [&](std::string_view rows) {
        WriteProduct(root / "assets/TableAssets/ItemNameSO.csv", fmt::format("ItemCode,Note,NameKey\n{}", rows));
    };

    items("200000000,Helmet,item_name_cap\n101000000,Bow,item_name_oakbow\n");
    const std::vector<Job> jobs = entry->Recipe->Plan(folders);
    ASSERT_EQ(jobs.size(), 1);
    using testing::AllOf, testing::HasSubstr, testing::ThrowsMessage;
    EXPECT_THAT([&] { jobs[0].Run(); }, ThrowsMessage<SourceError>(AllOf(HasSubstr("ItemNameSO.csv:3: "),
                                                                         HasSubstr("kinds.model has no part Bow"))));

    items("199000000,Unknown,item_name_stick\n");
    EXPECT_THAT([&] { entry->Recipe->Plan(folders); },
                ThrowsMessage<SourceError>(HasSubstr("ItemNameSO.csv:2: weapon kind 99 is not in")));
}

} // namespace
} // namespace Velk::Bake
