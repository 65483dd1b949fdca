#pragma once

#include "protocol/backend/Codec.h"

namespace Velk::Protocol {

inline constexpr std::string_view CallPath = "/v1/call";
inline constexpr std::string_view FilesPath = "/files/";
inline constexpr std::size_t MaxRequestBytes = 512 * 1024;

// Answers carry HTTP's status codes on every transport.
namespace Http {
inline constexpr int Ok = 200;
inline constexpr int Created = 201;
inline constexpr int NoContent = 204;
inline constexpr int BadRequest = 400;
inline constexpr int Unauthorized = 401;
inline constexpr int Forbidden = 403;
inline constexpr int NotFound = 404;
inline constexpr int TimedOut = 408;
inline constexpr int Conflict = 409;
inline constexpr int TooLarge = 413;
inline constexpr int TooManyRequests = 429;
inline constexpr int StoreFailed = 500;
inline constexpr int BadAnswer = 502;
inline constexpr int Unavailable = 503;

constexpr bool IsSuccess(int status) { return status >= 200 && status < 300; }
} // namespace Http

enum class eAccess {
    // Needs only the app id and its key.
    App,
    // Needs a signed-in player.
    Read,
    // Needs a signed-in player and carries a write id, so that a resend is applied once.
    Write,
};

struct CallInfo {
    std::string_view Name;
    eAccess Access;
};

template <class T>
concept Request = Record<T> && Record<typename T::Reply> && requires { CallInfo{T::Call}; };

// What a client sends: who is asking, around one request.
struct Envelope {
    std::string Call;
    std::string AppId;
    std::string SignatureKey;
    std::string Token;
    // Rises with every write of one sign-in.
    std::int64_t WriteId = 0;
    Json Arguments;

    static constexpr auto Fields()
    {
        return std::tuple{
            Field{"call", &Envelope::Call, Sized<1, 64>},
            Field{"app", &Envelope::AppId, Sized<0, 256>},
            Field{"key", &Envelope::SignatureKey, Sized<0, 256>},
            Field{"token", &Envelope::Token, Sized<0, 256>},
            Field{"id", &Envelope::WriteId},
            Field{"with", &Envelope::Arguments},
        };
    }
};

// The body of a failed answer.
struct Rejection {
    std::string Reason;

    static constexpr auto Fields() { return std::tuple{Field{"reason", &Rejection::Reason}}; }
};

// The reply to a request that only succeeds or fails.
struct Done {
    static constexpr auto Fields() { return std::tuple{}; }
};

// What the server sends back: a status, and a reply or a `Rejection` as JSON text.
struct Response {
    int Status = Http::Ok;
    std::string Body;

    template <Record T>
    static Response Of(const T& reply, int status = Http::Ok)
    {
        return {status, ToJsonText(Encode(reply))};
    }

    static Response Failed(int status, std::string reason) { return Of(Rejection{std::move(reason)}, status); }
};

} // namespace Velk::Protocol
