/*
 * Turns requests into jobs for the conversation and runs them in one of two ways: at once, after
 * the queue has drained, or on the worker, with the completion posted back to the main thread.
 * Since a blocking call first waits for an idle worker, exchanges don't overlap and the
 * conversation needs no lock. Guest sign-in and the chart cache build on this and keep their files
 * in a folder that depends on the service and the app id. That is why Start comes first: before
 * it, the folder would be that of an empty app id.
 */
#include "online/backend/BackendClient.h"

#include "base/Strings.h"

#include <algorithm>

namespace Velk::Online {
namespace {

using Protocol::Response;
namespace Http = Protocol::Http;

constexpr std::string_view GuestCredentialFile = "guest.key";
constexpr std::string_view SetAsideSuffix = ".damaged";

// What the service hands out. Blanks around it are an editor's, not damage.
bool IsCredential(std::string_view text)
{
    constexpr std::size_t Digits = 64;
    // Lowercase only: a key of the right length with a capital A in it counts as damaged.
    return text.size() == Digits &&
           std::ranges::all_of(text, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// A key that once was set aside, and is still there.
bool HasSetAside(const Path& key)
{
    std::error_code error;
    // A folder that cannot be opened yields the end iterator, so on a first start, with no folder
    // yet, the loop is skipped and the answer is false.
    for (const auto& entry : std::filesystem::directory_iterator(key.parent_path(), error))
        if (entry.path().filename().string().starts_with(key.filename().string() + std::string(SetAsideSuffix)))
            return true;
    return false;
}

// Under the first free name, so that no earlier damaged key is overwritten. A folder that cannot be looked into ends
// the search rather than turning it into an endless one.
Status SetAside(const Path& key)
{
    constexpr int MostKeptAside = 100;
    for (int n = 1; n <= MostKeptAside; ++n) {
        Path kept = key;
        kept += SetAsideSuffix;
        // The names run guest.key.damaged, guest.key.damaged-2 and so on up to
        // guest.key.damaged-100.
        if (n > 1)
            kept += fmt::format("-{}", n);
        std::error_code error;
        const bool isTaken = exists(kept, error);
        if (error)
            return Fail("{} cannot be set aside as {}: {}", key.string(), kept.filename().string(), error.message());
        if (isTaken)
            continue;
        // On POSIX systems a rename silently replaces its target, hence the look at the name
        // beforehand.
        rename(key, kept, error);
        if (error)
            return Fail("{} cannot be set aside: {}", key.string(), error.message());
        return {};
    }
    return Fail("{} cannot be set aside: {} keys are kept aside already", key.string(), MostKeptAside);
}

std::string ChartFile(std::string_view name) { return fmt::format("{}.json", name); }

} // namespace

// The worker is declared before the conversation, so it is initialised while the transport is
// still held here. With the two members swapped, IsRemote would be called on a pointer already
// moved away.
BackendClient::BackendClient(std::unique_ptr<Transport> transport, Path deviceFolder,
                             std::shared_ptr<MainThreadQueue> mainThread, TimeSpan timeOut)
    : _worker(transport->IsRemote()),
      _conversation(std::move(transport), timeOut),
      _deviceFolder(std::move(deviceFolder)),
      _mainThread(std::move(mainThread))
{}

// Queued jobs use the conversation, which is destroyed before the worker, so the queue has to
// drain here while both are alive.
BackendClient::~BackendClient() { _worker.WaitUntilIdle(); }

void BackendClient::Start(Protocol::AppKeys keys, Callback<const Outcome&> completion)
{
    // Jobs read the app id and key when they run, not when they are queued, so those still waiting
    // must finish under the old ones.
    _worker.WaitUntilIdle();
    _conversation.Introduce(std::move(keys.AppId), std::move(keys.SignatureKey));
    Enqueue(Protocol::Start{}, std::move(completion));
}

Outcome BackendClient::SignInAsGuest()
{
    const Path file = FileOfRealm(GuestCredentialFile);
    // A credential that cannot be read must not be replaced: it is the only way into the account.
    const Result<std::optional<std::string>> stored = ReadGuestCredential();
    if (!stored)
        return {Http::StoreFailed, stored.Reason()};
    std::string credential = stored->value_or("");
    // An empty file is not a missing one: it gives an empty text, fails the check and is set
    // aside, while a missing file goes on to the sign-in with an empty credential.
    if (*stored && !IsCredential(credential)) {
        // Left where it is, it is still never sent nor replaced.
        if (const Status setAside = SetAside(file); !setAside)
            return {DamagedGuestKey, setAside.Reason()};
        credential.clear();
    }
    // Reached right after setting a key aside as well as on later runs. A sound key put back in
    // place skips this check, even with a damaged one beside it.
    if (credential.empty() && HasSetAside(file))
        return {DamagedGuestKey, fmt::format("{} cannot be read, and has been set aside", file.string())};

    auto answer = Call(Protocol::GuestSignIn{credential});
    if (!answer)
        return answer;
    // Saved before the grant is taken up, so a key that cannot be kept ends the sign-in. An answer
    // without a credential leaves the stored file as it is.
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

// The conversation adopts the new grant by itself, so no BeginSignIn follows. The job does not
// come from Prepare, so neither the request watcher nor the fault plan sees it.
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
        // One failed chart does not stop the rest from being stored; the outcome carries the
        // reason of the last failure.
        for (const Protocol::Chart& chart : answer->Charts) {
            if (const Status stored = StoreChart(chart); !stored)
                outcome = {Http::StoreFailed, stored.Reason()};
        }
        CallIfSet(completion, outcome);
    });
}

std::optional<Json> BackendClient::LocalChart(std::string_view name)
{
    // The name becomes part of a path, so it is checked before any file is touched.
    if (!Protocol::IsName(name))
        return std::nullopt;
    const Result<std::string> text = ReadFile(FileOfRealm(ChartFile(name)));
    return text ? ParseJson(*text) : std::nullopt;
}

// Runs when the request is made, not when it is sent, so the watcher and the fault plan see
// requests in the order of the calls. A failure chosen here still travels as a job and is answered
// in its turn.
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
    // Raised here and lowered in the posted completion, both on the main thread, so a plain int
    // will do.
    ++*_unanswered;
    // The job runs while the captures of the posted function are being built, which is on the
    // worker; only its response crosses to the main thread.
    _worker.Run([this, job = std::move(job), completion = std::move(completion)]() mutable {
        // Moved, so that what the completion holds is also released on the main thread.
        _mainThread->Post([unanswered = _unanswered, response = job(), completion = std::move(completion)] {
            --*unanswered;
            completion(response);
        });
    });
}

// Nothing when there is none. What is there is returned as it is, but for blanks around it.
Result<std::optional<std::string>> BackendClient::ReadGuestCredential() const
{
    const Path file = FileOfRealm(GuestCredentialFile);
    std::error_code error;
    if (!exists(file, error)) {
        // Not knowing whether the file exists is a failure, since "none" would let SignInAsGuest
        // go on without a credential.
        if (error)
            return Fail("{}: {}", file.string(), error.message());
        return std::optional<std::string>();
    }
    const Result<std::string> text = ReadFile(file);
    if (!text)
        return text.Error();
    return std::optional<std::string>(Trim(*text));
}

Path BackendClient::FileOfRealm(std::string_view name) const { return _deviceFolder / _conversation.Realm() / name; }

Status BackendClient::StoreChart(const Protocol::Chart& chart) const
{
    return WriteFile(FileOfRealm(ChartFile(chart.Name)), ToJsonText(chart.Rows));
}

} // namespace Velk::Online
