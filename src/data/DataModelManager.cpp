/*
 * Creates the start-up models, loads them together and hands them out by type name. OnInit fills
 * the map and sets the count that LoadRegistered waits to see reach zero. Models added later go
 * through LoadAndRegister, which enters them in the map only once loaded, whereas the start-up
 * ones can be found before their load ends.
 */
#include "data/DataModelManager.h"

#include "data/characters/AIDataModel.h"
#include "data/characters/CharacterDataModel.h"
#include "data/characters/CharacterSkinDataModel.h"
#include "data/characters/SkillDataModel.h"
#include "data/items/BlackSmithDataModel.h"
#include "data/items/ItemDataModel.h"
#include "data/items/OptionDataModel.h"
#include "data/player/GameDataModel.h"
#include "data/player/UserDataModel.h"
#include "data/quests/QuestDataModel.h"
#include "data/rewards/AttendanceDataModel.h"
#include "data/rewards/RewardTimeDataModel.h"
#include "data/rewards/ShopDataModel.h"
#include "data/rewards/SurvivalDataModel.h"
#include "data/text/LocalizingDataModel.h"

namespace Velk::Mobile {

VELK_COMPONENT(DataModelManager);

// Adds the models in the order listed, each under the type name that Find looks up.
template <class... Models>
void DataModelManager::Register()
{
    (_dataModels.Add(TypeName<Models>(), std::make_unique<Models>()), ...);
}

void DataModelManager::OnInit()
{
    Register<UserDataModel, GameDataModel, OptionDataModel, ItemDataModel, CharacterDataModel, ShopDataModel,
             SkillDataModel, LocalizingDataModel, QuestDataModel, RewardTimeDataModel, AIDataModel, SurvivalDataModel,
             AttendanceDataModel, CharacterSkinDataModel, BlackSmithDataModel>();
    // Taken from the map, so adding a model to the list above keeps the count right: 15 models, 15
    // completions to wait for.
    _loadCompleteCount = static_cast<int>(_dataModels.size());
}

void DataModelManager::LoadAsyncRegistDataModel(Action onComplete)
{
    DataModelManager& manager = *Instance();
    if (manager._loadCompleteCount > 0)
        manager.StartRoutine(manager.LoadRegistered(std::move(onComplete)));
}

void DataModelManager::SetGateway(DataGateway* gateway)
{
    if (Instance())
        Instance()->_gateway = gateway;
}

DataGateway& DataModelManager::Gateway()
{
    if (!Instance() || !Instance()->_gateway)
        Fatal("The data models have no gateway");
    return *Instance()->_gateway;
}

ADataModel* DataModelManager::FindByName(std::string_view name)
{
    // Gives null before the manager exists as well as for an unknown name.
    const auto* model = Instance() ? Instance()->_dataModels.Find(name) : nullptr;
    return model ? model->get() : nullptr;
}

void DataModelManager::Remove(std::string_view name)
{
    if (!_dataModels.Contains(name))
        return;
    // Taken out of the map before Unload runs, so a lookup during Unload no longer finds the
    // model, which is destroyed when this returns.
    const std::unique_ptr<ADataModel> model = std::move(_dataModels.At(name));
    _dataModels.Remove(name);
    model->Unload();
}

Routine DataModelManager::LoadRegistered(Action onComplete)
{
    // Each load is its own routine, so a slow model does not hold up the start of the next.
    for (const auto& [name, model] : _dataModels)
        StartRoutine(model->LoadAsync([this] { --_loadCompleteCount; }));
    co_await WaitUntil([this] { return _loadCompleteCount == 0; });
    CallIfSet(onComplete);
    // Set after the callback, so IsInit is still false while onComplete runs.
    _isInit = true;
}

Routine DataModelManager::LoadAndRegister(std::string_view name, std::unique_ptr<ADataModel> model, Action onComplete)
{
    co_await model->LoadAsync(std::move(onComplete));
    _dataModels.Add(name, std::move(model));
}

} // namespace Velk::Mobile
