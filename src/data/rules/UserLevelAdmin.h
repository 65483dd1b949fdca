#pragma once

namespace Velk::Mobile {

// The account level that a trophy total reaches.
class UserLevelAdmin {
public:
    static int GetNextLevel(int currentLevel, int totalTrophy);
};

} // namespace Velk::Mobile
