/*
 * Shows a model in its current pose, whole or in separately controlled parts. Model::Configure
 * loads the data, creates the pose and measures how far the model may reach. When pieces are asked
 * for, rigid parts are placed by their joint, while skinned ones are deformed on the processor,
 * once for each change of pose. ModelPart and Attachment find the Model above them in their own
 * Configure, so the Model must be configured before them.
 */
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

} // namespace

VELK_COMPONENT(Model);
VELK_COMPONENT(ModelPart);
VELK_COMPONENT(Attachment);

void Model::Configure(Fields& fields)
{
    const auto data = Resources::TryLoad<ModelData>(fields.Require<std::string>("source"));
    if (!data)
        fields.Fail(data.Reason());
    _data = *data;
    // Checked first because front() below needs a part. Decode has made sure that each part has a
    // surface.
    if (_data->Parts.empty())
        fields.Fail("the model has no mesh");
    _pose.emplace(_data);
    _parts.resize(_data->Parts.size());
    ConfigureMaterial(fields, _data->Parts.front().Surfaces.front().Look);

    for (const ModelData::Part& part : _data->Parts) {
        // A rigid mesh is placed by its joint. A skinned one counts as it lies in the file.
        const Mat4 placement = part.Bones.empty() ? _pose->JointMatrix(part.JointIndex) : Mat4(1);
        for (const ModelData::Surface& surface : part.Surfaces)
            _reach.Include(surface.Triangles->GetBounds().Transformed(placement));
    }
    // A box of 3 by 4 by 0 has a diagonal of 5 and so grows by 2 on each side. A model without
    // clips needs no margin.
    const float margin = IsStill() ? 0 : glm::distance(_reach.Min, _reach.Max) * PoseMargin;
    _reach = {_reach.Min - margin, _reach.Max + margin};
}

// Tests the box measured in Configure, so no part has to be skinned to find out.
bool Model::MayBeSeen(const View& view) const { return view.Sees(_reach.Transformed(GetNode().WorldMatrix())); }

std::vector<MeshVisual::Piece> Model::Pieces()
{
    std::vector<Piece> pieces;
    for (std::size_t part = 0; part < _parts.size(); ++part)
        if (!_parts[part].IsHandedOver)
            AddPieces(part, pieces);
    return pieces;
}

// ModelPart calls this too, so the matrix comes from the model's node and not from the part's.
void Model::AddPieces(std::size_t index, std::vector<Piece>& pieces)
{
    const ModelData::Part& part = _data->Parts[index];
    const Mat4& world = GetNode().WorldMatrix();
    // A rigid part uses the file's mesh as it is, and only its matrix follows the joint.
    if (part.Bones.empty()) {
        for (const ModelData::Surface& surface : part.Surfaces)
            pieces.push_back({surface.Triangles, surface.Look.get(), world * _pose->JointMatrix(part.JointIndex)});
        return;
    }
    // Brings Posed up to date before the loop hands it out. The bones have already placed those
    // vertices, so the joint's matrix is not applied again.
    SkinPart(index);
    for (std::size_t surface = 0; surface < part.Surfaces.size(); ++surface)
        pieces.push_back({_parts[index].Posed[surface], part.Surfaces[surface].Look.get(), world});
}

void Model::SkinPart(std::size_t index)
{
    const ModelData::Part& part = _data->Parts[index];
    PartState& state = _parts[index];
    // Stores the present revision and compares the former one with it, so further views of the
    // same pose cost nothing.
    if (std::exchange(state.PoseRevision, _pose->Revision()) == _pose->Revision())
        return;
    for (std::size_t surface = 0; surface < part.Surfaces.size(); ++surface) {
        // The first skinning copies the file's mesh, which other models share. Later ones
        // overwrite that copy.
        if (surface == state.Posed.size())
            state.Posed.push_back(part.Surfaces[surface].Triangles->Copy());
        // Deform also renews the bounds that Collect tests and marks the mesh for upload.
        state.Posed[surface]->Deform(
            [&](std::span<Vertex> posed) { _pose->Skin(part, part.Surfaces[surface], posed); });
    }
}

void ModelPart::Configure(Fields& fields)
{
    _model = &ModelAbove(*this, fields);
    const ModelData& data = _model->Data();
    const auto name = fields.Require<std::string>("part");
    // A part goes by the name of its joint. Of several with the same name, the first is taken.
    const auto part =
        std::ranges::find(data.Parts, name, [&](const auto& each) { return data.Joints[each.JointIndex].Name; });
    if (part == data.Parts.end())
        fields.Fail(fmt::format("the model has no part \"{}\"", name));
    _part = part - data.Parts.begin();
    // From here on Model::Pieces leaves this part out. Nothing gives it back, so the mesh is also
    // gone while this ModelPart is not drawn.
    _model->_parts[_part].IsHandedOver = true;
    ConfigureMaterial(fields, part->Surfaces.front().Look);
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
    // Follow writes the joint's matrix as the local pose, which is right only directly below the
    // model's node.
    if (GetNode().Parent() != &_model->GetNode())
        fields.Fail("an attachment must be a child of its model");
    _joint = *joint;
    // Puts the node in place now, without waiting for the model to be drawn.
    Follow();
}

void Attachment::Follow()
{
    if (!_model)
        return;
    const JointTransform joint = JointTransform::FromMatrix(_model->GetPose().JointMatrix(_joint));
    GetNode().SetLocalPosition(joint.Position);
    GetNode().SetLocalRotation(joint.Rotation);
    GetNode().SetLocalScale(joint.Scale);
}

void Attachment::Arrange(const View& view)
{
    // Out of sight the node keeps its last pose.
    if (_model && _model->MayBeSeen(view))
        Follow();
}

} // namespace Velk
