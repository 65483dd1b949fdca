#include "engine/render/Model.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

namespace Velk {
namespace {

// How far clips may carry a model beyond its rest pose, as a share of its size.
constexpr float PoseMargin = 0.4f;

Model& ModelAbove(const Component& component, const Fields& fields)
{
    Model* model = component.GetNode().FindInParents<Model>();
    if (!model)
        fields.Fail("there is no Model above it");
    return *model;
}

}

VELK_COMPONENT(Model);
VELK_COMPONENT(ModelPart);
VELK_COMPONENT(Attachment);

void Model::Configure(Fields& fields)
{
    const auto data = Resources::TryLoad<ModelData>(fields.Require<std::string>("source"));
    if (!data)
        fields.Fail(data.Reason());
    _data = *data;
    if (_data->parts.empty())
        fields.Fail("the model has no mesh");
    _pose.emplace(_data);
    _parts.resize(_data->parts.size());
    ConfigureMaterial(fields, _data->parts.front().surfaces.front().look);

    for (const ModelData::Part& part : _data->parts) {
        const Mat4 placement = part.bones.empty() ? _pose->JointMatrix(part.jointIndex) : Mat4(1);
        for (const ModelData::Surface& surface : part.surfaces)
            _reach.Include(surface.triangles->GetBounds().Transformed(placement));
    }
    const float margin = IsStill() ? 0 : glm::distance(_reach.min, _reach.max) * PoseMargin;
    _reach = {_reach.min - margin, _reach.max + margin};
}

bool Model::MayBeSeen(const View& view) const { return view.Sees(_reach.Transformed(GetNode().WorldMatrix())); }

std::vector<MeshVisual::Piece> Model::Pieces()
{
    std::vector<Piece> pieces;
    for (std::size_t part = 0; part < _parts.size(); ++part)
        if (!_parts[part].isHandedOver)
            AddPieces(part, pieces);
    return pieces;
}

void Model::AddPieces(std::size_t index, std::vector<Piece>& pieces)
{
    const ModelData::Part& part = _data->parts[index];
    const Mat4& world = GetNode().WorldMatrix();
    if (part.bones.empty()) {
        for (const ModelData::Surface& surface : part.surfaces)
            pieces.push_back({surface.triangles, surface.look.get(), world * _pose->JointMatrix(part.jointIndex)});
        return;
    }
    SkinPart(index);
    for (std::size_t surface = 0; surface < part.surfaces.size(); ++surface)
        pieces.push_back({_parts[index].posed[surface], part.surfaces[surface].look.get(), world});
}

void Model::SkinPart(std::size_t index)
{
    const ModelData::Part& part = _data->parts[index];
    PartState& state = _parts[index];
    if (std::exchange(state.poseRevision, _pose->Revision()) == _pose->Revision())
        return;
    for (std::size_t surface = 0; surface < part.surfaces.size(); ++surface) {
        if (surface == state.posed.size())
            state.posed.push_back(part.surfaces[surface].triangles->Copy());
        state.posed[surface]->Deform([&](std::span<Vertex> posed) { _pose->Skin(part, part.surfaces[surface], posed); });
    }
}

void ModelPart::Configure(Fields& fields)
{
    _model = &ModelAbove(*this, fields);
    const ModelData& data = _model->Data();
    const auto name = fields.Require<std::string>("part");
    const auto part = std::ranges::find(data.parts, name, [&](const auto& each) { return data.joints[each.jointIndex].name; });
    if (part == data.parts.end())
        fields.Fail(fmt::format("the model has no part \"{}\"", name));
    _part = part - data.parts.begin();
    _model->_parts[_part].isHandedOver = true;
    ConfigureMaterial(fields, part->surfaces.front().look);
}

std::vector<MeshVisual::Piece> ModelPart::Pieces()
{
    std::vector<Piece> pieces;
    if (_model)
        _model->AddPieces(_part, pieces);
    return pieces;
}

void Attachment::Configure(Fields& fields)
{
    _model = &ModelAbove(*this, fields);
    const auto name = fields.Require<std::string>("joint");
    const std::optional<std::size_t> joint = _model->Data().FindJoint(name);
    if (!joint)
        fields.Fail(fmt::format("the model has no joint \"{}\"", name));
    if (GetNode().Parent() != &_model->GetNode())
        fields.Fail("an attachment must be a child of its model");
    _joint = *joint;
    Follow();
}

void Attachment::Follow()
{
    if (!_model)
        return;
    const JointTransform joint = JointTransform::FromMatrix(_model->GetPose().JointMatrix(_joint));
    GetNode().SetLocalPosition(joint.position);
    GetNode().SetLocalRotation(joint.rotation);
    GetNode().SetLocalScale(joint.scale);
}

void Attachment::Arrange(const View& view)
{
    if (_model && _model->MayBeSeen(view))
        Follow();
}

}
