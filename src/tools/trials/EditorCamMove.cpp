#include "core/Namespaces.h"
#include "engine/device/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Bound.h"
#include "engine/scene/Fields.h"

// A free camera for looking at maps: W A S D move, Q and E turn, the wheel zooms and Space starts over.
class EditorCamMove final : public Component {
public:
    Vec3 OriginPos{0, 25, -22.5f};

private:
    void Configure(Fields& fields) override { fields.Read("originPos", OriginPos); }
    void OnCreate() override { Reset(); }

    void OnFrame() override
    {
        if (Input::IsHeld(eKey::Space))
            Reset();
        constexpr float ZoomStep = 0.5f;
        _cam->SetFieldOfView(_cam->FieldOfView() - glm::sign(Input::WheelSteps()) * ZoomStep);
        Steer(Input::IsHeld(eKey::Shift) ? 0.2f : 0.1f);
    }

    void Reset()
    {
        GetNode().SetPosition(Vec3(0));
        _cam->GetNode().SetLocalPosition(OriginPos);
        _cam->GetNode().SetLocalRotation(FromEuler({60, 0, 0}));
        _cam->SetFieldOfView(28);
    }

    // A sideways key repeats the forward or backward step, so a diagonal is twice as long that way.
    void Steer(float step)
    {
        const auto held = [](eKey key) { return Input::IsHeld(key) ? 1.0f : 0.0f; };
        const float forward = (held(eKey::W) - held(eKey::S)) * (1 + held(eKey::A) + held(eKey::D));
        const float right = held(eKey::D) - held(eKey::A);
        Node& rig = GetNode();
        rig.SetPosition(rig.Position() + (rig.Forward() * forward + rig.Right() * right) * step);
        rig.SetRotation(rig.Rotation() * FromYaw(5 * step * (held(eKey::Q) - held(eKey::E))));
    }

    Bound<Camera> _cam{this};
};

VELK_COMPONENT(EditorCamMove);
