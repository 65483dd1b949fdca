#pragma once

#include "data/ADataModel.h"
#include "data/characters/CharacterInfoData.h"
#include "data/rules/ItemAdmin.h"

struct AINameSO;

namespace Velk::Mobile {

// Makes up bots: their names, and heroes with a level, plain equipment and a skin.
class AIDataModel final : public ADataModel {
public:
    std::vector<std::string> SetNotRepeatAIName(int count) const;
    // matchingLevel is the rank of the equipment.
    CharacterInfoPtr CreateAICharacter(eCharacterID characterID, int matchingLevel) const;

private:
    void OnLoad() override;

    template <class Piece>
    EquipItemPtr CreatePiece(eItemCategory category, int kind, int rank) const;

    const AINameSO* _aiNameSO = nullptr;
    ItemAdmin _itemAdmin;
};

} // namespace Velk::Mobile
