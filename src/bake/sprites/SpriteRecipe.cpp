#include "bake/Recipe.h"
#include "bake/sprites/Painter.h"

namespace Velk::Bake {

namespace {

Path KitFolder(const Folders& folders) { return folders.Art / "sprites/kit"; }

std::vector<Path> SpriteFiles(const Folders& folders) { return FindSources(folders.Art / "sprites", ".sprites"); }

// The `sprite` statements of a file, each beginning with the palettes that stand above it.
Script LoadSprites(const Path& file, const Folders& folders)
{
    std::vector<Path> files = FindSources(KitFolder(folders));
    files.push_back(file);
    Script palettes;
    Script sprites;
    for (Statement& statement : ExpandParts(ParseFiles(files))) {
        if (statement.Word == "palette") {
            palettes.push_back(std::move(statement));
        } else if (statement.Word == "sprite") {
            statement.Children.insert(statement.Children.begin(), palettes.begin(), palettes.end());
            sprites.push_back(std::move(statement));
        } else {
            statement.Fail("expected a sprite, a part or a palette");
        }
    }
    return sprites;
}

Products BakeSprites(const Script& sprites)
{
    Products products;
    for (const Statement& sprite : sprites) {
        const std::string picture = PaintSprite(sprite).EncodePng();
        for (const std::string& name : sprite.Values) {
            if (!products.emplace(fmt::format("Sprites/{}.png", name), picture).second)
                sprite.Fail(fmt::format("there is already a sprite \"{}\"", name));
        }
    }
    return products;
}

// Paints the flat pictures: icons, frames, lettering and backdrops.
class SpriteRecipe final : public Recipe {
    std::vector<Job> Plan(const Folders& folders) const override
    {
        std::vector<Job> jobs;
        for (const Path& file : SpriteFiles(folders)) {
            jobs.push_back({.Name = file.stem(), .Inputs = {file, KitFolder(folders)}, .Run = [=] {
                                return BakeSprites(LoadSprites(file, folders));
                            }});
        }
        return jobs;
    }

    // A subject is the name of a source file, or the beginning of sprite names.
    std::vector<Image> Preview(const Folders& folders, std::span<const std::string> subjects) const override
    {
        std::vector<Image> pictures;
        for (const Path& file : SpriteFiles(folders)) {
            for (const Statement& sprite : LoadSprites(file, folders)) {
                const auto isMeant = [&](const std::string& subject) {
                    return file.stem() == subject || sprite.Value(0).starts_with(subject);
                };
                if (std::ranges::any_of(subjects, isMeant))
                    pictures.push_back(PaintSprite(sprite));
            }
        }
        return pictures;
    }
};

} // namespace

VELK_RECIPE(SpriteRecipe, "sprites", "sprites", "models", "mesh", "script");

} // namespace Velk::Bake
