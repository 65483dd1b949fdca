#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavSurface.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Lighting.h"
#include "engine/scene/Bound.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"

namespace Velk {
namespace {

// Lights the mock fight that shows off and measures the 3D engine, and gives its figures a mesh to walk on.
class Skirmish final : public Component {
    void OnCreate() override
    {
        Lighting& lighting = Engine::Get<Lighting>();
        lighting.SunSource = GetNode().FindInTree<Sun>();
        lighting.AmbientMode = eAmbientMode::Flat;
        lighting.AmbientSky = {0.72f, 0.7f, 0.8f};
    }

    void OnStart() override { GetNode().FindInTree<NavSurface>()->Bake().Require(); }
};

// Runs about within the camera's sight and fires straight ahead.
class SkirmishFigure final : public Component {
    static constexpr float Push = 1300;
    static constexpr float ShotSeconds = 0.35f;

    void Configure(Fields& fields) override
    {
        _shot = fields.Require<std::string>("shot");
        _impact = fields.Require<std::string>("impact");
    }

    void OnStart() override
    {
        GetNode().FindInTree<Animator>()->SetInteger("State", 1);
        Act();
    }

    void Act()
    {
        Random& random = Engine::GetRandom();
        if (_acts++ % 3 == 0)
            GetNode().Get<NavAgent>().SetDestination({random.Range(-4.0f, 4.0f), 0, random.Range(-8.0f, 10.0f)});
        Shoot();
        CallLater(random.Range(0.6f, 1.0f), [this] { Act(); });
    }

    void Shoot()
    {
        const Node& node = GetNode();
        Node& shot =
            Instantiate("Samples/SkirmishShot", {.Position = node.ToWorld({0, 0.8f, 1}), .Rotation = node.Rotation()});
        Instantiate(_shot, {.Parent = &shot});
        Rigidbody& body = shot.Get<Rigidbody>();
        body.AddForce(node.Forward() * Push);
        body.CallLater(ShotSeconds, [&shot] { shot.Destroy(); });
        shot.Get<Collider>().TriggerEntered.Add(Guard([this, &shot](Collider&) {
            const Ref<Node> impact = &Instantiate(_impact, {.Position = shot.Position()});
            CallLater(0.5f, [impact] { impact->Destroy(); });
            shot.Destroy();
        }));
    }

    std::string _shot;
    std::string _impact;
    int _acts = 0;
};

VELK_COMPONENT(Skirmish);
VELK_COMPONENT(SkirmishFigure);

} // namespace
} // namespace Velk
