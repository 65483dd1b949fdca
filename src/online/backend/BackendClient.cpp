#include "online/backend/BackendClient.h"

namespace Velk::Online {
namespace {

using Protocol::Response;
namespace Http = Protocol::Http;

constexpr std::string_view GuestCredentialFile = "guest.key";

std::string ChartFile(std::string_view name) { return fmt::format("{}.json", name); }

} // namespace

BackendClient::BackendClient(std::unique_ptr<Transport> transport, Path deviceFolder,
                             std::shared_ptr<MainThreadQueue> mainThread, TimeSpan timeOut)
    : _worker(transport->IsRemote()),
      _conversation(std::move(transport), timeOut),
      _deviceFolder(std::move(deviceFolder)),
      _mainThread(std::move(mainThread))
{}

BackendClient::~BackendClient() { _worker.WaitUntilIdle(); }

void BackendClient::Start(Protocol::AppKeys keys, Callback<const Outcome&> completion)
{
    _worker.WaitUntilIdle();
    _conversation.Introduce(std::move(keys.AppId), std::move(keys.SignatureKey));
    Enqueue(Protocol::Start{}, std::move(completion));
}

Outcome BackendClient::SignInAsGuest()
{
    const Path file = FileOfRealm(GuestCredentialFile);
    std::error_code error;
    const bool isNewGuest = !exists(file, error) && !error;
    // A credential that cannot be read must not be replaced: it is the only way into the account.
    const Result<std::string> credential = isNewGuest ? std::string() : ReadFile(file);
    if (!credential)
        return {Http::StoreFailed, credential.Reason()};

    auto answer = Call(Protocol::GuestSignIn{*credential});
    if (!answer)
        return answer;
    if (!answer->GuestCredential.empty()) {
        if (const Status saved = SaveFile(file, answer->GuestCredential, eFileAccess::OwnerOnly); !saved)
            return {Http::StoreFailed, saved.Reason()};
    }
    _conversation.BeginSignIn(answer.Value);
    return answer;
}

Outcome BackendClient::SignIn(const Protocol::FederatedIdentity& identity)
{
    auto answer = Call(Protocol::FederatedSignIn{identity});
    if (answer)
        _conversation.BeginSignIn(answer.Value);
    return answer;
}

Outcome BackendClient::RefreshToken()
{
    return ReadAnswer<Protocol::Done>(
        RunNow([this] { return _conversation.RefreshToken(Conversation::Clock::now()); }));
}

void BackendClient::DeleteGuestCredential()
{
    std::error_code ignored;
    remove(FileOfRealm(GuestCredentialFile), ignored);
}

void BackendClient::DownloadCharts(Callback<const Outcome&> completion)
{
    Enqueue(Protocol::GetCharts{}, [this, completion = std::move(completion)](const auto& answer) {
        Outcome outcome = answer;
        for (const Protocol::Chart& chart : answer->Charts) {
            if (const Status stored = StoreChart(chart); !stored)
                outcome = {Http::StoreFailed, stored.Reason()};
        }
        CallIfSet(completion, outcome);
    });
}

std::optional<Json> BackendClient::LocalChart(std::string_view name)
{
    if (!Protocol::IsName(name))
        return std::nullopt;
    const Result<std::string> text = ReadFile(FileOfRealm(ChartFile(name)));
    return text ? ParseJson(*text) : std::nullopt;
}

BackendClient::Job BackendClient::Prepare(Protocol::CallInfo call, Json arguments)
{
    CallIfSet(_requestWatcher);
    if (_faults.FailsNext())
        return [] { return Response::Failed(Http::Unavailable, "the connection failed"); };
    return [this, call, arguments = std::move(arguments), asked = Conversation::Clock::now()] {
        return _conversation.Ask(call, arguments, asked);
    };
}

Response BackendClient::RunNow(const Job& job)
{
    _worker.WaitUntilIdle();
    return job();
}

void BackendClient::RunLater(Job job, Callback<const Response&> completion)
{
    ++*_unanswered;
    _worker.Run([this, job = std::move(job), completion = std::move(completion)]() mutable {
        // Moved, so that what the completion holds is also released on the main thread.
        _mainThread->Post([unanswered = _unanswered, response = job(), completion = std::move(completion)] {
            --*unanswered;
            completion(response);
        });
    });
}

Path BackendClient::FileOfRealm(std::string_view name) const { return _deviceFolder / _conversation.Realm() / name; }

Status BackendClient::StoreChart(const Protocol::Chart& chart) const
{
    return WriteFile(FileOfRealm(ChartFile(chart.Name)), ToJsonText(chart.Rows));
}

} // namespace Velk::Online
