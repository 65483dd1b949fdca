/*
 * Serves a loot box: it picks a waiting character, times the opening and grants the content. Tick
 * keeps the list of those nearby and draws the ring on each device, while Serve runs only on the
 * state authority. When the time is up, rpcBoxTimeEnd leads to OnBoxTimeEnd, which hands over the
 * box and takes it out of sight. SearchWealthBox supplies the candidates, and the replicated Timer
 * ties the devices together.
 */
#include "combat/pickups/NetworkWealthBox.h"

#include "combat/Messages.h"
#include "combat/pickups/SearchWealthBox.h"
#include "core/effects/FxManager.h"
#include "core/sound/SoundManager.h"
#include "engine/render/Material.h"
#include "engine/render/MeshVisual.h"
#include "engine/scene/Engine.h"
#include "match/map/Messages.h"
#include "online/session/SessionRunner.h"

namespace Velk::Mobile {

// The look of a crafting box, which dulls for a player who has had the one that a match allows.
class CraftingBox final : public Component {
public:
    void EnableFx() { Show(Colors::White, true); }
    void DisableFx() { Show({0.3f, 0.3f, 0.3f}, false); }

private:
    void Show(Color color, bool glows)
    {
        // The own material is coloured, so that other boxes with the same shared material keep
        // their look.
        _meshRender->OwnMaterial()->SetColor("_Color", color);
        _fx->SetActive(glows);
    }

    Bound<MeshVisual> _meshRender{this, "_meshRender"};
    Bound<Node> _fx{this, "_fx"};
};

VELK_COMPONENT(CraftingBox);
VELK_COMPONENT(NetworkWealthBox);

namespace {

struct Opening {
    float Seconds;
    eFxID Effect;
};

Opening OpeningOf(eTileSpawnType kind)
{
    using enum eTileSpawnType;
    // Within this function CraftingBox means the enumerator, which hides the class of that name.
    switch (kind) {
    case Lv1DiaBox:
    case Lv2DiaBox:
    case Lv3DiaBox: return {2.5f, eFxID::FX_InteractionDiaBox};
    case NormalEquip: return {1.5f, eFxID::FX_InteractionNormalEquipBox};
    case HighclassEquip: return {2.5f, eFxID::FX_InteractionHighclassEquipBox};
    case CraftingBox: return {2.5f, eFxID::FX_InteractionCraftingBoxBox};
    case HighclassWeapon: return {2.5f, eFxID::FX_InteractionHighclassWeaponBox};
    case HighclassArmor: return {2.5f, eFxID::FX_InteractionHighclassArmorBox};
    default: return {1.5f, eFxID::FX_InteractionGoldBox};
    }
}

} // namespace

eFxID OpeningEffectOf(eTileSpawnType kind) { return OpeningOf(kind).Effect; }

NetworkWealthBox::NetworkWealthBox() : _searchBox(this), _craftingBox(this) {}

void NetworkWealthBox::Spawned()
{
    // Each device derives the time from the replicated kind. It must be set before the first Tick,
    // which divides by it.
    _endTime = OpeningOf(Kind()).Seconds;
    _currTarget = nullptr;
    _searchBox->Init(Kind());
    // Only some boxes carry this component, and only those listen for the message.
    if (_craftingBox) {
        _craftingBox->EnableFx();
        _subscriptions.Add(this, &NetworkWealthBox::OnGetCraftingBox);
    }
    // Sent last, so that whoever receives it finds the box ready.
    Message::Send(SpawnedWealthBoxMsg{.Box = this});
}

void NetworkWealthBox::Despawned()
{
    _searchBox->Release();
    _subscriptions.Clear();
}

void NetworkWealthBox::Tick()
{
    // Nothing in this class sets IsLife to true, so whoever spawns the box has to.
    if (!IsLife)
        return;
    _searchBox->UpdateCharacterList();
    if (HasStateAuthority())
        Serve();
    // Timer is replicated, so devices that do not count still show the progress: 0.75 of 1.5
    // seconds gives 0.5.
    _searchBox->SetRender(Timer / _endTime);
}

void NetworkWealthBox::Serve()
{
    // A target that leaves, dies or stops opening loses all its progress, as the next one starts
    // from 0. Counting for a new target begins with the following step.
    if (!_currTarget || !_currTarget->IsSpawned() || _currTarget->CurrState() != eCharacterState::GetBox) {
        Timer = 0;
        _currTarget = _searchBox->FindTarget();
        return;
    }

    Timer += Engine::FixedDeltaTime;
    if (Timer > _endTime) {
        // Cleared before the call, so that no later Tick serves the box a second time.
        IsLife = false;
        Timer = 0;
        rpcBoxTimeEnd(_currTarget->PlayerID);
    }
}

void NetworkWealthBox::OnBoxTimeEnd(int playerID)
{
    for (NetworkCharacter* character : Runner().FindAll<NetworkCharacter>())
        if (character->PlayerID == playerID && character->HasStateAuthority())
            character->AddBox(Kind());
    // Comes before the node is switched off, as those still listed would otherwise go on believing
    // that a box is there.
    _searchBox->DismissAll();

    const Vec3 position = GetNode().Position();
    FxManager::EnterFx3D(OpeningOf(Kind()).Effect, position);
    SoundManager::PlaySound3D(eSoundName::Battle_GetBox, position);
    GetNode().SetActive(false);
}

// Only the ring goes. The area refuses this player anyway, and the state authority needs it to serve the others.
void NetworkWealthBox::OnGetCraftingBox(const GetCraftingBoxMsg&)
{
    _craftingBox->DisableFx();
    _searchBox->HideRing();
}

} // namespace Velk::Mobile
