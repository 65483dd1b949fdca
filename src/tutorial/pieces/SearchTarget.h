#pragma once

#include "engine/scene/Bound.h"

namespace Velk {
class Collider;
class SphereCollider;
} // namespace Velk
namespace Velk::Mobile {
class TutorialCharacter;
}

namespace Velk::Mobile::Tutorial {

// Aims for a tutorial character: it notes whoever comes near, on any side, and chooses when its owner stands still.
class SearchTarget final : public Component {
public:
    SearchTarget();

    // It notices characters within half the range.
    void Init(float range);
    void SetActive(bool isActive);
    TutorialCharacter* UpdateTarget(Vec3 direction);

private:
    void Configure(Fields& fields) override;
    void OnCreate() override;
    void OnTouch(Collider& other);

    void Forget();
    TutorialCharacter* NextTarget() const;
    bool CheckCurrentTarget();
    float DistanceTo(const TutorialCharacter& character) const;
    bool IsBehindWall(const TutorialCharacter& character) const;

    Bound<SphereCollider> _sphColl;
    Vec3 _offset{0, 0.5f, 0};
    // How far a target may get before it is given up.
    float _atkRange = 0;
    Vec3 _prevDirection{0};
    std::vector<Ref<TutorialCharacter>> _targetList;
    Ref<TutorialCharacter> _currentTarget;
};

} // namespace Velk::Mobile::Tutorial
