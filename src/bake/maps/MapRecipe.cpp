/*
 * Plans one job for each file of plans; the job writes a template and a model for each map in that
 * file. Sources are parsed when the job runs, not while it is planned.
 */
#include "bake/Recipe.h"
#include "bake/maps/MapTemplate.h"
#include "bake/maps/Scenery.h"

namespace Velk::Bake {

namespace {

// Bakes the maps of each `.plans` file in art/maps with the kit of the same name.
class MapRecipe final : public Recipe {
    std::vector<Job> Plan(const Folders& folders) const override
    {
        std::vector<Job> jobs;
        for (const Path& plans : FindSources(folders.Art / "maps", ".plans")) {
            const Path shared = folders.Art / "maps/shared.kit";
            const Path kit = Path(plans).replace_extension(".kit");
            // The lambda has to copy the paths, since the job outlives these locals.
            jobs.push_back({.Name = plans.stem(), .Inputs = {plans, shared, kit}, .Run = [=] {
                                return BakeMaps(plans, Kit(ParseFiles(std::array{shared, kit})));
                            }});
        }
        return jobs;
    }

    static Products BakeMaps(const Path& file, const Kit& kit)
    {
        Products products;
        for (const Statement& plan : ParseScript(ReadSource(file), file)) {
            // The layout refers to its plan, so it must not be kept beyond this loop.
            const Layout layout(plan);
            products[layout.Name() + ".xml"] = WriteMapTemplate(layout);
            products["Models/" + layout.Name() + ".glb"] = BuildScenery(layout, kit).EncodeGlb();
        }
        return products;
    }
};

} // namespace

VELK_RECIPE(MapRecipe, "maps", "maps", "models", "mesh", "script");

} // namespace Velk::Bake
