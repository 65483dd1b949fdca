#pragma once

#include "engine/render/ModelData.h"

namespace Velk {

// A moment of a clip, in seconds. Without a clip it stands for the rest pose.
struct ClipTime {
    const ModelData::Clip* Clip = nullptr;
    float Time = 0;

    bool operator==(const ClipTime&) const = default;
};

// Where the joints of one model are. Setting it is free: the matrices are worked out when they are asked for.
class Pose {
public:
    explicit Pose(std::shared_ptr<const ModelData> model);

    // A weight of 0 gives `from`, and 1 gives `to`. Times outside a clip hold its first or last key.
    void Set(ClipTime from, ClipTime to = {}, float weight = 0);
    // Changes whenever the pose does.
    unsigned Revision() const { return _revision; }

    // From the joint's space to the model's.
    const Mat4& JointMatrix(std::size_t joint) const;
    // Writes a skinned surface's vertices as they are in this pose, in the model's space.
    void Skin(const ModelData::Part& part, const ModelData::Surface& surface, std::span<Vertex> posed) const;

private:
    std::vector<JointTransform> Sample(ClipTime moment) const;
    void Evaluate() const;

    std::shared_ptr<const ModelData> _model;
    ClipTime _from;
    ClipTime _to;
    float _weight = 0;
    unsigned _revision = 1;
    mutable unsigned _evaluatedRevision = 0;
    mutable std::vector<Mat4> _matrices;
};

} // namespace Velk
