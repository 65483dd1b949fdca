#pragma once

#include "base/Enum.h"

#include <memory>
#include <string>
#include <vector>

namespace Velk {
class Texture;
}

VELK_ENUM(eAppCategory, ALL, Casual, Action);

// One of our other games.
struct AppConfigData {
    eAppCategory Category = eAppCategory::ALL;
    std::string Name;
    std::string IconName;
    std::string URL;
    std::shared_ptr<Velk::Texture> Sprite;
};

// Reads the downloaded list. A row that lacks a column is left out, an unknown category counts as ALL, and an icon name
// that is no plain file name as none.
std::vector<AppConfigData> ParseAppConfig(std::string_view text, std::string_view storeAddressPrefix);
