#pragma once

#include "core/Namespaces.h"
#include "data/Enums.h"
#include "engine/scene/Bound.h"

namespace Velk {
class Animator;
class ModelPart;
} // namespace Velk

namespace Velk::Mobile {
class CharacterAwakeningEffect;
}

// A hero standing for the player to look at: dressed in its weapon, aura and skin, and showing off now and then.
class LobbyCharacter final : public Component {
public:
    LobbyCharacter();

    eCharacterID CharacterID() const { return _characterID; }

    void Load();
    void Enter();
    void Exit();

    // Both take the weapon of the player's current hero, whichever hero this is.
    void ChangeWeapon();
    void UpdateWeapon();
    // For a hero that the player does not own yet.
    void HoldPlainWeapon(int itemCode);

    void SetAwakeningCount(int count);
    void SetSkin(int skinCode);
    void PlaySpecialIdle();
    // The next of the special idles, which take turns.
    int GetIndex();

private:
    void Configure(Fields& fields) override;
    void OnFrame() override;

    void CreateWeapon();
    void OnSpeicalIdle_0_FX();
    void OnSpeicalIdle_1_FX();

    eCharacterID _characterID = eCharacterID::Rurur;
    MaybeBound<Node> _fxIdle_0{this, "_fxIdle_0"};
    MaybeBound<Node> _fxIdle_1{this, "_fxIdle_1"};
    Bound<Node> _weaponRoot{this, "_weaponRoot"};
    Bound<CharacterAwakeningEffect> _awakeningEffect{this};
    Bound<ModelPart> _headSmr{this, "_headSmr"};
    Bound<ModelPart> _bodySmr{this, "_bodySmr"};
    Bound<ModelPart> _handSmr{this, "_handSmr"};
    Bound<ModelPart> _footSmr{this, "_footSmr"};
    Animator* _anim = nullptr;
    int _currIdx = 0;
    float _timer = 0;
    bool _isEnter = false;
    Ref<Node> _weapon;
};
