#pragma once

#include "core/ManagerSingleton.h"

#include <map>

namespace Velk::Mobile {

// Times whatever lasts a while for one character, on this device's frame time. A timer is addressed by player id and
// key, and starting one that runs restarts it, so buffs and cool-downs never stack.
class DurationSystem final : public ManagerSingleton<DurationSystem> {
public:
    // A restarted timer keeps the duration and the callbacks of its first start.
    static void Run(int playerID, const std::string& key, float duration, Action onComplete,
                    Action onTerminate = nullptr);
    static bool IsRun(int playerID, const std::string& key) { return Find(playerID, key) != nullptr; }

    // Adds to the elapsed time. Like Reset, false when the timer does not run.
    static bool SetTimer(int playerID, const std::string& key, float seconds);
    static bool Reset(int playerID, const std::string& key);

    // Calls onTerminate.
    static void Stop(int playerID, const std::string& key);
    // These call nothing.
    static void StopAllForce();
    static void StopAllForce(int playerID);

private:
    struct Handler {
        float Timer = 0;
        float Duration = 0;
        bool IsPause = false;
        Action OnComplete;
        Action OnTerminate;
        TaskHandle Clock;
    };
    using Key = std::pair<int, std::string>;

    static std::shared_ptr<Handler> Find(int playerID, const std::string& key);
    static void StopWhere(const std::function<bool(const Key&)>& isMeant);
    Routine Count(Key key, std::shared_ptr<Handler> handler);

    std::map<Key, std::shared_ptr<Handler>> _handlers;
};

} // namespace Velk::Mobile
