/*
 * Places the camera at a set distance from its target, then eases it after the target in each late
 * frame.
 */
#include "core/global/FollowCamera.h"

namespace Velk::Mobile {

VELK_COMPONENT(FollowCamera);
VELK_COMPONENT(FollowListener);

void FollowCamera::SetTarget(Ref<Node> target)
{
    _target = std::move(target);
    // Moves the camera first, since LookAt below aims from where it then stands.
    UpdateProperty(_currOrientation);
    _offset = Vec3(0);
    if (_target)
        GetNode().LookAt(_target->Position());
}

void FollowCamera::UpdateProperty(eScreenOrientation orientation)
{
    _currOrientation = orientation;
    _originPos = orientation == eScreenOrientation::Portrait ? Vec3(0, 25, -22.5f) : Vec3(0, 15, -12.5f);
    if (_target) {
        _currentPos = _target->Position() + _originPos;
        GetNode().SetPosition(_currentPos);
    }
}

void FollowCamera::OnLateFrame()
{
    if (!_target)
        return;
    // With 10 units to go, one frame covers 0.5 and leaves 9.5.
    _currentPos = Lerp(_currentPos, _target->Position() + _originPos + _offset, _lerpValue);
    GetNode().SetPosition(_currentPos);
}

void FollowListener::OnLateFrame()
{
    if (_target)
        GetNode().SetPosition(_target->Position());
}

} // namespace Velk::Mobile
