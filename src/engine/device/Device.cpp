/*
 * Answers questions about the machine and passes requests on to its hardware, if there is any.
 * Apart from the locale and the system's names, the answers rest on the engine's one Device and
 * its setup. Vibrations and addresses are noted before they are passed on, so they can be read
 * back even without hardware.
 */
#include "engine/device/Device.h"

#include "base/Strings.h"
#include "engine/scene/Engine.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <algorithm>

namespace Velk {
namespace {

// The loopback counts, since the server may be on this very machine.
bool HasRunningInterface()
{
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0)
        return false;
    bool isRunning = false;
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        // An interface without an address has a null pointer here.
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        isRunning |= (entry->ifa_flags & IFF_RUNNING) && (family == AF_INET || family == AF_INET6);
    }
    freeifaddrs(first);
    return isRunning;
}

utsname SystemNames()
{
    utsname names{};
    uname(&names);
    return names;
}

bool IsOpenable(std::string_view address)
{
    // Taken as unsigned, since the bytes of UTF-8 text from 128 up could otherwise count as
    // negative and be refused. A line break, 10, is below the space, 32.
    const bool hasControlCharacter = std::ranges::any_of(address, [](unsigned char c) { return c < ' '; });
    return !hasControlCharacter &&
           (address.starts_with("http://") || address.starts_with("https://") || address.starts_with("mailto:"));
}

} // namespace

eLanguage Device::LocaleLanguage()
{
    // The first variable that is set and not empty decides alone: with LC_ALL=C and
    // LANG=ko_KR.UTF-8 the answer is English.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value)
            return std::string_view(value).starts_with("ko") ? eLanguage::Korean : eLanguage::English;
    return eLanguage::English;
}

eLanguage Device::Language() { return Engine::Get<Device>()._setup.Language; }
std::string Device::Model() { return fmt::format("PC ({})", SystemNames().machine); }
std::string Device::OperatingSystem() { return fmt::format("{} {}", SystemNames().sysname, SystemNames().release); }

bool Device::IsNetworkReachable()
{
    const Device& device = Engine::Get<Device>();
    // An override comes before everything else. Without one, the interfaces are looked at only
    // when the setup needs a network.
    return device._reachability ? *device._reachability : !device._setup.NeedsNetwork || HasRunningInterface();
}

void Device::KeepAwake(bool isKeptAwake)
{
    if (DeviceHardware* hardware = Engine::Get<Device>()._setup.Hardware)
        hardware->KeepAwake(isKeptAwake);
}

void Device::Vibrate(std::chrono::milliseconds duration)
{
    Device& device = Engine::Get<Device>();
    device._lastVibration = duration;
    if (device._setup.Hardware)
        device._setup.Hardware->Vibrate(duration);
}

bool Device::OpenAddress(const std::string& address)
{
    if (!IsOpenable(address))
        return false;
    Device& device = Engine::Get<Device>();
    device._lastAddress = address;
    // Without hardware, an address that passed the check counts as opened.
    return !device._setup.Hardware || device._setup.Hardware->OpenAddress(address);
}

void Device::Quit() { Engine::Get<Device>()._isQuitting = true; }
bool Device::IsQuitting() { return Engine::Get<Device>()._isQuitting; }

} // namespace Velk
