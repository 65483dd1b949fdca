#include "bake/Parallel.h"
#include "bake/Recipe.h"
#include "bake/models/ModelSource.h"
#include "bake/models/SourceFolders.h"

namespace Velk::Bake {

namespace {

Products BakeFile(const Path& file, const Folders& folders)
{
    Products products;
    for (const Statement& model : LoadModels(file, folders)) {
        const ModelSource source(model);
        products[fmt::format("Models/{}.glb", model.Value(0))] = source.GetFigure().EncodeGlb();
        for (const Statement& picture : model.children) {
            if (picture.word == "picture")
                products[picture.Value(0) + ".png"] =
                    DrawPortrait(source.Stage(picture), ReadView(picture)).EncodePng();
        }
    }
    return products;
}

// One picture statement for each of the `frames` of a clip, or for each of the `views` round the model.
Script ExpandRequest(const Statement& request)
{
    const int frames = int(request.Number("frames", 1));
    const int views = int(request.Number("views", 1));
    const glm::vec3 turn = request.Vector("turn", {10, 25, 0});
    Script pictures;
    for (int view = 0; view < views; ++view) {
        for (int frame = 0; frame < frames; ++frame) {
            Statement& picture = pictures.emplace_back(request);
            picture.attributes["turn"] = fmt::format("{},{},{}", turn.x, turn.y + 360.f * view / views, turn.z);
            if (frames > 1)
                picture.attributes["time"] = fmt::format("{}/{}", frame, frames - 1);
        }
    }
    return pictures;
}

// Bakes every `model` of the files in art/models, with the pictures it asks for.
class ModelRecipe final : public Recipe {
    std::vector<Job> Plan(const Folders& folders) const override
    {
        std::vector<Job> jobs;
        for (const Path& file : ModelFiles(folders)) {
            jobs.push_back({.name = file.lexically_relative(folders.art),
                            .inputs = {file, KitFolder(folders)},
                            .run = [=] { return BakeFile(file, folders); }});
        }
        return jobs;
    }

    // A subject is a model's name, or a folder ending in '/', followed by the settings of a picture.
    std::vector<Image> Preview(const Folders& folders, std::span<const std::string> subjects) const override
    {
        Script models;
        for (const Path& file : ModelFiles(folders))
            std::ranges::move(LoadModels(file, folders), std::back_inserter(models));

        std::map<std::string, ModelSource> sources;
        std::vector<std::pair<const ModelSource*, Statement>> shots;
        for (const std::string& subject : subjects) {
            const Statement request = ParseScript(subject, "command line").at(0);
            for (const Statement& model : models) {
                const std::string& name = model.Value(0);
                if (name != request.word && !(request.word.ends_with('/') && name.starts_with(request.word)))
                    continue;
                const auto [source, isNew] = sources.try_emplace(name, model);
                if (isNew)
                    fmt::print("{}: {} triangles\n", name, source->second.GetFigure().CountTriangles());
                for (const Statement& picture : ExpandRequest(request))
                    shots.emplace_back(&source->second, picture);
            }
        }

        std::vector<Image> pictures(shots.size());
        ParallelFor(shots.size(), [&](std::size_t i) {
            pictures[i] = DrawPortrait(shots[i].first->Stage(shots[i].second), ReadView(shots[i].second));
        });
        return pictures;
    }
};

} // namespace

VELK_RECIPE(ModelRecipe, "models", "models", "mesh", "script");

} // namespace Velk::Bake
