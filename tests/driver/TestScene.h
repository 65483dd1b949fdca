#pragma once

#include "core/elements/AScene.h"

namespace Velk::Drive {

// What the scene TutorialGameScene loads with itself. It is empty unless a test fills it before the scene loads.
struct TestSceneContent {
    ElementList Controllers, UIs, Popups;
};

} // namespace Velk::Drive
