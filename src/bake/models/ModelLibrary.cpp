/*
 * Takes model scripts from source text to finished files or previews. Loading joins a script with
 * the shared kit and expands its parts until only `model` statements remain; baking and previewing
 * then build a ModelSource from each model they need and draw pictures of it. Both expect
 * statements that have been through ExpandModels.
 */
#include "bake/models/ModelLibrary.h"

#include "bake/Parallel.h"
#include "bake/models/ModelSource.h"

namespace Velk::Bake {

namespace {

// One picture statement for each of the `frames` of a clip, and for each of the `views` round the model.
Script ExpandRequest(const Statement& request)
{
    const int frames = int(request.Number("frames", 1));
    const int views = int(request.Number("views", 1));
    const glm::vec3 turn = request.Vector("turn", {10, 25, 0});
    Script pictures;
    for (int view = 0; view < views; ++view) {
        for (int frame = 0; frame < frames; ++frame) {
            Statement& picture = pictures.emplace_back(request);
            // The views share out a whole turn from the requested angle: 4 views from 25 degrees
            // look from 25, 115, 205 and 295.
            picture.Attributes["turn"] = fmt::format("{},{},{}", turn.x, turn.y + 360.f * view / views, turn.z);
            // 5 frames run from 0/4 to 4/4, so both ends of the clip are shown. A single frame
            // keeps the time that was asked for.
            if (frames > 1)
                picture.Attributes["time"] = fmt::format("{}/{}", frame, frames - 1);
        }
    }
    return pictures;
}

} // namespace

Path KitFolder(const Folders& folders) { return folders.Art / "models/kit"; }

Script ExpandModels(const Script& script, const Folders& folders)
{
    Script whole = ParseFiles(FindSources(KitFolder(folders), ".model"));
    whole.insert(whole.end(), script.begin(), script.end());
    Script models = ExpandParts(whole);
    // The check below comes after the expansion because parts are still allowed before it.
    for (const Statement& statement : models) {
        if (statement.Word != "model")
            statement.Fail("only parts and models can stand at the margin");
    }
    return models;
}

Script LoadModels(const Path& file, const Folders& folders)
{
    return ExpandModels(ParseScript(ReadSource(file), file), folders);
}

Products BakeModels(const Script& models)
{
    Products products;
    for (const Statement& model : models) {
        const ModelSource source(model);
        // The flag holds back only the model file; the model is still built and its pictures are
        // still drawn.
        if (!model.HasFlag("pictures-only"))
            products[fmt::format("Models/{}.glb", model.Value(0))] = source.GetFigure().EncodeGlb();
        for (const Statement& picture : model.Children) {
            if (picture.Word == "picture")
                products[picture.Value(0) + ".png"] =
                    DrawPortrait(source.Stage(picture), ReadView(picture)).EncodePng();
        }
    }
    return products;
}

std::vector<Image> PreviewModels(const Script& models, std::span<const std::string> subjects)
{
    // A map leaves its elements in place as it grows, so the pointers in `shots` stay valid while
    // further models are added.
    std::map<std::string, ModelSource> sources;
    std::vector<std::pair<const ModelSource*, Statement>> shots;
    for (const std::string& subject : subjects) {
        const Statement request = ParseScript(subject, "command line").at(0);
        for (const Statement& model : models) {
            const std::string& name = model.Value(0);
            if (name != request.Word && !(request.Word.ends_with('/') && name.starts_with(request.Word)))
                continue;
            // Builds a model only the first time its name comes up, even if several subjects ask
            // for it.
            const auto [source, isNew] = sources.try_emplace(name, model);
            if (isNew)
                fmt::print("{}: {} triangles\n", name, source->second.GetFigure().CountTriangles());
            for (const Statement& picture : ExpandRequest(request))
                shots.emplace_back(&source->second, picture);
        }
    }

    // Sized beforehand so that each parallel job writes to a slot of its own and the pictures keep
    // the order of the shots.
    std::vector<Image> pictures(shots.size());
    ParallelFor(shots.size(), [&](std::size_t i) {
        pictures[i] = DrawPortrait(shots[i].first->Stage(shots[i].second), ReadView(shots[i].second));
    });
    return pictures;
}

} // namespace Velk::Bake
