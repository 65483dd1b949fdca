/*
 * Fills one hero card and reports taps on it. Load sets the click actions once, and Enter can then
 * be called again and again to show another hero, because the actions read the hero at the moment
 * of the tap. A card that only pictures a hero holds no hero data and hides both its buttons.
 */
#include "roster/characters/MyCharacterItem.h"

#include "base/Strings.h"
#include "core/Message.h"
#include "core/atlas/AtlasManager.h"
#include "core/registries/PopupManager.h"
#include "data/Util.h"
#include "data/characters/CharacterDataModel.h"
#include "roster/characters/Messages.h"

VELK_COMPONENT(MyCharacterItem);

void MyCharacterItem::Load(Callback<const std::string&> onClick)
{
    // Without this, a card taken from a pool again would run its old actions along with the new
    // one.
    Unload();
    _mainBtn->Clicked.Add(this, [this, onClick = std::move(onClick)] { onClick(GUID()); });
    _openAwakeningPopupBtn->Clicked.Add(this, [this] {
        // The hero is put into the request before the popup exits, so nothing the exit does to
        // this card can change who is sent.
        const ClickBtnOpenAwakeningPopupMsg request{.SelectCharacter = _info};
        if (PopupManager::IsExistPopup<class ChangeCharacterPopup>())
            PopupManager::ExitPopup<ChangeCharacterPopup>();
        Message::Send(request);
    });
    SetActive(false);
}

void MyCharacterItem::Unload()
{
    _mainBtn->Clicked.Clear();
    _openAwakeningPopupBtn->Clicked.Clear();
}

void MyCharacterItem::Enter(CharacterInfoPtr info, bool isSelected)
{
    // The other overload must run first: it clears the hero and hides the buttons, which the next
    // lines then set again. The info is moved last because it is read until then.
    Enter(info->CharacterID, info->AwakeningCount, info->Level, isSelected);
    _mainBtn->SetActive(true);
    _openAwakeningPopupBtn->SetActive(CharacterDataModel::IsAwakening(*info));
    _info = std::move(info);
}

void MyCharacterItem::Enter(eCharacterID id, int awakeningCount, int level, bool isSelected)
{
    // With no hero, GUID() returns an empty string.
    _info = nullptr;
    SetFrame(awakeningCount);
    SetCharacterImg(id);
    SetNameTxt(id, level);
    _mainBtn->SetActive(false);
    _openAwakeningPopupBtn->SetActive(false);
    Select(isSelected);
    SetActive(true);
}

// Keeps the hero and the click actions; Unload is what removes the actions.
void MyCharacterItem::Exit()
{
    Select(false);
    SetActive(false);
}

void MyCharacterItem::SetFrame(int awakeningCount)
{
    _frameImg->SetSprite(AtlasManager::GetSprite(eAtlasID::UIs, Format("character_frame_{0}", awakeningCount)));
}

void MyCharacterItem::SetCharacterImg(eCharacterID id)
{
    _currentCharacterImg->SetSprite(AtlasManager::GetSprite(eAtlasID::UIs, "character_icon_" + ToLower(EnumName(id))));
}

void MyCharacterItem::SetNameTxt(eCharacterID id, int level)
{
    _currentCharacterTxt->SetText(Format("{0} Lv {1}", Util::GetLocalizingText(ToLower(EnumName(id))), level));
}
