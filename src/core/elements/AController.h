#pragma once

#include "core/elements/AOwnerElement.h"

namespace Velk::Mobile {

// The logic behind a group of screens. Its template is Controllers/<class name>.
class AController : public AOwnerElement {
public:
    bool IsActive() const { return _isActive; }

    void LoadAsync(Action onComplete) final;
    void Enter() final;
    void Exit() final;
    void Unload() final;

private:
    Routine Load(Action onComplete);

    bool _isActive = false;
};

} // namespace Velk::Mobile
