#pragma once

#include "data/DataModelManager.h"
#include "data/items/ItemDataModel.h"
#include "data/player/GameDataModel.h"
#include "data/player/UserDataModel.h"
#include "data/quests/QuestDataModel.h"

// Short ways to the models that nearly everything uses.
namespace Velk::Mobile::Models {

inline UserDataModel& User() { return DataModelManager::Require<UserDataModel>(); }
inline GameDataModel& Game() { return DataModelManager::Require<GameDataModel>(); }
inline ItemDataModel& Items() { return DataModelManager::Require<ItemDataModel>(); }
inline QuestDataModel& Quests() { return DataModelManager::Require<QuestDataModel>(); }

// Once the player has one.
inline CharacterInfoData& CurrentHero() { return *User().UserCharacters().CurrentCharacterInfo(); }

} // namespace Velk::Mobile::Models
