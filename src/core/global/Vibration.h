/*
 * Passes vibration requests straight to the device, with their length counted in milliseconds.
 */
#pragma once

#include "engine/device/Device.h"

// The device's vibrator.
class Vibration {
public:
    void Enter(std::int64_t milliseconds) const { Velk::Device::Vibrate(std::chrono::milliseconds(milliseconds)); }
    void Cancel() const { Velk::Device::CancelVibration(); }
};
