/*
 * Keeps the model on show in step with the user's current hero, passing weapon changes to the
 * selected model and ignoring them if there is none.
 */
#include "data/Models.h"
#include "lobby/LobbyScene.h"
#include "lobby/hero/LobbyCharacter.h"

namespace Velk::Mobile {

void LobbyScene::OnSetLobbyCharacter(const SetLobbyCharacterMsg&)
{
    // The field still names the previous hero here, so its model has to leave before
    // EnterCurrentCharacter overwrites the selection.
    if (LobbyCharacter* model = SelectedModel())
        model->Exit();
    EnterCurrentCharacter();
}

void LobbyScene::OnChangeWeapon(const ChangeWeaponMsg&)
{
    if (LobbyCharacter* model = SelectedModel())
        model->ChangeWeapon();
}

void LobbyScene::OnUpdateWeapon(const UpdateWeaponMsg&)
{
    if (LobbyCharacter* model = SelectedModel())
        model->UpdateWeapon();
}

void LobbyScene::EnterCurrentCharacter()
{
    const CharacterInfoPtr hero = Models::User().UserCharacters().CurrentCharacterInfo();
    if (!hero)
        return;
    _selectCharacterID = hero->CharacterID;
    if (LobbyCharacter* model = SelectedModel()) {
        // Weapon and awakening are set before the model enters, the skin after it.
        model->ChangeWeapon();
        model->SetAwakeningCount(hero->AwakeningCount);
        model->Enter();
        model->SetSkin(hero->SkinCode);
    }
}

LobbyCharacter* LobbyScene::SelectedModel() const
{
    const auto found = _characters.find(_selectCharacterID);
    return found == _characters.end() ? nullptr : found->second;
}

} // namespace Velk::Mobile
