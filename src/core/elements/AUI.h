#pragma once

#include "core/elements/AScreenElement.h"
#include "core/registries/UIManager.h"

namespace Velk::Mobile {

// A full-screen UI. Its template is 2D/UIs/<class name>.
class AUI : public AScreenElement {
public:
    void Enter() final;
    void Exit() final;
};

} // namespace Velk::Mobile
