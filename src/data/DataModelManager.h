#pragma once

#include "base/OrderedMap.h"
#include "base/TypeName.h"
#include "core/ManagerSingleton.h"
#include "data/ADataModel.h"

namespace Velk::Mobile {

class DataGateway;

// Owns the one instance of each data model. The player's model is replaced at sign-out, so keep what Find gives for
// no longer than a screen's life.
class DataModelManager final : public ManagerSingleton<DataModelManager> {
public:
    // Null when no model of exactly that class is registered.
    template <class T>
    static T* Find()
    {
        return static_cast<T*>(FindByName(TypeName<T>()));
    }

    // For a model that must be there.
    template <class T>
    static T& Require()
    {
        if (T* model = Find<T>())
            return *model;
        Fatal("The data model {} is not registered", TypeName<T>());
    }

    template <class T>
    static bool IsExistDataModel()
    {
        return FindByName(TypeName<T>()) != nullptr;
    }

    // Loads the models that the game starts with. A second call does nothing, and does not call back.
    static void LoadAsyncRegistDataModel(Action onComplete);

    // A new model is registered only after onComplete has run.
    template <class T>
    static void LoadAsyncDataModel(Action onComplete)
    {
        if (IsExistDataModel<T>())
            onComplete();
        else
            Instance()->StartRoutine(Instance()->LoadAndRegister(TypeName<T>(), std::make_unique<T>(), onComplete));
    }

    template <class T>
    static void UnloadDataModel()
    {
        Instance()->Remove(TypeName<T>());
    }

    static bool IsInit() { return Instance() && Instance()->_isInit; }

    // The gateway enters itself when it starts, and null when it is released.
    static void SetGateway(DataGateway* gateway);
    static DataGateway& Gateway();

private:
    void OnInit() override;

    template <class... Models>
    void Register();
    static ADataModel* FindByName(std::string_view name);
    void Remove(std::string_view name);
    Routine LoadRegistered(Action onComplete);
    Routine LoadAndRegister(std::string_view name, std::unique_ptr<ADataModel> model, Action onComplete);

    OrderedMap<std::string_view, std::unique_ptr<ADataModel>> _dataModels;
    DataGateway* _gateway = nullptr;
    int _loadCompleteCount = 0;
    bool _isInit = false;
};

} // namespace Velk::Mobile
