#pragma once

#include "combat/NetworkCharacter.h"
#include "core/effects/FxID.h"

namespace Velk::Mobile {

class CraftingBox;
class SearchWealthBox;
struct GetCraftingBoxMsg;

// A box of loot, granted to the first character that stands still beside it for long enough. Every device follows who
// is near; the state authority counts and grants.
class NetworkWealthBox final : public Online::NetComponent {
public:
    Replicated<int> TileSpawnTypeIndex{this, Online::RangeOf<eTileSpawnType>()};
    Replicated<float> Timer{this, Range{0, 10}};
    Replicated<bool> IsLife{this};

    // Names the character by its PlayerID.
    RemoteCall<int> rpcBoxTimeEnd{this, &NetworkWealthBox::OnBoxTimeEnd, eCaller::Authority, NetworkCharacter::Ids};

    NetworkWealthBox();

    eTileSpawnType Kind() const { return static_cast<eTileSpawnType>(TileSpawnTypeIndex.Get()); }

private:
    void Spawned() override;
    void Tick() override;
    void Despawned() override;

    void Serve();
    void OnBoxTimeEnd(int playerID);
    void OnGetCraftingBox(const GetCraftingBoxMsg&);

    Bound<SearchWealthBox> _searchBox;
    MaybeBound<CraftingBox> _craftingBox;
    float _endTime = 0;
    Ref<NetworkCharacter> _currTarget;
    Subscriptions _subscriptions;
};

eFxID OpeningEffectOf(eTileSpawnType kind);

} // namespace Velk::Mobile
