#pragma once

#include "engine/scene/Curve.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"

namespace Velk::Mobile {

// Shows the node and scales it along the curve for one second.
inline Routine PopInAlong(Ref<Node> node, Curve scale)
{
    node->SetActive(true);
    for (float time = 0; node && time < 1; time += Engine::DeltaTime()) {
        node->SetLocalScale(Vec3(scale.Evaluate(time)));
        co_await NextFrame();
    }
    if (node)
        node->SetLocalScale(Vec3(1));
}

} // namespace Velk::Mobile
