/*
 * Shows a game mode by using its enum value as an index for both the name and the emblem.
 */
#include "lobby/matching/GameModeBtn.h"

#include "core/atlas/AtlasManager.h"

VELK_COMPONENT(GameModeBtn);

void GameModeBtn::SetMode(eGameMode mode)
{
    // The order must follow eGameMode, whose value is the index.
    static constexpr std::array Names{"BATTLE ROYAL", "TEAM 2:2", "TEAM 3:3", "TEAM 5:5", "SURVIVAL"};
    const auto index = static_cast<std::size_t>(mode);
    // An unknown mode leaves the previous name and emblem in place; a negative value becomes huge
    // in the cast and is caught too.
    if (index >= Names.size())
        return;
    _modeNameTxt->SetText(Names[index]);
    // Emblems are numbered from 01, so mode 0 uses "Img_Icon_mode_01".
    _modeImg->SetSprite(AtlasManager::GetSprite(eAtlasID::UIs, fmt::format("Img_Icon_mode_{:02}", index + 1)));
}
