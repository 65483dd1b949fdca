#include "engine/render/Pose.h"

#include <algorithm>

namespace Velk {
namespace {

using Channel = ModelData::Channel;

Quat ToQuat(const Vec4& value)
{
    return {value.w, value.x, value.y, value.z};
}

Quat Blend(const Quat& from, const Quat& to, float weight)
{
    return glm::normalize(glm::slerp(from, to, weight));
}

void Apply(const Channel& channel, float time, JointTransform& transform)
{
    const auto later = static_cast<std::size_t>(std::ranges::upper_bound(channel.times, time) - channel.times.begin());
    const std::size_t previous = later == 0 ? 0 : later - 1;
    const std::size_t next = std::min(later, channel.times.size() - 1);
    const float span = channel.times[next] - channel.times[previous];
    const float weight = span > 0 && !channel.isStepped ? (time - channel.times[previous]) / span : 0;

    const Vec4& from = channel.values[previous];
    const Vec4& to = channel.values[next];
    switch (channel.property) {
    case Channel::eProperty::Position:
        transform.position = glm::mix(from, to, weight);
        break;
    case Channel::eProperty::Rotation:
        transform.rotation = Blend(ToQuat(from), ToQuat(to), weight);
        break;
    case Channel::eProperty::Scale:
        transform.scale = glm::mix(from, to, weight);
        break;
    }
}

}

Pose::Pose(std::shared_ptr<const ModelData> model)
    : _model(std::move(model))
{
}

void Pose::Set(ClipTime from, ClipTime to, float weight)
{
    if (from == _from && to == _to && weight == _weight) {
        return;
    }
    _from = from;
    _to = to;
    _weight = weight;
    ++_revision;
}

const Mat4& Pose::JointMatrix(std::size_t joint) const
{
    if (_evaluatedRevision != _revision) {
        Evaluate();
    }
    return _matrices[joint];
}

std::vector<JointTransform> Pose::Sample(ClipTime moment) const
{
    std::vector<JointTransform> transforms(_model->joints.size());
    std::ranges::transform(_model->joints, transforms.begin(), &ModelData::Joint::rest);
    if (moment.clip) {
        for (const Channel& channel : moment.clip->channels) {
            Apply(channel, moment.time, transforms[channel.jointIndex]);
        }
    }
    return transforms;
}

void Pose::Evaluate() const
{
    std::vector<JointTransform> transforms = Sample(_from);
    if (_weight > 0) {
        const std::vector<JointTransform> targets = Sample(_to);
        for (std::size_t joint = 0; joint < transforms.size(); ++joint) {
            JointTransform& transform = transforms[joint];
            transform.position = glm::mix(transform.position, targets[joint].position, _weight);
            transform.rotation = Blend(transform.rotation, targets[joint].rotation, _weight);
            transform.scale = glm::mix(transform.scale, targets[joint].scale, _weight);
        }
    }

    _matrices.resize(transforms.size());
    for (std::size_t joint = 0; joint < transforms.size(); ++joint) {
        const auto& parent = _model->joints[joint].parent;
        _matrices[joint] = parent ? _matrices[*parent] * transforms[joint].ToMatrix() : transforms[joint].ToMatrix();
    }
    _evaluatedRevision = _revision;
}

void Pose::Skin(const ModelData::Part& part, const ModelData::Surface& surface, std::span<Vertex> posed) const
{
    using Affine = glm::mat4x3;
    std::vector<Affine> palette;
    palette.reserve(part.bones.size());
    for (const ModelData::Bone& bone : part.bones) {
        palette.emplace_back(JointMatrix(bone.jointIndex) * bone.inverseBind);
    }

    const std::span<const Vertex> bound = surface.triangles->Vertices();
    for (std::size_t index = 0; index < bound.size(); ++index) {
        const auto& [bones, weights] = surface.influences[index];
        Affine matrix = palette[bones[0]] * weights[0];
        for (int slot = 1; slot < 4 && weights[slot] > 0; ++slot) {
            matrix += palette[bones[slot]] * weights[slot];
        }
        const glm::mat3 turn(matrix);
        posed[index].position = turn * bound[index].position + matrix[3];
        posed[index].normal = turn * bound[index].normal;
        posed[index].hull = turn * bound[index].hull;
    }
}

}
