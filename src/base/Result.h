/*
 * Carries failures as values. Fail formats a reason into a Failure, which converts to a Result or
 * a Status, so a function can return it directly. Callers test the object first; Require turns a
 * failure into a thrown FatalError.
 */
#pragma once

#include "base/Log.h"

#include <optional>
#include <string>
#include <variant>

namespace Velk {

struct Failure {
    std::string Reason;
};

template <class... Args>
Failure Fail(fmt::format_string<Args...> format, Args&&... args)
{
    return {fmt::format(format, std::forward<Args>(args)...)};
}

// A value, or the reason why there is none. Taking the value of a failure is fatal, with that reason.
template <class T>
class [[nodiscard]] Result {
public:
    // Shuts out Failure, so that it takes the constructor below even when T could be made from
    // one.
    template <class U = T>
        requires std::convertible_to<U, T> && (!std::same_as<std::remove_cvref_t<U>, Failure>)
    Result(U&& value) : _outcome(std::in_place_index<0>, std::forward<U>(value))
    {}
    Result(Failure failure) : _outcome(std::in_place_index<1>, std::move(failure)) {}

    explicit operator bool() const { return _outcome.index() == 0; }
    // Only for a failure: on a success std::get throws.
    const Failure& Error() const { return std::get<1>(_outcome); }
    const std::string& Reason() const { return Error().Reason; }

    // Require comes first so that a failure is reported with its reason.
    T& operator*() & { return Require(), std::get<0>(_outcome); }
    const T& operator*() const& { return Require(), std::get<0>(_outcome); }
    // Returns by value, so nothing refers into the expiring Result.
    T operator*() && { return std::move(**this); }
    T* operator->() { return &**this; }
    const T* operator->() const { return &**this; }

    void Require() const
    {
        if (!*this)
            Fatal("{}", Reason());
    }

private:
    std::variant<T, Failure> _outcome;
};

// The outcome of an operation that yields nothing: `return {};` reports success.
class [[nodiscard]] Status {
public:
    Status() = default;
    Status(Failure failure) : _failure(std::move(failure)) {}

    explicit operator bool() const { return !_failure; }
    const Failure& Error() const { return _failure.value(); }
    const std::string& Reason() const { return Error().Reason; }

    void Require() const
    {
        if (_failure)
            Fatal("{}", Reason());
    }

private:
    std::optional<Failure> _failure;
};

} // namespace Velk
