/*
 * Works out where a model's joints stand at a moment of a clip, or between two, and bends skinned
 * vertices to match. Set only records the request and raises a revision number. The first
 * JointMatrix call after that runs Evaluate, which samples the moments, blends them and chains
 * each joint to its parent. Skin reads its matrices through JointMatrix, so it shares the same
 * cache.
 */
#include "engine/render/Pose.h"

#include <algorithm>

namespace Velk {
namespace {

using Channel = ModelData::Channel;

// Channel values keep w last, while the quaternion's constructor takes it first.
Quat ToQuat(const Vec4& value) { return {value.w, value.x, value.y, value.z}; }

Quat Blend(const Quat& from, const Quat& to, float weight) { return glm::normalize(glm::slerp(from, to, weight)); }

void Apply(const Channel& channel, float time, JointTransform& transform)
{
    // Finds the keys on either side of the time; there must be at least one key. With keys at 0, 1
    // and 3, time 2 gives later = 2, so keys 1 and 2 at weight 0.5. Time 5 gives later = 3, and
    // both ends become key 2; the span of 0 then sets the weight to 0 and avoids a division by
    // zero.
    const auto later = static_cast<std::size_t>(std::ranges::upper_bound(channel.Times, time) - channel.Times.begin());
    const std::size_t previous = later == 0 ? 0 : later - 1;
    const std::size_t next = std::min(later, channel.Times.size() - 1);
    const float span = channel.Times[next] - channel.Times[previous];
    const float weight = span > 0 && !channel.IsStepped ? (time - channel.Times[previous]) / span : 0;

    const Vec4& from = channel.Values[previous];
    const Vec4& to = channel.Values[next];
    switch (channel.Property) {
    case Channel::eProperty::Position: transform.Position = glm::mix(from, to, weight); break;
    case Channel::eProperty::Rotation: transform.Rotation = Blend(ToQuat(from), ToQuat(to), weight); break;
    case Channel::eProperty::Scale: transform.Scale = glm::mix(from, to, weight); break;
    }
}

} // namespace

Pose::Pose(std::shared_ptr<const ModelData> model) : _model(std::move(model)) {}

void Pose::Set(ClipTime from, ClipTime to, float weight)
{
    // An unchanged request keeps the revision, and with it the matrices already worked out.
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
    // The revisions start at 1 and 0, so the first call evaluates. The returned reference points
    // into the cache, which a later evaluation overwrites.
    if (_evaluatedRevision != _revision) {
        Evaluate();
    }
    return _matrices[joint];
}

std::vector<JointTransform> Pose::Sample(ClipTime moment) const
{
    std::vector<JointTransform> transforms(_model->Joints.size());
    // Joints and properties that no channel drives keep these rest values.
    std::ranges::transform(_model->Joints, transforms.begin(), &ModelData::Joint::Rest);
    if (moment.Clip) {
        for (const Channel& channel : moment.Clip->Channels) {
            Apply(channel, moment.Time, transforms[channel.JointIndex]);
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
            transform.Position = glm::mix(transform.Position, targets[joint].Position, _weight);
            transform.Rotation = Blend(transform.Rotation, targets[joint].Rotation, _weight);
            transform.Scale = glm::mix(transform.Scale, targets[joint].Scale, _weight);
        }
    }

    _matrices.resize(transforms.size());
    // Parents must come before their children in Joints, since a child reads its parent's finished
    // matrix in this same pass.
    for (std::size_t joint = 0; joint < transforms.size(); ++joint) {
        const auto& parent = _model->Joints[joint].Parent;
        _matrices[joint] = parent ? _matrices[*parent] * transforms[joint].ToMatrix() : transforms[joint].ToMatrix();
    }
    _evaluatedRevision = _revision;
}

void Pose::Skin(const ModelData::Part& part, const ModelData::Surface& surface, std::span<Vertex> posed) const
{
    using Affine = glm::mat4x3;
    std::vector<Affine> palette;
    palette.reserve(part.Bones.size());
    for (const ModelData::Bone& bone : part.Bones) {
        palette.emplace_back(JointMatrix(bone.JointIndex) * bone.InverseBind);
    }

    const std::span<const Vertex> bound = surface.Triangles->Vertices();
    for (std::size_t index = 0; index < bound.size(); ++index) {
        const auto& [bones, weights] = surface.Influences[index];
        // The first influence is taken unchecked and the loop stops at the first weight not above
        // 0, so used weights must come first: 0.7, 0.3, 0, 0 blends two matrices.
        Affine matrix = palette[bones[0]] * weights[0];
        for (int slot = 1; slot < 4 && weights[slot] > 0; ++slot) {
            matrix += palette[bones[slot]] * weights[slot];
        }
        const glm::mat3 turn(matrix);
        // Only these three members are written; posed must have room for every bound vertex.
        posed[index].Position = turn * bound[index].Position + matrix[3];
        posed[index].Normal = turn * bound[index].Normal;
        posed[index].Hull = turn * bound[index].Hull;
    }
}

} // namespace Velk
