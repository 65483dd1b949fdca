/*
 * Runs a scene for previewing characters and their effects. OnCreate registers the scene, collects
 * the characters by id, enters the configured one and fills the effect pools. From then on OnFrame
 * turns key presses into a change of character, a new animation state or a replay, while the Enter
 * functions take an effect from a pool by character and start it.
 */
#include "tools/preview/FXScene.h"

#include "engine/device/Input.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Fields.h"

namespace Velk::Mobile::Tool {

VELK_COMPONENT(FXScene);

namespace {

constexpr float ShotDistance = 10;
constexpr int HeroKeyCount = 4;
// Keys 1 to 7 become the values 0 to 6 of eToolCharacterState by a plain cast, so this count and
// the enum must change together.
constexpr int StateKeyCount = 7;

// The first of the keys 1 to count that was pressed in this frame, counted from 0.
std::optional<int> PressedNumber(int count)
{
    for (int i = 0; i < count; ++i)
        if (Input::WasPressed(static_cast<eKey>(ToInt(eKey::Digit1) + i)))
            return i;
    return std::nullopt;
}

} // namespace

// Valid only after OnCreate has stored the scene.
FXScene& FXScene::Instance() { return *Engine::Get<Ref<FXScene>>(); }

void FXScene::Configure(Fields& fields) { fields.Read("currentCharacterID", _currentCharacterID); }

void FXScene::OnCreate()
{
    Engine::Get<Ref<FXScene>>() = this;
    for (Node* child : _charactersRoot->Children()) {
        auto& character = child->Get<ToolCharacterController>();
        character.Init();
        // If two children share an id, the later one replaces the earlier here.
        _characters[character.CharacterID()] = &character;
    }
    // Forced, because the id already equals the current one and the call would otherwise return
    // early.
    SetCurrentCharacterID(_currentCharacterID, true);

    _projectilePool.Fill(*_projectilesRoot, GetNode());
    _hitFXPool.Fill(*_hitFXRoot, GetNode());
    _flashFXPool.Fill(*_flashFXRoot, GetNode());
    _speicalIdle_0_FXPool.Fill(*_speicalIdle_0_Root, GetNode());
    _speicalIdle_1_FXPool.Fill(*_speicalIdle_1_Root, GetNode());
}

void FXScene::OnFrame()
{
    // With Tab held, key 3 picks the character with value 2; without it, the same key sets state
    // 2.
    if (Input::IsHeld(eKey::Tab)) {
        if (const auto hero = PressedNumber(HeroKeyCount))
            SetCurrentCharacterID(static_cast<eCharacterID>(*hero), false);
    } else if (const auto state = PressedNumber(StateKeyCount)) {
        _characters.at(_currentCharacterID)->SetAnimState(static_cast<eToolCharacterState>(*state), true);
    }
    if (Input::WasPressed(eKey::Space))
        _characters.at(_currentCharacterID)->ReplayAnim();
}

void FXScene::SetCurrentCharacterID(eCharacterID next, bool isForced)
{
    if ((next == _currentCharacterID && !isForced) || !_characters.contains(next))
        return;
    // Must come before the id changes, or the lookup would find the next character instead of the
    // one leaving.
    _characters.at(_currentCharacterID)->Exit();
    _currentCharacterID = next;
    _characters.at(next)->Enter(*_target);
}

void FXScene::EnterProjectile(eCharacterID hero, Vec3 firePosition, Vec3 direction)
{
    ToolProjectileController& shot = _projectilePool.Show(hero, firePosition, LookRotation(direction));
    // The flight follows the forward axis of the shown node, not the vector passed in.
    shot.Enter(firePosition, shot.GetNode().Forward(), ShotDistance);
}

void FXScene::EnterFlashFX(eCharacterID hero, Vec3 position, Vec3 direction)
{
    EnterFlashFX(hero, position, LookRotation(direction));
}

void FXScene::EnterFlashFX(eCharacterID hero, Vec3 position, Quat rotation)
{
    _flashFXPool.Show(hero, position, rotation).Enter();
}

void FXScene::EnterHitFX(eCharacterID hero, Vec3 position) { _hitFXPool.Show(hero, position).Enter(); }

void FXScene::EnterSpecialIdle_0_FX(eCharacterID hero, Vec3 position)
{
    _speicalIdle_0_FXPool.Show(hero, position).Enter(eToolCharacterState::SpeicalIdle_0);
}

void FXScene::EnterSpecialIdle_1_FX(eCharacterID hero, Vec3 position)
{
    _speicalIdle_1_FXPool.Show(hero, position).Enter(eToolCharacterState::SpeicalIdle_1);
}

} // namespace Velk::Mobile::Tool
