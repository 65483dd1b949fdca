/*
 * Keeps the list of characters near a box and draws the progress ring. The trigger only adds to
 * the list; UpdateCharacterList has to be called regularly to remove those who left. FindTarget
 * then picks from what remains.
 */
#include "combat/pickups/SearchWealthBox.h"

#include "engine/render/Material.h"

namespace Velk::Mobile {

VELK_COMPONENT(SearchWealthBox);

void SearchWealthBox::OnCreate() { _area->TriggerEntered.Add(this, &SearchWealthBox::OnTriggerEnter); }

void SearchWealthBox::Init(eTileSpawnType kind)
{
    _spawnType = kind;
    _rangeMeshRender->SetEnabled(true);
    SetRender(0);
}

// The shader value runs from 0 to 2, so a half opened box gives 1.
void SearchWealthBox::SetRender(float amount) { _rangeMeshRender->OwnMaterial()->SetFloat(KEY_RENDER, 2 * amount); }

void SearchWealthBox::OnTriggerEnter(Collider& other)
{
    NetworkCharacter* character = NetworkCharacter::Of(other);
    // A character may enter the trigger again while still listed, and must not be added twice.
    if (!character || std::ranges::count(_curCharacterList, character, &Ref<NetworkCharacter>::Get) > 0)
        return;
    if (_spawnType == eTileSpawnType::CraftingBox && character->IsGetCraftingBox)
        return;
    character->SetExistsBox(true);
    _curCharacterList.emplace_back(character);
}

void SearchWealthBox::UpdateCharacterList()
{
    std::erase_if(_curCharacterList, [this](const Ref<NetworkCharacter>& character) {
        if (!character || !character->IsSpawned() || character->CurrState() == eCharacterState::Die)
            return true;
        // Leaving is judged by distance alone: at 1.5 a character stays listed, at 1.6 it is
        // dropped and told so.
        if (glm::distance(character->Position(), GetNode().Position()) <= Reach)
            return false;
        character->SetExistsBox(false);
        return true;
    });
}

void SearchWealthBox::DismissAll()
{
    // The list is emptied before anyone is told, so the loop runs over a list that nothing else
    // can change.
    for (const Ref<NetworkCharacter>& character : std::exchange(_curCharacterList, {}))
        if (character)
            character->SetExistsBox(false);
}

NetworkCharacter* SearchWealthBox::FindTarget() const
{
    // New arrivals go to the end and removal keeps the order, so the earliest one that is opening
    // wins.
    for (const Ref<NetworkCharacter>& character : _curCharacterList)
        if (character && character->CurrState() == eCharacterState::GetBox)
            return character.Get();
    return nullptr;
}

} // namespace Velk::Mobile
