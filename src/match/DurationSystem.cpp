#include "match/DurationSystem.h"

#include "engine/scene/Engine.h"

namespace Velk::Mobile {

VELK_COMPONENT(DurationSystem);

void DurationSystem::Run(int playerID, const std::string& key, float duration, Action onComplete, Action onTerminate)
{
    if (Reset(playerID, key))
        return;
    const auto handler = std::make_shared<Handler>(
        Handler{.Duration = duration, .OnComplete = std::move(onComplete), .OnTerminate = std::move(onTerminate)});
    DurationSystem& self = *Instance();
    self._handlers[{playerID, key}] = handler;
    handler->Clock = self.StartRoutine(self.Count({playerID, key}, handler));
}

bool DurationSystem::SetTimer(int playerID, const std::string& key, float seconds)
{
    const auto handler = Find(playerID, key);
    if (handler)
        handler->Timer += seconds;
    return handler != nullptr;
}

bool DurationSystem::Reset(int playerID, const std::string& key)
{
    const auto handler = Find(playerID, key);
    if (handler)
        handler->Timer = 0;
    return handler != nullptr;
}

void DurationSystem::Stop(int playerID, const std::string& key)
{
    if (const auto handler = Find(playerID, key); handler && handler->Clock.IsRunning()) {
        handler->Clock.Stop();
        CallIfSet(handler->OnTerminate);
        Instance()->_handlers.erase({playerID, key});
    }
}

void DurationSystem::StopAllForce()
{
    StopWhere([](const Key&) { return true; });
}

void DurationSystem::StopAllForce(int playerID)
{
    StopWhere([playerID](const Key& key) { return key.first == playerID; });
}

std::shared_ptr<DurationSystem::Handler> DurationSystem::Find(int playerID, const std::string& key)
{
    const auto found = Instance()->_handlers.find({playerID, key});
    return found == Instance()->_handlers.end() ? nullptr : found->second;
}

void DurationSystem::StopWhere(const std::function<bool(const Key&)>& isMeant)
{
    if (!Instance())
        return;
    std::erase_if(Instance()->_handlers, [&isMeant](const auto& entry) {
        if (isMeant(entry.first))
            entry.second->Clock.Stop();
        return isMeant(entry.first);
    });
}

// The timer still counts as running during its completion.
Routine DurationSystem::Count(Key key, std::shared_ptr<Handler> handler)
{
    do {
        co_await NextFrame();
        handler->Timer += Engine::DeltaTime();
    } while (handler->Timer < handler->Duration);

    CallIfSet(handler->OnComplete);
    if (handler->Clock.IsRunning())
        _handlers.erase(key);
}

} // namespace Velk::Mobile
