#pragma once

#include "lobby/cutscenes/DirectionView.h"
#include "roster/characters/MyCharacterItem.h"

// A hero's card gathers light and turns into the awakened one. It cannot be skipped before "SkipPossible".
class AwakeningDirection final : public DirectionView {
public:
    // Takes the hero as it is before the awakening.
    void Init(const CharacterInfoData& hero, Action onComplete);
    void Enter() override;
    void Exit() override;

private:
    void OnCreate() override;
    void OnAnimSkipPossible();

    Bound<MyCharacterItem> _beforeCharacter{this, "_beforeCharacter"};
    Bound<MyCharacterItem> _afterCharacter{this, "_afterCharacter"};
};
