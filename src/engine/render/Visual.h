#pragma once

#include "engine/scene/Component.h"

namespace Velk {

class View;
struct DrawList;

// Anything that cameras draw. It is seen while it works and its node is on one of the camera's layers.
class Visual : public Component {
public:
    // For each camera, every visual may first move nodes, and then adds what the camera sees of it.
    virtual void Arrange(const View&) {}
    virtual void Collect(const View&, DrawList&) {}

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Velk
