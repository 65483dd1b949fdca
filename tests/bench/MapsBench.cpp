/*
 * Weighs the map models by the triangles that fall within the battle camera's view, and times
 * their loading. The hero stands at 13 x 13 places, 169 to a map, each seen by a portrait and a
 * landscape camera. The counts of all maps share one list for each orientation, sorted for its
 * median and its largest. No window is opened, as views and bounds are enough.
 */
#include "base/Install.h"
#include "bench/Benchmark.h"
#include "engine/render/Mesh.h"
#include "engine/render/ModelData.h"
#include "engine/render/View.h"
#include "engine/scene/Engine.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace Velk::Bench {
namespace {

View BattleView(Vec3 hero, Vec3 offset, float aspect)
{
    // `lookAtLH` takes the world into the camera's space, so its inverse is the camera's own
    // placement in the world.
    const Mat4 placement = glm::inverse(glm::lookAtLH(hero + offset, hero, Axis::Up));
    return {placement, glm::perspectiveLH_NO(glm::radians(40.0f), aspect, 2.0f, 120.0f)};
}

double TrianglesIn(const View& view, const ModelData& map)
{
    double count = 0;
    // A part whose bounds are in view counts with the whole mesh of its first surface, even if
    // only a corner shows: 600 indices add 200 triangles.
    for (const ModelData::Part& part : map.Parts) {
        const Mesh& square = *part.Surfaces.front().Triangles;
        if (view.Sees(square.GetBounds()))
            count += static_cast<double>(square.Indices().size()) / 3;
    }
    return count;
}

// What the battle camera draws of the scenery, with the hero on a grid of places across every map.
VELK_BENCHMARK("maps")
{
    const ManualClock clock(DateTime(2025, 3, 5, 9));
    Engine engine({.ResourceRoots = {Install::BakedFolder()}, .Clock = clock});

    std::map<std::string, std::vector<double>> samples;
    double slowestLoad = 0;
    for (const std::string& path : Resources::List("Models/Map")) {
        std::shared_ptr<ModelData> map;
        slowestLoad = std::max(slowestLoad, CpuMilliseconds([&] { map = Resources::Require<ModelData>(path); }));
        for (float x = -24; x <= 24; x += 4) {
            for (float z = -24; z <= 24; z += 4) {
                samples["portrait"].push_back(TrianglesIn(BattleView({x, 0, z}, {0, 25, -22.5f}, 9.0f / 16), *map));
                samples["landscape"].push_back(TrianglesIn(BattleView({x, 0, z}, {0, 15, -12.5f}, 16.0f / 9), *map));
            }
        }
    }
    // A list exists only once a count was added to it, so `back()` has an element. Without maps
    // nothing is reported here.
    for (auto& [orientation, counts] : samples) {
        std::ranges::sort(counts);
        Report("median map view in " + orientation, counts[counts.size() / 2], "triangles", Goal::AtMost(6000));
        Report("heaviest map view in " + orientation, counts.back(), "triangles");
    }
    Report("slowest map to load", slowestLoad, "ms");
}

} // namespace
} // namespace Velk::Bench
