/*
 * Wraps each request in an envelope with the app's keys, the player's token and a write number,
 * and delivers it until an answer comes or the time is up. A player's request refused as
 * unauthorized leads to a token renewal and, if that succeeds, a second delivery. The grant, the
 * write counter and the time of the last answer are kept without a lock, so calls must not
 * overlap.
 */
#include "online/backend/Conversation.h"

#include "online/backend/Answer.h"
#include "server/accounts/Secrets.h"

#include <thread>

namespace Velk::Online {
namespace {

using Protocol::eAccess;
using Protocol::Response;
namespace Http = Protocol::Http;

constexpr TimeSpan ResendPause{100};

} // namespace

Conversation::Conversation(std::unique_ptr<Transport> transport, TimeSpan timeOut)
    : _transport(std::move(transport)), _timeOut(timeOut)
{}

void Conversation::Introduce(std::string appId, std::string signatureKey)
{
    _appId = std::move(appId);
    _signatureKey = std::move(signatureKey);
}

void Conversation::BeginSignIn(Protocol::Grant grant) { _grant = std::move(grant); }

Response Conversation::RefreshToken(Clock::time_point asked)
{
    const Response response =
        Ask(Protocol::RefreshAccess::Call, Protocol::Encode(Protocol::RefreshAccess{_grant.RefreshToken}), asked);
    // A failed renewal leaves the old grant in place.
    if (const auto answer = ReadAnswer<Protocol::Grant>(response))
        _grant = answer.Value;
    return response;
}

Response Conversation::Ask(Protocol::CallInfo call, Json arguments, Clock::time_point asked)
{
    const bool needsPlayer = call.Access != eAccess::App;
    // The write number is drawn once per Ask, so every resend of a write carries the same one. The
    // first write gets 1; other calls carry 0.
    Protocol::Envelope envelope{
        .Call = std::string(call.Name),
        .AppId = _appId,
        .SignatureKey = _signatureKey,
        .Token = needsPlayer ? _grant.Token : "",
        .WriteId = call.Access == eAccess::Write ? ++_lastWriteId : 0,
        .Arguments = std::move(arguments),
    };
    Response response = Deliver(envelope, asked);
    const bool mayHaveExpired = needsPlayer && response.Status == Http::Unauthorized && !_grant.RefreshToken.empty();
    // When the renewal fails, the caller gets the original refusal, not the renewal's answer.
    if (!mayHaveExpired || !Http::IsSuccess(RefreshToken(asked).Status))
        return response;
    envelope.Token = _grant.Token;
    return Deliver(envelope, asked);
}

std::string Conversation::Realm() const
{
    // Hashed because a service name can be an address, with characters unfit for a folder name.
    return Server::Secrets::Hash(_transport->ServiceName() + ' ' + _appId).substr(0, 12);
}

// Time spent queueing behind answered requests is not held against this one; time behind a silent server is.
Response Conversation::Deliver(const Protocol::Envelope& envelope, Clock::time_point asked)
{
    const std::string request = ToJsonText(Protocol::Encode(envelope));
    // With a time-out of 5 s, a request asked at 0 s while the last answer came at 3 s has until 8
    // s. If nothing was heard, all requests asked at 0 s expire at 5 s, and those still queued
    // then fail unsent.
    const Clock::time_point deadline = std::max(asked, _lastHeard) + _timeOut;
    const auto timeLeft = [deadline] { return std::chrono::ceil<TimeSpan>(deadline - Clock::now()); };

    bool isInDoubt = false;
    while (timeLeft() > TimeSpan::zero()) {
        // Half the time-out per attempt leaves room for another: of 5 s, the first may take 2.5 s.
        HttpResponse response = _transport->Exchange(request, std::min(timeLeft(), _timeOut / 2));
        if (response.Status != 0) {
            _lastHeard = Clock::now();
            return {response.Status, std::move(response.Body)};
        }
        // Once the request may have been applied, only an answer can tell; until then, failing at once is true.
        isInDoubt |= response.MayHaveArrived;
        if (!isInDoubt)
            return Response::Failed(Http::Unavailable, response.Body);
        std::this_thread::sleep_for(std::min(timeLeft(), ResendPause));
    }
    return Response::Failed(Http::TimedOut, "the server did not answer");
}

} // namespace Velk::Online
