/*
 * Fills the team panel's boxes from the team members in the node tree.
 */
#include "core/global/FadeImg.h"

#include "core/atlas/AtlasManager.h"

VELK_COMPONENT(TeamInfoBox);
VELK_COMPONENT(FadeImg);

void TeamInfoBox::Enter(std::string_view playerName, eCharacterID characterID)
{
    _playerNameTxt->SetText(playerName);
    _characterIcon->SetSprite(
        AtlasManager::GetSprite(eAtlasID::UIs, "character_icon_" + ToLower(EnumName(characterID))));
    GetNode().SetActive(true);
}

void FadeImg::EnterTeamMode()
{
    // All are hidden first, so three boxes and two cards show just two.
    for (TeamInfoBox* box : _arrTeamInfoBox)
        box->Exit();

    auto box = _arrTeamInfoBox.begin();
    // A member without a card uses up no box, and cards beyond the last box are left out.
    for (const TeamMember* member : Node::Root().FindAllInTree<TeamMember>())
        if (const auto card = member->TeamCard(); card && box != _arrTeamInfoBox.end())
            (*box++)->Enter(card->PlayerName, card->CharacterID);
    _teamPanel->SetActive(true);
}
