#pragma once

#include "data/ADataModel.h"
#include "data/Enums.h"
#include "data/tables/CharacterTables.h"

// The heroes' skins and their colours.
class CharacterSkinDataModel final : public ADataModel {
public:
    // An unknown code gives a row with code 0 and no colours.
    CharacterSkinSO::Data GetData(int skinCode) const;
    std::vector<int> GetDataList(eCharacterID characterID) const;

    void Unload() override { _skinSO = nullptr; }

private:
    void OnLoad() override;

    const CharacterSkinSO* _skinSO = nullptr;
};
