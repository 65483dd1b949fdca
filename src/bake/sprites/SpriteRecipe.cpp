/*
 * Turns sprite files into PNG pictures, one job per file. LoadSprites parses the kit together with
 * the file and gives each sprite its palettes, DrawSprite has Painter paint the shapes and then
 * lays the model portraits on top, and BakeSprites stores the result under each of the sprite's
 * names. Preview takes the same path through LoadSprites and DrawSprite, so it shows what a bake
 * would produce.
 */
#include "bake/models/ModelLibrary.h"
#include "bake/models/ModelSource.h"
#include "bake/sprites/Painter.h"

#include <algorithm>

namespace Velk::Bake {

namespace {

Path SpriteKit(const Folders& folders) { return folders.Art / "sprites/kit"; }

std::vector<Path> SpriteFiles(const Folders& folders) { return FindSources(folders.Art / "sprites", ".sprites"); }

// The `sprite` statements of a file, each beginning with the palettes that stand above it.
Script LoadSprites(const Path& file, const Folders& folders)
{
    std::vector<Path> files = FindSources(SpriteKit(folders));
    // The file goes after the kit, so that the kit's palettes stand above its sprites.
    files.push_back(file);
    Script palettes;
    Script sprites;
    for (Statement& statement : ExpandParts(ParseFiles(files))) {
        if (statement.Word == "palette") {
            palettes.push_back(std::move(statement));
        } else if (statement.Word == "sprite") {
            // Copied, not moved, since the next sprite needs them too. They go to the front
            // because Painter applies a palette only to the lines after it.
            statement.Children.insert(statement.Children.begin(), palettes.begin(), palettes.end());
            sprites.push_back(std::move(statement));
        } else {
            statement.Fail("expected a sprite, a part or a palette");
        }
    }
    return sprites;
}

void DrawModel(Image& picture, const Statement& request, const Folders& folders)
{
    const Script models = LoadModels(folders.Art / "models" / request.Value(0), folders);
    const auto model = std::ranges::find(models, request.Value(1), [](const Statement& own) { return own.Value(0); });
    if (model == models.end())
        request.Fail("the file has no such model");
    const Image portrait = DrawPortrait(ModelSource(*model).Stage(request), ReadView(request));
    // These are pixels of the finished picture, not sprite units: on a width of 192, a portrait
    // 100 wide fits up to a `left` of 92.
    const int left = int(request.Number("left", 0));
    const int top = int(request.Number("top", 0));
    if (left < 0 || top < 0 || left + portrait.Width() > picture.Width() || top + portrait.Height() > picture.Height())
        request.Fail("the model does not fit on the sprite");
    picture.Draw(portrait, left, top);
}

Image DrawSprite(const Statement& sprite, const Folders& folders)
{
    Image picture = PaintSprite(sprite);
    // Runs after the whole painting, so a portrait covers the shapes even when its line stands
    // above theirs. Only lines directly below the sprite are considered.
    for (const Statement& child : sprite.Children) {
        if (child.Word == "model")
            DrawModel(picture, child, folders);
    }
    return picture;
}

Products BakeSprites(const Script& sprites, const Folders& folders)
{
    Products products;
    for (const Statement& sprite : sprites) {
        // Encoded once, as all names of a sprite share the same picture.
        const std::string picture = DrawSprite(sprite, folders).EncodePng();
        for (const std::string& name : sprite.Values) {
            // "Server/Icon" becomes "Server/Icon.png", while "Play" becomes "Sprites/Play.png". A
            // name may occur only once among the sprites passed in.
            const char* folder = name.starts_with("Server/") ? "" : "Sprites/";
            if (!products.emplace(fmt::format("{}{}.png", folder, name), picture).second)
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
            std::vector<Path> inputs{file, SpriteKit(folders)};
            // A plain search of the text, so the models become an input only for files that
            // mention one.
            if (ReadSource(file).find(".model ") != std::string::npos)
                inputs.push_back(folders.Art / "models");
            // Captures by value, because the loop's `file` and the caller's `folders` may be gone
            // when the job runs.
            jobs.push_back({.Name = file.stem(), .Inputs = inputs, .Run = [=] {
                                return BakeSprites(LoadSprites(file, folders), folders);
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
                // A file name must match in full, a sprite name only at its beginning, and of
                // several names only the first is compared.
                const auto isMeant = [&](const std::string& subject) {
                    return file.stem() == subject || sprite.Value(0).starts_with(subject);
                };
                if (std::ranges::any_of(subjects, isMeant))
                    pictures.push_back(DrawSprite(sprite, folders));
            }
        }
        return pictures;
    }
};

} // namespace

VELK_RECIPE(SpriteRecipe, "sprites", "sprites", "models", "mesh", "script");

} // namespace Velk::Bake
