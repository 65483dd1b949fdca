#pragma once

#include "core/elements/AElement.h"

namespace Velk::Mobile {

// What full-screen UIs and popups have in common: they are loaded hidden, and can be set up before they are shown.
class AScreenElement : public AElement {
public:
    bool IsActive() const { return _isActive; }
    bool IsGlobal() const { return _isGlobal; }

    void LoadAsync(Action onComplete) final;
    void Unload() final;

protected:
    void Configure(Fields& fields) override;

    virtual void AddInitializeMessage() {}
    // Only for what was not subscribed through Listen.
    virtual void RemoveInitializeMessage() {}

    // Most screens have nothing to do at one of the two ends.
    void OnEnter() override {}
    void OnExit() override {}

    bool _isActive = false;

private:
    Routine Load(Action onComplete);

    Subscriptions _whileLoaded;
    bool _isGlobal = false;
    bool _isFontUpdate = true;
};

} // namespace Velk::Mobile
