#pragma once

#include <memory>
#include <string_view>

namespace Velk::Mobile {

class NetworkCharacter;

// One of a character's two skills. Every device runs it; what changes the match happens only on the caster's.
class ASkillBase {
public:
    // In seconds, before equipment options.
    float Cooldown = 0;

    // Null for a name that is no skill's class.
    static std::unique_ptr<ASkillBase> Create(std::string_view className);
    virtual ~ASkillBase() = default;

    void Init(NetworkCharacter& character);
    void Release();

    // As its state is entered, at the animation's skill event, and as its state is left.
    virtual void ExecuteByEnter() {}
    virtual void ExecuteByAnim() {}
    virtual void Exit() {}

    // Both run once a tick. A timed effect may well outlast the skill's state.
    void UpdateByTime(float deltaTime);
    void UpdateByFrame();

    void ExitByTime();
    void ExitForce();

protected:
    virtual void OnInit() = 0;
    virtual void OnRelease() {}
    virtual void OnExectueByUpdate() {}
    virtual void OnUpdateByFrame() {}
    virtual void OnExitByTime() {}
    virtual void OnExitForce() {}

    // Becomes active, with its time counted from now.
    void Begin();
    void ReturnToIdle() const;
    // Ends the skill's state once that animation has nearly played out.
    void EndAfterAnimation(std::string_view animatorState) const;
    bool IsCasterHere() const;

    NetworkCharacter* _character = nullptr;
    float _executeTime = 0;
    float _executeValue = 0;
    float _durationTime = 0;
    bool _isUseUpdateByTime = false;
    bool _isUseUpdateByFrame = false;
    bool _isEnter = false;

private:
    float _durationTimer = 0;
    float _executeTimer = 0;
};

} // namespace Velk::Mobile
