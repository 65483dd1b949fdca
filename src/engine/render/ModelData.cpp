/*
 * Converts joint transforms to and from matrices, loads model files and looks up clips and joints
 * by name. Decoding itself is left to Decode; Load reads the bytes and puts the file's path in
 * front of a failure.
 */
#include "engine/render/ModelData.h"

#include <algorithm>

namespace Velk {

JointTransform JointTransform::FromMatrix(const Mat4& matrix)
{
    const glm::mat3 axes(matrix);
    // A quaternion cannot mirror, so a mirroring matrix has its X axis and X scale both negated. A
    // scale of (-2, 1, 1) comes back as no rotation and that same scale.
    const float side = glm::determinant(axes) < 0 ? -1 : 1;
    return {
        .Position = matrix[3],
        .Rotation = glm::quat_cast(glm::mat3(Normalized(axes[0]) * side, Normalized(axes[1]), Normalized(axes[2]))),
        .Scale = {glm::length(axes[0]) * side, glm::length(axes[1]), glm::length(axes[2])},
    };
}

Mat4 JointTransform::ToMatrix() const
{
    const glm::mat3 turn = glm::mat3_cast(Rotation);
    // Scales first, then turns, then moves.
    return {Vec4(turn[0] * Scale.x, 0), Vec4(turn[1] * Scale.y, 0), Vec4(turn[2] * Scale.z, 0), Vec4(Position, 1)};
}

Result<std::shared_ptr<ModelData>> ModelData::Load(const ResourceFile& file)
{
    const Result<std::string> bytes = ReadFile(file.File);
    Result<ModelData> model = bytes ? Decode(*bytes) : bytes.Error();
    if (!model)
        return Fail("{}: {}", file.File.string(), model.Reason());
    return std::make_shared<ModelData>(*std::move(model));
}

const ModelData::Clip* ModelData::FindClip(std::string_view name) const
{
    // The first of equal names wins. The result points into Clips and lives no longer than this
    // data.
    const auto clip = std::ranges::find(Clips, name, &Clip::Name);
    return clip == Clips.end() ? nullptr : &*clip;
}

std::optional<std::size_t> ModelData::FindJoint(std::string_view name) const
{
    const auto joint = std::ranges::find(Joints, name, &Joint::Name);
    return joint == Joints.end() ? std::nullopt : std::optional<std::size_t>(joint - Joints.begin());
}

} // namespace Velk
