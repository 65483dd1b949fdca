#pragma once

#include "engine/scene/Engine.h"
#include "online/SerialWorker.h"
#include "online/backend/Answer.h"
#include "online/backend/Conversation.h"
#include "online/backend/FaultPlan.h"
#include "protocol/backend/Requests.h"

namespace Velk::Online {

// SignInAsGuest's status when the device's guest key is no key. It is never sent: it is set aside, under its name and
// ".damaged" (or left in place when that fails), and while it lies there no new guest is made in its place.
inline constexpr int DamagedGuestKey = 601;

// The game's side of the backend service, for the main thread. Requests are the records of protocol/backend:
//
//     if (const auto answer = backend.Call(Protocol::ReadRows{"EquipItemDB", {{"GUID", guid}}}))
//         Use(answer->Rows);
//
// All requests pass through one queue, so they are applied in the order made, whatever their form. Each is answered
// exactly once; a completion runs on the main thread at the start of a later frame.
class BackendClient {
public:
    BackendClient(std::unique_ptr<Transport> transport, Path deviceFolder, std::shared_ptr<MainThreadQueue> mainThread,
                  TimeSpan timeOut = std::chrono::seconds(5));
    // Sends what is still queued, so quitting loses no write.
    ~BackendClient();

    // Comes before everything else. See AppKeys::From.
    void Start(Protocol::AppKeys keys, Callback<const Outcome&> completion);

    // The blocking form.
    template <Protocol::Request R>
    AnswerTo<R> Call(const R& request)
    {
        return ReadAnswer<typename R::Reply>(RunNow(Prepare(request)));
    }

    // The asynchronous form, which is also the queued one.
    template <Protocol::Request R>
    void Enqueue(const R& request, Callback<const AnswerTo<R>&> completion = {})
    {
        RunLater(Prepare(request), [completion = std::move(completion)](const Protocol::Response& response) {
            CallIfSet(completion, ReadAnswer<typename R::Reply>(response));
        });
    }

    // These block. The device keeps its guest credential; 401 means that the service does not know it.
    Outcome SignInAsGuest();
    Outcome SignIn(const Protocol::FederatedIdentity& identity);
    Outcome RefreshToken();
    void DeleteGuestCredential();

    // Queued. Afterwards every chart is in the device's cache.
    void DownloadCharts(Callback<const Outcome&> completion);
    // The cached chart's array of rows.
    std::optional<Json> LocalChart(std::string_view name);

    FaultPlan& Faults() { return _faults; }
    // Told of each request before it is sent, for rehearsals that must know what may have reached the service.
    void WatchRequests(Action watcher) { _requestWatcher = std::move(watcher); }
    // Queued requests whose completion has yet to run.
    int Unanswered() const { return *_unanswered; }

private:
    using Job = std::function<Protocol::Response()>;

    template <Protocol::Request R>
    Job Prepare(const R& request)
    {
        return Prepare(R::Call, Protocol::Encode(request));
    }

    Job Prepare(Protocol::CallInfo call, Json arguments);
    Protocol::Response RunNow(const Job& job);
    void RunLater(Job job, Callback<const Protocol::Response&> completion);
    Path FileOfRealm(std::string_view name) const;
    Result<std::optional<std::string>> ReadGuestCredential() const;
    Status StoreChart(const Protocol::Chart& chart) const;

    SerialWorker _worker;
    Conversation _conversation;
    Path _deviceFolder;
    std::shared_ptr<MainThreadQueue> _mainThread;
    FaultPlan _faults;
    Action _requestWatcher;
    // Shared with the completions, which may be run after this object is gone.
    std::shared_ptr<int> _unanswered = std::make_shared<int>(0);
};

} // namespace Velk::Online
