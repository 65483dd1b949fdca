#pragma once

#include "engine/scene/Bound.h"
#include "match/map/Spawner.h"
#include "online/session/NetComponent.h"

namespace Velk::Mobile {

class ColliderArea;
class NetworkCharacter;

// The effect that a pad of this kind offers; a random pad draws anew each time.
eBuffID ChooseBuff(eTileSpawnType padKind);

// A pad that gives its effect to the first character to step on it, and comes back twenty seconds later. Each device
// takes it for the characters that it owns.
class NetworkBuff final : public Online::NetComponent {
public:
    static constexpr float RespawnTime = 20;
    static constexpr Range Effects = Online::RangeOf<eBuffID>();

    Replicated<int> TileSpawnTypeIndex{this, Range{0, ToInt(eTileSpawnType::Buff_Random)}};
    Replicated<int> BuffIDIndex{this, Effects};
    Replicated<float> Timer{this, Range{0, RespawnTime + 1}};

    RemoteCall<int> rpcEnableBuff{this, &NetworkBuff::OnEnableBuff, eCaller::Authority, Effects};
    RemoteCall<> rpcDisableBuff{this, &NetworkBuff::OnDisableBuff, eCaller::Anyone};
    RemoteCall<bool> rpcSetRespawn{this, &NetworkBuff::OnSetRespawn, eCaller::Anyone};

    NetworkBuff();

private:
    void Spawned() override;
    void Tick() override;
    void Despawned() override;

    void SelectBuffID();
    void SetActiveBuffModel(eBuffID buff, bool isActive) { _buffDic.at(buff)->SetActive(isActive); }
    void Offer(eBuffID buff);
    void HideLooks();
    void OnColliderEvent(NetworkCharacter& character);

    void OnEnableBuff(int buff);
    void OnDisableBuff();
    void OnSetRespawn(bool isRespawn) { _isRespawn = isRespawn; }

    Bound<Node> _atkModel{this, "_atkModel"};
    Bound<Node> _atkSpdModel{this, "_atkSpdModel"};
    Bound<Node> _moveSpdModel{this, "_moveSpdModel"};
    Bound<Node> _healModel{this, "_healModel"};
    Bound<ColliderArea> _collArea;
    std::map<eBuffID, Node*> _buffDic;
    bool _isRespawn = false;
};

} // namespace Velk::Mobile
