#include "server/Backend.h"

#include "base/BoundedLog.h"
#include "server/Handlers.h"
#include "server/Refusal.h"
#include "server/accounts/Secrets.h"

namespace Velk::Server {
namespace {

using Protocol::eAccess;
using Protocol::Envelope;
using Protocol::Response;
namespace Http = Protocol::Http;

Envelope ReadEnvelope(std::string_view body)
{
    if (body.size() > Protocol::MaxRequestBytes)
        throw Refusal{Http::TooLarge, "the request is too large"};
    const std::optional<Json> message = ParseJson(body);
    if (!message)
        throw Refusal{Http::BadRequest, "the request is not JSON"};
    Envelope envelope;
    if (Protocol::Decoder decoder; !decoder.Read(*message, envelope))
        throw Refusal{Http::BadRequest, decoder.Complaint()};
    return envelope;
}

Response RunAtomically(const Handler& handler, CallContext context, const Json& arguments)
{
    try {
        Transaction transaction(context.Project.Store);
        const Response response = handler.Run(context, arguments);
        transaction.Commit();
        return response;
    } catch (const Refusal& refusal) {
        return Response::Failed(refusal.Status, refusal.Reason);
    }
}

// Outside traffic can make the server refuse as often as it likes, so these lines are bounded.
void LogRefusal(std::string_view what, const std::string& peer, const Response& response)
{
    static Log::Bounded refusals;
    const Json body = ParseJson(response.Body).value_or(Json::object());
    refusals.Warning("Refused {} from {}: {} {}", what, peer, response.Status, body.value("reason", ""));
}

const char* ReasonFor(eStoreFault fault)
{
    switch (fault) {
    case eStoreFault::Damage: return "the store is damaged";
    case eStoreFault::DiskFull: return "the disk is full";
    default: return "the store failed";
    }
}

} // namespace

Backend::Backend(Setup setup)
    : _setup(std::move(setup)), _catalog(Catalog::Load(_setup.CatalogFolder)), _dice(_setup.Seed)
{}

std::vector<Response> Backend::Handle(std::span<const IncomingCall> calls)
{
    std::vector<Response> responses;
    try {
        OpenTransactions transactions;
        for (const IncomingCall& call : calls)
            responses.push_back(Answer(call, transactions));
        for (auto& [project, transaction] : transactions)
            transaction.Commit();
    } catch (const StoreError& error) {
        Log::Error("The store failed: {}", error.what());
        // Closed, so that the next request finds the damage again before it could write anything.
        if (error.Fault == eStoreFault::Damage)
            _projects.clear();
        responses.assign(calls.size(), Response::Failed(Http::StoreFailed, ReasonFor(error.Fault)));
    }
    return responses;
}

Project& Backend::Open(eProject project)
{
    std::unique_ptr<Project>& opened = _projects[project];
    if (!opened) {
        const Path file = _setup.DataFolder.empty() ? Path() : _setup.DataFolder / StoreName(project);
        opened = std::make_unique<Project>(file, _setup.Durability, _catalog);
    }
    return *opened;
}

std::string Backend::StoreName(eProject project) { return fmt::format("{}.db", ProjectName(project)); }

Response Backend::Answer(const IncomingCall& call, OpenTransactions& transactions)
{
    try {
        const Envelope envelope = ReadEnvelope(call.Body);
        Project& project = Open(Identify(envelope));
        if (transactions.try_emplace(&project, project.Store).second)
            project.CatchUp(_setup.Clock.UtcNow());
        return Carry(envelope, project, call.Peer);
    } catch (const Refusal& refusal) {
        Response response = Response::Failed(refusal.Status, refusal.Reason);
        if (refusal.Status == Http::Forbidden)
            LogRefusal("a request", call.Peer, response);
        return response;
    }
}

Response Backend::Carry(const Envelope& envelope, Project& project, const std::string& peer)
{
    const Handler* handler = FindHandler(envelope.Call);
    if (!handler)
        throw Refusal{Http::NotFound, "no such call"};

    CallContext context{.Project = project, .Now = _setup.Clock.UtcNow(), .Dice = _dice, .Tickets = _setup.Tickets};
    if (handler->Call.Access == eAccess::App) {
        Count(_peerLimiter, peer);
        Response response = RunAtomically(*handler, context, envelope.Arguments);
        if (!Http::IsSuccess(response.Status) && handler->Call.Name.starts_with("account."))
            LogRefusal(handler->Call.Name, peer, response);
        return response;
    }

    const bool isWrite = handler->Call.Access == eAccess::Write;
    const std::optional<SignIn> signIn = project.SignIns.Find(envelope.Token, context.Now);
    if (signIn && isWrite && envelope.WriteId > 0 && envelope.WriteId == signIn->LastWriteId)
        return signIn->LastWriteAnswer;
    if (!signIn || !signIn->Account) {
        Count(_peerLimiter, peer);
        throw Refusal{Http::Unauthorized, "not signed in"};
    }
    context.Account = *signIn->Account;
    Count(_playerLimiter, fmt::format("{}/{}", envelope.AppId, context.Account));
    if (!isWrite)
        return RunAtomically(*handler, context, envelope.Arguments);

    if (envelope.WriteId <= signIn->LastWriteId)
        throw Refusal{Http::Conflict, "a later write has been made"};
    const Response response = RunAtomically(*handler, context, envelope.Arguments);
    project.SignIns.RememberWrite(*signIn, envelope.WriteId, response);
    return response;
}

eProject Backend::Identify(const Envelope& envelope) const
{
    for (const eProject project : Protocol::AllProjects) {
        const auto keys = Protocol::AppKeys::From(_setup.Settings, project);
        if (!keys.AppId.empty() && keys.AppId == envelope.AppId &&
            Secrets::AreEqual(keys.SignatureKey, envelope.SignatureKey))
            return project;
    }
    throw Refusal{Http::Forbidden, "unknown app id or signature key"};
}

void Backend::Count(RateLimiter& limiter, const std::string& caller)
{
    if (_setup.LimitsRates && !limiter.TryTake(caller, _setup.Clock.UtcNow()))
        throw Refusal{Http::TooManyRequests, "too many requests"};
}

} // namespace Velk::Server
