#pragma once

#include "core/BaseMessage.h"

namespace Velk::Mobile {

// Not owned, owned, or worn by the current hero.
enum class eSkinState { None, PossibleEquip, CurrentEquip };

struct ClickBtnPreviewSkinMsg : BaseMessage {
    int SkinCode = 0;
};

// Buys the skin or wears it, as its state allows.
struct ClickBtnEquipSkinMsg : BaseMessage {
    eSkinState State = eSkinState::None;
    int SkinCode = 0;
};

struct ResetSkinMsg : BaseMessage {};
struct UpdateCharacterSkinPopupMsg : BaseMessage {};

} // namespace Velk::Mobile
