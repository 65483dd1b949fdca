/*
 * Declares the component that the main panel, mode picker and mode explanation share to display a
 * mode through SetMode.
 */
#pragma once

#include "core/Namespaces.h"
#include "data/Enums.h"
#include "engine/scene/Bound.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// A game mode's name and emblem.
class GameModeBtn final : public Component {
public:
    void SetMode(eGameMode mode);

private:
    Bound<Text> _modeNameTxt{this, "_modeNameTxt"};
    Bound<Image> _modeImg{this, "_modeImg"};
};
