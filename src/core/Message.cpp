#include "core/Message.h"

#include "base/Strings.h"
#include "engine/scene/Engine.h"

#include <algorithm>

namespace Velk::Mobile {

struct Message::Table {
    static std::vector<Handler>& For(std::string_view key) { return Engine::Get<Table>()._handlers[key]; }

    std::unordered_map<std::string_view, std::vector<Handler>> _handlers;
};

void Message::Add(std::string_view key, Handler handler)
{
    std::vector<Handler>& handlers = Table::For(key);
    const auto isSame = [&handler](const Handler& other) { return other.Id == handler.Id && !other.IsOrphan(); };
    if (std::ranges::any_of(handlers, isSame))
        Log::Warning("{} : Overlap Message", ReplaceAll(key, "::", "."));
    else
        handlers.push_back(std::move(handler));
}

void Message::Remove(std::string_view key, const Identity& id)
{
    std::erase_if(Table::For(key), [&id](const Handler& handler) { return handler.Id == id; });
}

// The walk is by position, on the live list: a handler added meanwhile is called too, and the one that follows a
// handler that leaves is passed over. Screens are written with that in mind.
void Message::Deliver(std::string_view key, const void* record)
{
    std::vector<Handler>& handlers = Table::For(key);
    std::erase_if(handlers, [](const Handler& handler) { return handler.IsOrphan(); });
    for (std::size_t position = 0; position < handlers.size(); ++position)
        if (const Handler handler = handlers[position]; !handler.IsOrphan())
            handler.Call(record);
}

} // namespace Velk::Mobile
