/*
 * Finds skins in the skin table by code or by hero. Loading must come first, as both lookups go
 * through the pointer that it sets.
 */
#include "data/characters/CharacterSkinDataModel.h"

#include "data/Util.h"
#include "data/characters/CharacterInfoData.h"

void CharacterSkinDataModel::OnLoad()
{
    _skinSO = &Util::GetTableAsset<CharacterSkinSO>();
    SetLoadComplete();
}

CharacterSkinSO::Data CharacterSkinDataModel::GetData(int skinCode) const
{
    const auto* row = FindRow(_skinSO->DataList, &CharacterSkinSO::Data::SkinCode, skinCode);
    return row ? *row : CharacterSkinSO::Data{};
}

std::vector<int> CharacterSkinDataModel::GetDataList(eCharacterID characterID) const
{
    std::vector<int> codes;
    for (const CharacterSkinSO::Data& row : _skinSO->DataList) {
        // The reverse of BasicSkinCode: 20003 / 10000 is 2, so that skin belongs to the hero with
        // id 1.
        if (row.SkinCode / SkinCodesPerCharacter == ToInt(characterID) + 1)
            codes.push_back(row.SkinCode);
    }
    return codes;
}
