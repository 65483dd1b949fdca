#pragma once

#include "engine/scene/Routine.h"

#include <memory>
#include <optional>

namespace Velk {

// A completion that a routine can wait for. It keeps its own answer, so a late one harms nobody.
//
//     Awaited<Result<std::string>> text;
//     storage.Download(address, text);
//     co_await text;
//     Use(*text);
template <class T>
class Awaited {
public:
    void operator()(T answer) const { _answer->emplace(std::move(answer)); }

    WaitUntil operator co_await() const
    {
        return WaitUntil([answer = _answer] { return answer->has_value(); });
    }

    const T& operator*() const { return _answer->value(); }
    const T* operator->() const { return &_answer->value(); }

private:
    std::shared_ptr<std::optional<T>> _answer = std::make_shared<std::optional<T>>();
};

} // namespace Velk
