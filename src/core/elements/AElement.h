#pragma once

#include "core/Messages.h"
#include "core/Subscriptions.h"
#include "engine/scene/Bound.h"

namespace Velk::Mobile {

// The life that scenes, controllers, full-screen UIs and popups share: loaded once, entered and exited any number of
// times, unloaded once. Their registries drive it; subclasses only fill in the hooks.
class AElement : public Component {
public:
    virtual void LoadAsync(Action onComplete) = 0;
    virtual void Enter() = 0;
    virtual void Exit() = 0;
    virtual void Unload() = 0;

protected:
    // An element that needs longer overrides this and calls SetLoadComplete when it is ready.
    virtual void OnLoadStart() { SetLoadComplete(); }
    virtual void SetLoadComplete() { _isLoadComplete = true; }
    virtual void OnLoadComplete() {}
    virtual void OnUnload() {}

    virtual void AddMessage() {}
    virtual void OnEnter() = 0;
    // Only for what was not subscribed through Listen.
    virtual void RemoveMessage() {}
    virtual void OnExit() = 0;

    // Subscribes handlers of this element. Called from AddMessage they listen while it is entered, and from
    // AddInitializeMessage for as long as it is loaded; neither needs undoing.
    template <class... Owners, class... Records>
    void Listen(void (Owners::*... handlers)(const Records&))
    {
        (_listening->Add(static_cast<Owners*>(this), handlers), ...);
    }

    bool IsLoadComplete() const { return _isLoadComplete; }
    void Unsubscribe();
    void ListenInto(Subscriptions& subscriptions, const Action& subscribe);

private:
    Subscriptions _whileEntered;
    Subscriptions* _listening = &_whileEntered;
    bool _isLoadComplete = false;
};

} // namespace Velk::Mobile
