#pragma once

#include "base/Action.h"
#include "core/badges/RedDot.h"
#include "data/characters/CharacterInfoData.h"
#include "engine/scene/Bound.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// A hero's card: its portrait in the frame of its awakening, its name and its level.
class MyCharacterItem final : public WidgetPart {
public:
    static constexpr const char* Path = "2D/Cells/MyCharacterItem";

    // Makes the card answer taps, with its hero's GUID, and hides it. Loading again replaces the action.
    void Load(Callback<const std::string&> onClick);
    void Unload();

    void Enter(CharacterInfoPtr info, bool isSelected);
    // Only pictures a hero, who need not exist.
    void Enter(eCharacterID id, int awakeningCount, int level, bool isSelected);
    void Exit();

    void Select(bool isSelected) { _selectGo->SetActive(isSelected); }
    void SetActiveRedDot(bool isActive) { _redDot->SetActive(isActive); }
    std::string GUID() const { return _info ? _info->GUID : std::string(); }

private:
    void SetFrame(int awakeningCount);
    void SetCharacterImg(eCharacterID id);
    void SetNameTxt(eCharacterID id, int level);

    Bound<Image> _frameImg{this, "_frameImg"};
    Bound<Image> _currentCharacterImg{this, "_currentCharacterImg"};
    Bound<Text> _currentCharacterTxt{this, "_currentCharacterTxt"};
    Bound<Node> _selectGo{this, "_selectGo"};
    Bound<RedDot> _redDot{this, "_redDot"};
    Bound<Button> _mainBtn{this, "_mainBtn"};
    Bound<Button> _openAwakeningPopupBtn{this, "_openAwakeningPopupBtn"};
    CharacterInfoPtr _info;
};
