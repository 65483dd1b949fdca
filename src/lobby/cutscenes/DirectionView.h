#pragma once

#include "base/Action.h"
#include "core/Namespaces.h"
#include "engine/scene/Bound.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/UiAnimation.h"

// One cut-scene of LobbyDirectionPopup. Once armed it completes exactly once, at its animation's "End" or at a tap.
class DirectionView : public Component, public PointerListener {
public:
    void Init(Action onComplete) { _onComplete = std::move(onComplete); }
    virtual void Enter();
    virtual void Exit();

protected:
    void OnCreate() override;

    Bound<UiAnimation> _animation{this};
    bool _isEnter = false;

private:
    void OnPointerDown(const PointerEvent&) override { OnAnimEnd(); }
    void OnAnimEnd();
    Routine PrepareLaterPictures();

    Action _onComplete;
};
