#pragma once

#include <fmt/format.h>

#include <functional>
#include <stdexcept>
#include <string_view>

namespace Velk {

enum class eLogLevel { Info, Warning, Error };

namespace Log {

void Write(eLogLevel level, std::string_view text);

// Lines below this level are not printed; listeners still hear them.
void SetPrintedLevel(eLogLevel level);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args)
{
    Write(eLogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args)
{
    Write(eLogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args)
{
    Write(eLogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

// Hears every line for as long as it lives, on the thread that wrote it.
class Listener {
public:
    using Handler = std::function<void(eLogLevel, std::string_view)>;

    explicit Listener(Handler handler);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

private:
    Handler _handler;
};

} // namespace Log

// Broken shipped data or a broken contract. Only a program's entry point catches it, to report it and exit.
class FatalError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

template <class... Args>
[[noreturn]] void Fatal(fmt::format_string<Args...> format, Args&&... args)
{
    throw FatalError(fmt::format(format, std::forward<Args>(args)...));
}

} // namespace Velk
