#pragma once

#include "base/Action.h"
#include "engine/scene/Bound.h"

#include <array>

namespace Velk {
struct Material;
class MeshVisual;
} // namespace Velk

namespace Velk::Mobile {

class CharacterAwakeningEffect;
class SkinnedMeshAfterImage;

// The body of a fighter, in a match or the tutorial: where things attach to it, and the looks it takes on.
class CharacterModel final : public Component {
public:
    CharacterModel();

    // Comes before any look, and takes off those of an earlier life.
    void Init(bool isSameSide);
    void Release();
    void SetLayer(eLayer layer);

    Node& LeftHandProp() const { return *leftHandProp; }
    Node& RightHandProp() const { return *rightHandProp; }
    Node& BodyTm() const { return *_bodyTm; }
    Node& FireTr() const { return *_fireTr; }

    void Hit();
    void Roll(bool isRolling);
    void Flash(bool isOn);
    void Hide(bool isHidden);
    void SetAwakeningCount(int count);
    void SetSkin(int skinCode);
    void Die() { _isDie = true; }
    bool IsDie() const { return _isDie; }

private:
    static constexpr std::size_t PartCount = 4;
    using Materials = std::array<std::shared_ptr<Material>, PartCount>;

    void Configure(Fields& fields) override;
    void OnCreate() override;

    std::array<MeshVisual*, PartCount> Parts() const { return {_headSmr, _bodySmr, _handSmr, _footSmr}; }

    Bound<Node> leftHandProp{this, "leftHandProp"};
    Bound<Node> rightHandProp{this, "rightHandProp"};
    Bound<Node> _bodyTm{this, "_bodyTm"};
    Bound<Node> _fireTr{this, "_fireTr"};
    Bound<MeshVisual> _headSmr{this, "_headSmr"};
    Bound<MeshVisual> _bodySmr{this, "_bodySmr"};
    Bound<MeshVisual> _handSmr{this, "_handSmr"};
    Bound<MeshVisual> _footSmr{this, "_footSmr"};
    Bound<CharacterAwakeningEffect> _awakeningEffect{this};
    Bound<SkinnedMeshAfterImage> _skinnedMeshAfterImage{this};
    Materials _originMats;
    Materials _matList;
    std::shared_ptr<Material> _hideMat;
    bool _isHit = false;
    bool _isDie = false;
};

} // namespace Velk::Mobile
