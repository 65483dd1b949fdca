#pragma once

#include "engine/render/Pose.h"
#include "engine/scene/Component.h"

namespace Velk {

// Shows a model file and holds its pose, which an animator drives.
class Model final : public Component {
public:
    const ModelData& Data() const;
    // model.GetPose().Set({model.Data().FindClip("Run"), seconds}, {otherClip, otherSeconds}, weight)
    Pose& GetPose();
};

}
