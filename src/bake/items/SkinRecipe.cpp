/*
 * Paints each hero in the colours of the skin table and bakes one portrait per matching row. A job
 * covers one hero file: DrawSkins poses its model, Dress picks the meshes and colours that a row
 * names, and Tint recolours the vertices of one slot.
 */
#include "bake/models/ModelLibrary.h"
#include "bake/models/ModelSource.h"
#include "bake/models/Palette.h"

#include <algorithm>
#include <ranges>

namespace Velk::Bake {

namespace {

// The order matters: the position plus one is the hero number that leads a skin code.
constexpr std::string_view HeroFiles[] = {"rurur", "ariel", "hanjo", "ridav", "freya"};
// These serve both as mesh names and as column names of the skin table.
constexpr std::string_view BodyParts[] = {"Head", "Body", "Hand", "Foot"};
constexpr int CodesPerHero = 10'000;
constexpr float SkinStrength = 0.8f;

// As in the game, a skin colour stands for the average of its slot, so that painted light and shade survive it.
void Tint(Mesh& mesh, int slot, glm::vec3 color)
{
    // The small fourth weight gives black paint with an alpha of 1 a brightness of 0.004, so that
    // a wholly black slot does not divide by zero.
    const auto brightness = [](const Vertex& vertex) { return glm::dot(vertex.Paint.Color, {1, 2, 1, 0.004f}); };
    // Vertices count slots from 1, so a Tint of 0 matches no slot. The filter is evaluated again
    // in each loop, which works because only the colour is changed.
    auto vertices =
        mesh.Vertices | std::views::filter([&](const Vertex& vertex) { return vertex.Paint.Tint == slot + 1; });
    float sum = 0;
    for (const Vertex& vertex : vertices)
        sum += brightness(vertex);
    // A slot without vertices gives 0 / 0 here, but the loop that would use it has nothing to
    // visit.
    const float average = sum / float(std::ranges::distance(vertices));
    for (Vertex& vertex : vertices) {
        // Brightnesses of 1 and 3 average 2, so those vertices get 0.5 and 1.5 times the skin
        // colour before a fifth of their own paint is mixed back in.
        const glm::vec3 shaded = color * brightness(vertex) / average;
        vertex.Paint.Color = {glm::mix(glm::vec3(vertex.Paint.Color), shaded, SkinStrength), 1};
    }
}

void Dress(Surfaces& surfaces, const Csv& skins, const CsvRow& skin)
{
    // Lets a fault in a colour point to the row of the skin table it came from.
    const Statement origin{.File = skins.Source, .Line = skin.Line};
    for (auto& [key, mesh] : surfaces) {
        if (std::ranges::find(BodyParts, key.Mesh) == std::end(BodyParts))
            continue;
        const std::vector<std::string_view> colors = Split(skins.Cell(skin, key.Mesh), '_');
        for (int slot = 0; slot < std::ssize(colors); ++slot) {
            // An empty piece between underscores leaves its slot as painted, and later pieces keep
            // their slot numbers.
            if (!colors[slot].empty())
                Tint(mesh, slot, Palette().Read(colors[slot], origin).Color);
        }
    }
}

Products DrawSkins(const Script& models, const Csv& skins, int heroNumber)
{
    Products products;
    for (const Statement& model : models) {
        const auto picture = std::ranges::find(model.Children, "skin-picture", &Statement::Word);
        if (picture == model.Children.end())
            continue;
        const Surfaces posed = ModelSource(model).Stage(*picture);
        for (const CsvRow& skin : skins.Rows) {
            // A code that is not a number becomes 0, which belongs to no hero, since hero numbers
            // start at 1. A code of 30012 gives 30012 / 10000 = 3.
            const int code = ParseInt(skins.Cell(skin, "SkinCode")).value_or(0);
            if (code / CodesPerHero != heroNumber)
                continue;
            // Tint works in place, so each skin starts from a fresh copy of the pose, which is
            // staged once per model.
            Surfaces dressed = posed;
            Dress(dressed, skins, skin);
            products[fmt::format("Sprites/UIs/skin_{}.png", code)] =
                DrawPortrait(dressed, ReadView(*picture)).EncodePng();
        }
    }
    return products;
}

// Draws each hero in the colours of each of its rows of the skin table.
class SkinRecipe final : public Recipe {
    std::vector<Job> Plan(const Folders& folders) const override
    {
        const Path table = folders.Assets / "TableAssets/CharacterSkinSO.csv";
        std::vector<Job> jobs;
        for (int hero = 0; hero < std::ssize(HeroFiles); ++hero) {
            const Path file = folders.Art / fmt::format("models/heroes/{}.model", HeroFiles[hero]);
            // The whole table is an input, so a change to one row redraws every hero. The lambda
            // captures copies because it runs after Plan has returned.
            jobs.push_back({.Name = file.stem(), .Inputs = {file, KitFolder(folders), table}, .Run = [=] {
                                return DrawSkins(LoadModels(file, folders), ReadTable(table), hero + 1);
                            }});
        }
        return jobs;
    }
};

} // namespace

VELK_RECIPE(SkinRecipe, "skins", "items", "models", "mesh", "script");

} // namespace Velk::Bake
