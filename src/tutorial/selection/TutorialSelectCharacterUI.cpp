/*
 * Steps through the starter heroes and shows the picture, texts and stats of the current one.
 * Everything goes through Show, which updates the widgets and then sends a message, so that the
 * scene can bring out the matching model. The select button sends the current hero in a message of
 * its own; this UI stores nothing and does not leave by itself.
 */
#include "base/Strings.h"
#include "core/atlas/AtlasManager.h"
#include "core/elements/AUI.h"
#include "data/DataModelManager.h"
#include "data/Util.h"
#include "data/characters/CharacterDataModel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/store/StoreCharacterStatusInfo.h"
#include "tutorial/Messages.h"

// The carousel of the three starter heroes.
class TutorialSelectCharacterUI final : public AUI {
    static constexpr eCharacterID FirstStarter = eCharacterID::Rurur;
    static constexpr eCharacterID LastStarter = eCharacterID::Hanjo;
    static constexpr float DisabledAlpha = 0.3f;

    void OnLoadComplete() override
    {
        // The rows are keyed by their stat, so their order in the scene does not matter.
        for (StoreCharacterStatusInfo* row : _statRows)
            _characterStatusInfos[row->StatID()] = row;

        _leftBtn->Clicked.Add(this, [this] { Step(-1); });
        _rightBtn->Clicked.Add(this, [this] { Step(+1); });
        _selectCharacterBtn->Clicked.Add(
            this, [this] { Message::Send(ClickBtnSelectCharacterMsg{.SelectCharacterID = _currCharacterID}); });
    }

    // Entering counts as a step: the message in Show makes the scene present the first hero
    // without a click.
    void OnEnter() override { Show(_currCharacterID); }
    void OnExit() override {}

    void Step(int direction)
    {
        // Heroes are neighbours by enum value, so every value from FirstStarter to LastStarter
        // must be a starter. There is no wrapping: a step of -1 from Rurur falls below the range
        // and changes nothing.
        const auto next = static_cast<eCharacterID>(ToInt(_currCharacterID) + direction);
        if (next >= FirstStarter && next <= LastStarter)
            Show(next);
    }

    void Show(eCharacterID id)
    {
        _currCharacterID = id;
        SetCharacter(id);
        SetChangeCharacterBtnColor();
        Message::Send(ClickBtnNextCharacterMsg{.SelectCharacterID = id});
    }

    void SetCharacter(eCharacterID id)
    {
        SetCharacterImg(id);
        SetCharacterInfo(id);
        SetCharacterStatus(id);
    }

    void SetCharacterImg(eCharacterID id)
    {
        _characterImg->SetTexture(AtlasManager::GetTexture(fmt::format("{}RT", id)));
        // The enum value is also the index of the mark, so value 0 lights the first mark and turns
        // the others off. A new starter needs a mark at its own index.
        for (std::size_t place = 0; place < _placeMarks.size(); ++place)
            _placeMarks[place]->SetActive(std::cmp_equal(place, ToInt(id)));
    }

    void SetCharacterInfo(eCharacterID id)
    {
        const auto line = [](std::string_view labelKey, const std::string& valueKey) {
            return fmt::format("{} : {}", Util::GetLocalizingText(labelKey), Util::GetLocalizingText(valueKey));
        };
        // The text keys are built from the lower-case name: Rurur gives rurur, char_class_rurur
        // and char_info_rurur.
        const std::string hero = ToLower(EnumName(id));
        _nameTxt->SetText(line("name", hero));
        _classTxt->SetText(line("classtitle", "char_class_" + hero));
        _infoTxt->SetText(line("info", "char_info_" + hero));
    }

    void SetCharacterStatus(eCharacterID id)
    {
        const CharacterStatusMap status = DataModelManager::Require<CharacterDataModel>().GetStatus(id);
        for (const auto& [stat, row] : _characterStatusInfos) {
            row->SetStatInfo(stat);
            // The lookup throws if the hero's status lacks the stat of a row, so a row may only
            // name stats that each starter has.
            row->SetStatValue(id, status.at(stat).Value);
        }
    }

    // This changes only the look. The faded button still takes clicks, and Step is what keeps the
    // hero within the range.
    void SetChangeCharacterBtnColor()
    {
        _leftBtn->GetWidget().SetOpacity(_currCharacterID == FirstStarter ? DisabledAlpha : 1);
        _rightBtn->GetWidget().SetOpacity(_currCharacterID == LastStarter ? DisabledAlpha : 1);
    }

    eCharacterID _currCharacterID = FirstStarter;
    Bound<Text> _nameTxt{this, "_nameTxt"};
    Bound<Text> _classTxt{this, "_classTxt"};
    Bound<Text> _infoTxt{this, "_infoTxt"};
    Bound<RawImage> _characterImg{this, "_characterImg"};
    Bound<Button> _selectCharacterBtn{this, "_selectCharacterBtn"};
    Bound<Button> _leftBtn{this, "_leftBtn"};
    Bound<Button> _rightBtn{this, "_rightBtn"};
    BoundList<Node> _placeMarks{this, "_placeMark"};
    BoundList<StoreCharacterStatusInfo> _statRows{this};
    std::map<eCharacterStatusID, StoreCharacterStatusInfo*> _characterStatusInfos;
};
VELK_COMPONENT(TutorialSelectCharacterUI);
