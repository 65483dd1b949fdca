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
        for (Vertex& vertex : mesh.vertices) {
            vertex.position += figure.bones[bone].position;
            vertex.bones = glm::ivec2(bone);
        }
    }
}

} // namespace

ModelSource::ModelSource(const Statement& model)
{
    Rig rig(_figure);
    for (const Statement& statement : model.children) {
        if (statement.word == "bone")
            rig.AddBone(statement);
    }

    Sculptor sculptor(model.Number("tolerance", DefaultTolerance), _figure.bones);
    for (const Statement& statement : model.children) {
        if ((statement.word == "pose" || statement.word == "clip") && _figure.bones.empty())
            statement.Fail("a model without bones cannot move");
        if (statement.word == "pose") {
            rig.AddPose(statement);
        } else if (statement.word == "clip") {
            rig.AddClip(statement);
        } else if (statement.word == "held") {
            Surfaces held = sculptor.Sculpt(statement.children);
            Attach(held, _figure, FindBone(_figure.bones, statement.Value(0), statement));
            Append(_held, held);
        } else if (statement.word != "bone" && !statement.word.ends_with("picture")) {
            Append(_figure.surfaces, sculptor.Sculpt(statement));
        }
    }
    if (_figure.CountTriangles() == 0)
        model.Fail("the model is empty");
}

Surfaces ModelSource::Stage(const Statement& picture) const
{
    Figure staged{_figure.surfaces, _figure.bones, {}};
    if (!picture.HasFlag("bare"))
        Append(staged.surfaces, _held);
    const auto name = picture.Text("clip");
    if (!name)
        return staged.surfaces;

    const auto clip = std::ranges::find_if(_figure.clips, [&](const Clip& each) { return each.name.ends_with(*name); });
    if (clip == _figure.clips.end())
        picture.Fail(fmt::format("unknown clip \"{}\"", *name));
    const float time = std::clamp(picture.Number("time", 0), 0.f, 1.f);
    return staged.Posed(clip->frames[std::lround(time * float(clip->frames.size() - 1))]);
}

PortraitView ReadView(const Statement& picture)
{
    const std::vector<float> size = picture.Evaluate(picture.Text("size").value_or("256"), 1, 2);
    return {.size = {size.front(), size.back()},
            .turn = picture.Vector("turn", {}),
            .centre = picture.Vector("centre", {}),
            .span = picture.Number("span", 0),
            .outline = picture.Number("outline", 3)};
}

} // namespace Velk::Bake
