/*
 * Gathers what the settings popup shows from the account and the saved settings.
 */
#include "backend/Messages.h"

#include "backend/BackendManager.h"
#include "data/DataModelManager.h"
#include "data/player/GameDataModel.h"
#include "data/player/UserDataModel.h"

InitGameSettingPopupMsg InitGameSettingPopupMsg::Current()
{
    const GameSettingData& settings = DataModelManager::Require<GameDataModel>().GameSettingData();
    // GetGamerID blocks while it asks the service, and leaves the id empty when it cannot be read.
    return {.GamerID = BackendManager::GetGamerID(),
            .LoginType = UserDataModel::GetLoginType(),
            .IsBGM = settings.IsBGM,
            .IsFXSound = settings.IsEffectSound,
            .IsViberation = settings.IsViberation,
            .IsPersonalAD = settings.IsPersonalAD,
            .IsPush = settings.IsPush};
}
