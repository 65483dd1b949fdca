/*
 * Finds the account level for a trophy total by walking up the level ends in UserTrophySO.
 */
#include "data/rules/UserLevelAdmin.h"

#include "data/DataModelManager.h"
#include "data/player/UserDataModel.h"
#include "data/tables/RewardTables.h"

namespace Velk::Mobile {

int UserLevelAdmin::GetNextLevel(int currentLevel, int totalTrophy)
{
    const IntIntSD& levelEnds = DataModelManager::Require<UserDataModel>().UserTrophySO().Datas;
    const int topLevel = static_cast<int>(levelEnds.size());
    // The top level is kept whatever the total.
    if (currentLevel == topLevel)
        return topLevel;

    // With three levels ending at 100, 250 and 400, a total of 100 gives level 2, because a total
    // equal to an end has passed it.
    int level = 1;
    while (level < topLevel && levelEnds.At(level) <= totalTrophy)
        ++level;
    return level;
}

} // namespace Velk::Mobile
