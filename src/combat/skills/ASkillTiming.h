#pragma once

namespace Velk::Mobile {

// The course of a skill's effect, whoever casts it: it begins, is driven by time or step by step, and ends.
class ASkillTiming {
public:
    // In seconds, before equipment options.
    float Cooldown = 0;

    virtual ~ASkillTiming() = default;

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
