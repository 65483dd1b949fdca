/*
 * Stands between the heroes and the pooled effects of the preview. A clip's event or a shot's hit
 * calls one of the Enter methods with a hero and a place, and the effect, once it is over, calls
 * the matching Exit method with the same hero. Controllers and effects thus reach the pools
 * through Instance alone and hold no links to one another.
 */
#pragma once

#include "tools/preview/ToolPools.h"

namespace Velk::Mobile::Tool {

// The effect preview: one hero at a time plays its clips, with their effects and sounds, at the press of a key.
class FXScene final : public Component {
public:
    static FXScene& Instance();

    void SetCurrentCharacterID(eCharacterID next, bool isForced);

    void EnterProjectile(eCharacterID hero, Vec3 firePosition, Vec3 direction);
    void EnterFlashFX(eCharacterID hero, Vec3 position, Vec3 direction);
    void EnterFlashFX(eCharacterID hero, Vec3 position, Quat rotation);
    void EnterHitFX(eCharacterID hero, Vec3 position);
    void EnterSpecialIdle_0_FX(eCharacterID hero, Vec3 position);
    void EnterSpecialIdle_1_FX(eCharacterID hero, Vec3 position);

    // Called by the shot's own Exit, which first clears _isEnter and puts the body to sleep;
    // TakeBack does neither, it only hides, resets and queues.
    void ExitProjectile(eCharacterID hero, ToolProjectileController& shot) { _projectilePool.TakeBack(hero, shot); }
    void ExitFlashFX(eCharacterID hero, ToolFlashFX& effect) { _flashFXPool.TakeBack(hero, effect); }
    void ExitHitFX(eCharacterID hero, ToolHitFX& effect) { _hitFXPool.TakeBack(hero, effect); }
    // Both special idles use ToolFxBase, so the type cannot tell the pools apart and the effect
    // has to choose the right method by its kind.
    void ExitSpecialIdle_0_FX(eCharacterID hero, ToolFxBase& effect) { _speicalIdle_0_FXPool.TakeBack(hero, effect); }
    void ExitSpecialIdle_1_FX(eCharacterID hero, ToolFxBase& effect) { _speicalIdle_1_FXPool.TakeBack(hero, effect); }

private:
    void Configure(Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override;

    Bound<Node> _charactersRoot{this, "_charactersRoot"};
    Bound<Node> _projectilesRoot{this, "_projectilesRoot"};
    Bound<Node> _hitFXRoot{this, "_hitFXRoot"};
    Bound<Node> _flashFXRoot{this, "_flashFXRoot"};
    Bound<Node> _speicalIdle_0_Root{this, "_speicalIdle_0_Root"};
    Bound<Node> _speicalIdle_1_Root{this, "_speicalIdle_1_Root"};
    Bound<Node> _target{this, "_target"};
    eCharacterID _currentCharacterID = eCharacterID::Rurur;

    std::map<eCharacterID, ToolCharacterController*> _characters;
    ToolPools<ToolProjectileController> _projectilePool;
    ToolPools<ToolHitFX> _hitFXPool;
    ToolPools<ToolFlashFX> _flashFXPool;
    // Two pools of one type, because ToolPools keeps one template per hero: a second template with
    // the same id would replace the first.
    ToolPools<ToolFxBase> _speicalIdle_0_FXPool;
    ToolPools<ToolFxBase> _speicalIdle_1_FXPool;
};

} // namespace Velk::Mobile::Tool
