#pragma once

#include "engine/scene/Node.h"

namespace Velk::Mobile {

class NetworkCharacter;

// Aims for a character, player or bot. While it is active, a fan of rays ahead gathers enemies to choose from.
class SearchTarget final : public Component {
public:
    // It reaches half the range.
    void Init(int playerID, int teamIdx, float range);
    void SetActive(bool isActive) { GetNode().SetActive(isActive); }
    void Clear();

    // Stays with one target for as long as that can be attacked, and then takes the nearest candidate.
    NetworkCharacter* UpdateTarget();
    // Where the nearest enemy within three times the reach stands, walls or no walls.
    std::optional<Vec3> SearchCharacter() const;

private:
    void Configure(Fields& fields) override;
    void OnFrame() override { SearchTargets(); }
    // Gathers the enemies in the fan ahead as candidates.
    void SearchTargets();

    bool IsEnemy(const NetworkCharacter* character) const;
    bool IsNewEnemy(const NetworkCharacter* character) const;
    float DistanceTo(const NetworkCharacter& character) const;
    bool CheckCanAttackTarget(const Ref<NetworkCharacter>& target);
    NetworkCharacter* NextTarget();

    float _atkRange = 0;
    int _rayCnt = 20;
    float _angle = 60;
    // The fan lies at the height of a shot, above water and lava.
    Vec3 _fanOffset{0, 0.8f, 0};
    Vec3 _offset{0, 0.5f, 0};
    std::vector<Ref<NetworkCharacter>> _targets;
    Ref<NetworkCharacter> _currentTarget;
    int _playerID = 0;
    int _teamIdx = 0;
};

} // namespace Velk::Mobile
