/*
 * Runs a pad that offers a buff, is taken by a character and refills after a while. Offer shows
 * the look of the buff and opens the ColliderArea; a contact there leads to OnColliderEvent, which
 * closes the pad through remote calls and gives the buff. The state authority then counts Timer in
 * Tick and sends out the next buff, which brings each device back to Offer.
 */
#include "combat/pickups/NetworkBuff.h"

#include "combat/NetworkCharacter.h"
#include "data/Models.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Engine.h"

namespace Velk::Mobile {

// A pad's trigger. It reports one contact, and then stays closed until it is entered again.
class ColliderArea final : public Component {
public:
    void Enter(Callback<NetworkCharacter&> onContact)
    {
        _onCollEvent = std::move(onContact);
        _currGameMode = Models::Game().GameMode();
        _isEnter = true;
    }

    void Exit() { _onCollEvent = nullptr; }

private:
    void OnCreate() override { _trigger->TriggerEntered.Add(this, &ColliderArea::OnTriggerEnter); }

    void OnTriggerEnter(Collider& other)
    {
        NetworkCharacter* character = NetworkCharacter::Of(other);
        // In Survival the characters of others leave the area open. In the other modes any
        // character closes it on this device, though only one with state authority here is
        // reported.
        if (!_isEnter || !character || (_currGameMode == eGameMode::Survival && !character->IsMine()))
            return;
        _isEnter = false;
        // A copy, since taking the pad ends in Exit.
        if (const auto onContact = _onCollEvent; onContact && character->HasStateAuthority())
            onContact(*character);
    }

    Bound<Collider> _trigger{this};
    Callback<NetworkCharacter&> _onCollEvent;
    bool _isEnter = false;
    eGameMode _currGameMode = eGameMode::BattleRoyal;
};

VELK_COMPONENT(ColliderArea);
VELK_COMPONENT(NetworkBuff);

eBuffID ChooseBuff(eTileSpawnType padKind)
{
    switch (padKind) {
    case eTileSpawnType::Heal: return eBuffID::Heal;
    case eTileSpawnType::Buff_AtkSpd: return eBuffID::AtkSpd;
    case eTileSpawnType::Buff_MoveSpd: return eBuffID::MoveSpd;
    case eTileSpawnType::Buff_Random:
        // The number becomes the enum value as it is, so each one that can be drawn needs an entry
        // in _buffDic, whose at() throws without one.
        return static_cast<eBuffID>(Engine::GetRandom().Range(0, ToInt(eBuffID::Heal) + 1));
    default: return eBuffID::Atk;
    }
}

// ColliderArea is a complete type only here, so its Bound is set up here and not in the header.
NetworkBuff::NetworkBuff() : _collArea(this) {}

void NetworkBuff::Spawned()
{
    // Has to be filled before Offer, which looks up the buff in it.
    _buffDic = {{eBuffID::Atk, _atkModel},
                {eBuffID::AtkSpd, _atkSpdModel},
                {eBuffID::MoveSpd, _moveSpdModel},
                {eBuffID::Heal, _healModel}};
    _isRespawn = false;
    Offer(static_cast<eBuffID>(BuffIDIndex.Get()));
}

void NetworkBuff::Despawned()
{
    _buffDic.clear();
    _collArea->Exit();
}

void NetworkBuff::Tick()
{
    if (!HasStateAuthority() || !_isRespawn)
        return;
    // The last step can carry Timer slightly past 20, for which its replicated range leaves room.
    if (Timer < RespawnTime) {
        Timer += Engine::FixedDeltaTime;
        return;
    }
    Timer = 0;
    // Ends the counting before the new buff goes out; while _isRespawn is set, Tick would start
    // another round.
    rpcSetRespawn(false);
    SelectBuffID();
}

void NetworkBuff::SelectBuffID()
{
    rpcEnableBuff(ToInt(ChooseBuff(static_cast<eTileSpawnType>(TileSpawnTypeIndex.Get()))));
}

void NetworkBuff::Offer(eBuffID buff)
{
    HideLooks();
    SetActiveBuffModel(buff, true);
    _collArea->Enter([this](NetworkCharacter& character) { OnColliderEvent(character); });
}

void NetworkBuff::HideLooks()
{
    for (const auto& [buff, look] : _buffDic)
        look->SetActive(false);
}

void NetworkBuff::OnColliderEvent(NetworkCharacter& character)
{
    // These calls are open to anyone, because the device that owns the character need not be the
    // authority of the pad. Closing leaves BuffIDIndex alone, so it still names the buff that was
    // taken.
    rpcSetRespawn(true);
    rpcDisableBuff();
    character.EnterBuff(static_cast<eBuffID>(BuffIDIndex.Get()));
}

void NetworkBuff::OnEnableBuff(int buff)
{
    // Only the authority writes the replicated value. Showing the buff uses the argument, so no
    // device has to wait for that value to arrive.
    if (HasStateAuthority())
        BuffIDIndex = buff;
    Offer(static_cast<eBuffID>(buff));
}

void NetworkBuff::OnDisableBuff()
{
    HideLooks();
    _collArea->Exit();
}

} // namespace Velk::Mobile
