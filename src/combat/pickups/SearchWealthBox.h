#pragma once

#include "combat/NetworkCharacter.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshVisual.h"

namespace Velk::Mobile {

// The area round a box: who stands in it, in order of arrival, and the ring that shows how far the opening has come.
class SearchWealthBox final : public Component {
public:
    static constexpr const char* KEY_RENDER = "_Angle";
    static constexpr float Reach = 1.5f;

    void Init(eTileSpawnType kind);
    void Release() { _curCharacterList.clear(); }
    // From 0 to 1.
    void SetRender(float amount);
    void HideRing() { _rangeMeshRender->SetEnabled(false); }

    // Drops whoever is gone, dead or out of reach.
    void UpdateCharacterList();
    // Tells everyone listed that there is no box any more.
    void DismissAll();
    NetworkCharacter* FindTarget() const;

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other);

    Bound<Collider> _area{this};
    Bound<MeshVisual> _rangeMeshRender{this, "_rangeMeshRender"};
    std::vector<Ref<NetworkCharacter>> _curCharacterList;
    eTileSpawnType _spawnType = eTileSpawnType::None;
};

} // namespace Velk::Mobile
