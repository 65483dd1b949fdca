/*
 * Sends each line to a coloured stderr console and then to the registered listeners, all held in
 * one shared Output. Writing, registering and removing take the same mutex, so a listener cannot
 * go while another thread is calling it.
 */
#include "base/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <mutex>

namespace Velk::Log {
namespace {

struct Output {
    Output() { console.set_pattern("%T %^%l%$: %v"); }

    // Recursive, because a handler that logs enters Write again on the same thread.
    std::recursive_mutex mutex;
    std::vector<const Listener::Handler*> listeners;
    // This sink does no locking itself, so log to it only under the mutex.
    spdlog::logger console{"velk", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
};

Output& TheOutput()
{
    static Output output;
    return output;
}

spdlog::level::level_enum ToConsoleLevel(eLogLevel level)
{
    // In the order of eLogLevel, whose value is the index.
    constexpr std::array Levels{spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    return Levels[static_cast<std::size_t>(level)];
}

} // namespace

void Write(eLogLevel level, std::string_view text)
{
    Output& output = TheOutput();
    const std::scoped_lock lock(output.mutex);
    output.console.log(ToConsoleLevel(level), spdlog::string_view_t(text.data(), text.size()));
    for (const Listener::Handler* listener : output.listeners)
        (*listener)(level, text);
}

void SetPrintedLevel(eLogLevel level) { TheOutput().console.set_level(ToConsoleLevel(level)); }

Listener::Listener(Handler handler) : _handler(std::move(handler))
{
    const std::scoped_lock lock(TheOutput().mutex);
    TheOutput().listeners.push_back(&_handler);
}

Listener::~Listener()
{
    const std::scoped_lock lock(TheOutput().mutex);
    std::erase(TheOutput().listeners, &_handler);
}

} // namespace Velk::Log
