#pragma once

#include "backend/promotion/AppConfigData.h"
#include "core/Namespaces.h"
#include "engine/scene/Bound.h"

class MoreGamePopup;

// Downloads the list of our other games once, at start-up, and owns the popup that shows it.
class MoreGameManager final : public Component {
public:
    static constexpr std::string_view AppConfigFileName_Android = "AppConfig.csv";

    MoreGameManager();

    // Hears whether the list has any entry.
    void Init(Callback<bool> onComplete);
    void OpenPopup();

private:
    Routine LoadAndBuild(Callback<bool> onComplete);
    Routine LoadList();
    Routine LoadIcons();
    void LoadIcon(std::size_t index);

    Bound<MoreGamePopup> _popup;
    std::vector<AppConfigData> _appConfigDataList;
    int _loadingIconCount = 0;
};
