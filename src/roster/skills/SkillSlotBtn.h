#pragma once

#include "core/Namespaces.h"
#include "data/Enums.h"
#include "engine/scene/Bound.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// A skill's icon in the lobby, which reports its code when tapped.
class SkillSlotBtn final : public WidgetPart {
public:
    static constexpr const char* Path = "2D/Cells/SkillSlotBtn";

    void Init(Callback<int> onClick);
    void Release() { _mainBtn->Clicked.Clear(); }

    // Labelled with the name of the gesture.
    void Enter(eNetworkButtonID buttonID, int code);
    void Enter(int code);
    void Exit() { SetActive(false); }

private:
    Bound<Image> _skillImg{this, "_skillImg"};
    Bound<Text> _skillNameTxt{this, "_skillNameTxt"};
    Bound<Button> _mainBtn{this};
    int _skillCode = 0;
};
