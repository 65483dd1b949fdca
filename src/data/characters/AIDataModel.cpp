/*
 * Builds computer-controlled heroes from the same tables and equip functions that serve the
 * player's heroes. OnLoad fetches the name table and the equipment standards, which the public
 * methods need, so it must have run before them. CreateAICharacter then draws a level, takes the
 * hero's stats, puts on a weapon and one piece per armour kind, and picks a skin.
 */
#include "data/characters/AIDataModel.h"

#include "data/DataModelManager.h"
#include "data/Util.h"
#include "data/characters/CharacterDataModel.h"
#include "data/characters/CharacterSkinDataModel.h"
#include "data/items/ItemDataModel.h"
#include "data/tables/MiscTables.h"
#include "engine/scene/Engine.h"

namespace Velk::Mobile {

void AIDataModel::OnLoad()
{
    _aiNameSO = &Util::GetTableAsset<AINameSO>();
    _itemAdmin.Load();
    SetLoadComplete();
}

std::vector<std::string> AIDataModel::SetNotRepeatAIName(int count) const
{
    std::vector<std::string> names = _aiNameSO->Datas;
    // Without this check, resize would pad the list with empty names. Names come from a shuffled
    // copy, so they repeat only if the table itself repeats one.
    if (count < 0 || count > std::ssize(names))
        Fatal("AINameSO cannot name {} bots", count);
    Engine::GetRandom().Shuffle(names);
    names.resize(count);
    return names;
}

template <class Piece>
EquipItemPtr AIDataModel::CreatePiece(eItemCategory category, int kind, int rank) const
{
    const int code = ItemDataModel::MakeItemCode(category, kind, rank);
    const ItemAdmin::EquipStandardData standard = _itemAdmin.GetEquipStandard(code);

    auto piece = std::make_shared<Piece>();
    DataModelManager::Require<ItemDataModel>().SetItemCode(*piece, code);
    piece->TargetStatudID = static_cast<eCharacterStatusID>(standard.TargetStatusID);
    // Must be set before the piece is put on, because equipping adds the piece's total value to
    // the hero.
    piece->StartValue = Util::GetMinMaxToInt(standard.MinMax);
    return piece;
}

CharacterInfoPtr AIDataModel::CreateAICharacter(eCharacterID characterID, int matchingLevel) const
{
    auto bot = std::make_shared<CharacterInfoData>();
    bot->CharacterID = characterID;
    // Range leaves out its upper end, so a bot never reaches MaxCharacterLevel.
    bot->Level = Engine::GetRandom().Range(1, Constants::MaxCharacterLevel);
    bot->Status = DataModelManager::Require<CharacterDataModel>().GetStatus(characterID);

    // Hero and weapon kind share their numbering.
    const int weaponKind = ToInt(characterID);
    CharacterDataModel::EquipWeaponItem(*bot,
                                        CreatePiece<WeaponItemData>(eItemCategory::Weapon, weaponKind, matchingLevel));
    for (const eArmorKind kind : EnumValues<eArmorKind>()) {
        const EquipItemPtr piece = CreatePiece<ArmorItemData>(eItemCategory::Armor, ToInt(kind), matchingLevel);
        CharacterDataModel::EquipArmorItem(*bot, kind, piece);
    }

    const std::vector<int> skins = DataModelManager::Require<CharacterSkinDataModel>().GetDataList(characterID);
    if (skins.empty())
        Fatal("CharacterSkinSO has no skin for {}", characterID);
    bot->SkinCode = Engine::GetRandom().Pick(skins);
    return bot;
}

} // namespace Velk::Mobile
