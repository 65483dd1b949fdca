#pragma once

#include "base/Enum.h"

#include <chrono>
#include <string>

namespace Velk {

VELK_ENUM(eLanguage, English, Korean);

// What only a real device can do. The window provides it; without one nothing happens.
class DeviceHardware {
public:
    virtual ~DeviceHardware() = default;
    virtual void KeepAwake(bool isKeptAwake) = 0;
    virtual void Vibrate(std::chrono::milliseconds duration) = 0;
    virtual bool OpenAddress(const std::string& address) = 0;
};

// The phone that the game believes it runs on.
class Device {
public:
    struct Setup {
        eLanguage Language = eLanguage::English;
        // False when the game brings its services along, so that no network is as good as any.
        bool NeedsNetwork = false;
        DeviceHardware* Hardware = nullptr;
    };

    Device() = default;
    explicit Device(Setup setup) : _setup(setup) {}

    static eLanguage LocaleLanguage();
    static eLanguage Language();
    static std::string Model();
    static std::string OperatingSystem();
    static bool IsNetworkReachable();

    static void KeepAwake(bool isKeptAwake);
    static void Vibrate(std::chrono::milliseconds duration);
    static void CancelVibration() { Vibrate({}); }

    // Only http, https and mailto addresses are opened.
    static bool OpenAddress(const std::string& address);

    // The run ends after this frame.
    static void Quit();
    static bool IsQuitting();

    // What was last asked of the hardware, whether there is any or not.
    std::chrono::milliseconds LastVibration() const { return _lastVibration; }
    const std::string& LastAddress() const { return _lastAddress; }
    void OverrideReachability(bool isReachable) { _reachability = isReachable; }

private:
    Setup _setup;
    std::chrono::milliseconds _lastVibration{};
    std::string _lastAddress;
    std::optional<bool> _reachability;
    bool _isQuitting = false;
};

} // namespace Velk
