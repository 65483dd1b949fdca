#pragma once

#include "engine/device/Device.h"
#include "engine/scene/Engine.h"

VELK_ENUM(eBuildType, DevMain, DevSub, Test231019, Release);

// The build's configuration, and what start-up found out about the device. Written only at start.
struct Config {
    static Config& Get() { return Velk::Engine::Get<Config>(); }

    eBuildType CurrentBuildType = eBuildType::Release;
    int AppVesrion = 67;
    Velk::eLanguage CurrLanguage = Velk::eLanguage::Korean;
    int DeviceWidth = 0;
    int DeviceHeight = 0;
};
