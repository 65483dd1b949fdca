#pragma once

#include "core/Namespaces.h"
#include "engine/device/Screen.h"
#include "engine/scene/Node.h"

namespace Velk::Mobile {

// Eases the game camera after its target, from a height that suits the screen's orientation.
class FollowCamera final : public Component {
public:
    // Snaps behind the target and turns towards it. Nothing else ever turns the camera.
    void SetTarget(Ref<Node> target);
    // Leans towards a unit direction, or not at all for zero.
    void SetOffset(Vec3 offset) { _offset = offset * _diff; }
    void UpdateProperty(eScreenOrientation orientation);

private:
    void OnLateFrame() override;

    Vec3 _originPos;
    float _diff = 2.1f;
    float _lerpValue = 0.05f; // of the remaining way, per frame
    Ref<Node> _target;
    Vec3 _currentPos;
    Vec3 _offset;
    eScreenOrientation _currOrientation = eScreenOrientation::Portrait;
};

// Keeps the sound listener on the followed point, so that the battle is heard from where the hero stands.
class FollowListener final : public Component {
public:
    void SetTarget(Ref<Node> target) { _target = std::move(target); }

private:
    void OnLateFrame() override;

    Ref<Node> _target;
};

} // namespace Velk::Mobile
