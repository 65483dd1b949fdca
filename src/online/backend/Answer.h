#pragma once

#include "protocol/backend/Envelope.h"

#include <fmt/format.h>

namespace Velk::Online {

// How a backend request ended. It tests true on success.
struct Outcome {
    int Status = 0;
    std::string Reason;

    explicit operator bool() const { return Protocol::Http::IsSuccess(Status); }
    // "200", "401"
    std::string StatusCode() const { return std::to_string(Status); }
    // "404 no such draw table"; empty on success.
    std::string ErrorText() const { return *this ? "" : fmt::format("{} {}", Status, Reason); }
};

// An outcome with its reply, which is empty after a failure.
template <class Reply>
struct Answer : Outcome {
    Reply Value{};

    const Reply* operator->() const { return &Value; }
};

template <Protocol::Request R>
using AnswerTo = Answer<typename R::Reply>;

template <class Reply>
Answer<Reply> ReadAnswer(const Protocol::Response& response)
{
    const Json body = ParseJson(response.Body).value_or(Json::object());
    if (!Protocol::Http::IsSuccess(response.Status)) {
        Protocol::Rejection rejection;
        Protocol::Decoder().Read(body, rejection);
        return {{response.Status, rejection.Reason}};
    }
    Reply reply;
    if (Protocol::Decoder decoder; !decoder.Read(body, reply))
        return {{Protocol::Http::BadAnswer, decoder.Complaint()}};
    return {{response.Status}, std::move(reply)};
}

} // namespace Velk::Online
