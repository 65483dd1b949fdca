/*
 * Builds a model's figure from its statements and stages it for pictures. Rig fills in the bones
 * and clips while Sculptor makes the surfaces. Held things are kept apart from the figure, so they
 * show up in pictures but not in what GetFigure returns.
 */
#include "bake/models/ModelSource.h"

#include "bake/models/Rig.h"
#include "bake/models/Sculptor.h"

#include <algorithm>

#include <fmt/format.h>

namespace Velk::Bake {

namespace {

constexpr float DefaultTolerance = 0.012f;

void Attach(Surfaces& surfaces, const Figure& figure, int bone)
{
    for (auto& [key, mesh] : surfaces) {
        for (Vertex& vertex : mesh.Vertices) {
            // Held things are sculpted around the origin and moved to the bone's rest position.
            // Naming the bone in both slots lets no other bone pull at them.
            vertex.Position += figure.Bones[bone].Position;
            vertex.Bones = glm::ivec2(bone);
        }
    }
}

} // namespace

ModelSource::ModelSource(const Statement& model)
{
    Rig rig(_figure);
    // Bones go first so that later statements can refer to them wherever they stand. The second
    // pass keeps the script's order, so a pose must precede the clips that use it.
    for (const Statement& statement : model.Children) {
        if (statement.Word == "bone")
            rig.AddBone(statement);
    }

    Sculptor sculptor(model.Number("tolerance", DefaultTolerance), _figure.Bones);
    for (const Statement& statement : model.Children) {
        if ((statement.Word == "pose" || statement.Word == "clip") && _figure.Bones.empty())
            statement.Fail("a model without bones cannot move");
        if (statement.Word == "pose") {
            rig.AddPose(statement);
        } else if (statement.Word == "clip") {
            rig.AddClip(statement);
        } else if (statement.Word == "held") {
            Surfaces held = sculptor.Sculpt(statement.Children);
            Attach(held, _figure, FindBone(_figure.Bones, statement.Value(0), statement));
            Append(_held, held);
        } else if (statement.Word != "bone" && !statement.Word.ends_with("picture")) {
            Append(_figure.Meshes, sculptor.Sculpt(statement));
        }
    }
    // Held things do not count here: a model that has nothing else is empty.
    if (_figure.CountTriangles() == 0)
        model.Fail("the model is empty");
}

Surfaces ModelSource::Stage(const Statement& picture) const
{
    Figure staged{_figure.Meshes, _figure.Bones, {}};
    if (!picture.HasFlag("bare"))
        Append(staged.Meshes, _held);
    const auto name = picture.Text("clip");
    if (!name)
        return staged.Meshes;

    const auto clip = std::ranges::find_if(_figure.Clips, [&](const Clip& each) { return each.Name.ends_with(*name); });
    if (clip == _figure.Clips.end())
        picture.Fail(fmt::format("unknown clip \"{}\"", *name));
    const float time = std::clamp(picture.Number("time", 0), 0.f, 1.f);
    // Takes the nearest frame without blending: with 21 frames, a time of 0.33 comes to 6.6 and
    // shows frame 7.
    return staged.Posed(clip->Frames[std::lround(time * float(clip->Frames.size() - 1))]);
}

PortraitView ReadView(const Statement& picture)
{
    // A single number serves as both width and height.
    const std::vector<float> size = picture.Evaluate(picture.Text("size").value_or("256"), 1, 2);
    return {.Size = {size.front(), size.back()},
            .Turn = picture.Vector("turn", {}),
            .Centre = picture.Vector("centre", {}),
            .Span = picture.Number("span", 0),
            .Outline = picture.Number("outline", 3)};
}

} // namespace Velk::Bake
