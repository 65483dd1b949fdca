/*
 * Takes a request from its raw body to its response: parse, identify the project by its keys, find
 * the handler, check sign-in and rate limits, then run the handler in a transaction. Without
 * reader threads all of this happens on the caller's thread. With them, Submit queues the call, a
 * reader parses it and either answers it from its own connection or passes it to the one writing
 * thread. That thread commits waiting writes together, and answers go out once the ledgers are
 * flushed. _queueLock guards the queues, _projectsLock the open stores and _limitsLock the rate
 * limiters.
 */
#include "server/Backend.h"

#include "base/BoundedLog.h"
#include "server/Handlers.h"
#include "server/Refusal.h"
#include "server/accounts/Secrets.h"

#include <set>

namespace Velk::Server {
namespace {

using Protocol::eAccess;
using Protocol::Envelope;
using Protocol::Response;
namespace Http = Protocol::Http;

Envelope ReadEnvelope(std::string_view body)
{
    // Measured before parsing, so that an oversized body never costs a parse.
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

// A thrown Refusal leaves the block before Commit and becomes an ordinary response. A handler that
// returns a failing response instead of throwing still commits, and a StoreError passes through to
// the caller, which has to fail more than this one request.
Response RunAtomically(const Handler& handler, CallContext context, const Json& arguments)
{
    try {
        Transaction transaction(context.Project.Store);
        context.Project.Rows.BeginRequest();
        const Response response = handler.Run(context, arguments);
        transaction.Commit();
        return response;
    } catch (const Refusal& refusal) {
        return Response::Failed(refusal.Status, refusal.Reason);
    }
}

std::string ReasonOf(const Response& response)
{
    // A body that does not parse is taken as an empty object, which gives an empty reason.
    return ParseJson(response.Body).value_or(Json::object()).value("reason", "");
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

// Belongs to one reading thread, so neither member needs a lock. The number beside each connection
// is the opening of the store it was made for, which AnswerRead compares with _openings.
struct Backend::Reader {
    Random Dice;
    std::map<eProject, std::pair<std::uint64_t, std::unique_ptr<Tables>>> Connections;
};

Backend::Backend(Setup setup)
    : _setup(std::move(setup)), _catalog(Catalog::Load(_setup.CatalogFolder)), _dice(_setup.Seed)
{
    if (_setup.Readers == 0)
        return;
    _threads.emplace_back([this](const std::stop_token& stop) { Write(stop); });
    _acknowledger = std::jthread([this](const std::stop_token& stop) { Acknowledge(stop); });
    // The seed is drawn here, on the constructing thread, so readers never touch _dice: each has a
    // generator of its own.
    for (int i = 0; i < _setup.Readers; ++i)
        _threads.emplace_back([this, seed = _dice.NextBits()](const std::stop_token& stop) { Read(stop, seed); });
}

Backend::~Backend()
{
    // All are asked to stop before the first is joined by clear(), so they wind down together
    // rather than one after another.
    for (std::jthread& thread : _threads)
        thread.request_stop();
    _threads.clear();
    // Last, so that it answers every write that was committed.
    _acknowledger = {};
}

std::vector<Response> Backend::Handle(std::span<const IncomingCall> calls)
{
    std::vector<Parsed> parsed;
    parsed.reserve(calls.size());
    for (const IncomingCall& call : calls)
        parsed.push_back(Parse(call));
    Ledgers ledgers;
    std::vector<Response> responses = HandleParsed(parsed, ledgers);
    // The commits left their ledgers unflushed, so this has to come before the answers are
    // returned to the caller.
    for (const std::shared_ptr<CommitLedger>& ledger : ledgers)
        ledger->Flush();
    return responses;
}

void Backend::Submit(IncomingCall call, Reply answer)
{
    if (_threads.empty())
        return answer(Handle(call));
    const std::lock_guard lock(_queueLock);
    _incoming.emplace_back(std::pair(std::move(call), std::move(answer)));
    _incomingCalls.notify_one();
}

Project& Backend::Open(eProject project)
{
    {
        // Every write asks, and readers hold the lock shared, so it is taken whole only to open a store.
        const std::shared_lock lock(_projectsLock);
        const auto found = _projects.find(project);
        if (found != _projects.end() && found->second)
            return *found->second;
    }
    const std::lock_guard lock(_projectsLock);
    // Looked up again, because another thread may have opened the store between the two locks. The
    // lookup itself adds an empty pointer for a new project, which stays if opening throws; that
    // is why other lookups test the pointer as well as the entry.
    std::unique_ptr<Project>& opened = _projects[project];
    if (!opened) {
        const Path file = _setup.DataFolder.empty() ? Path() : _setup.DataFolder / StoreName(project);
        opened = std::make_unique<Project>(file, _setup.Durability, _catalog);
        // The count runs across all projects and never repeats. If a store opened as 1 is closed
        // and reopened as 3, a reader still holding 1 sees the difference and reconnects.
        _openings[project] = ++_openingCount;
    }
    return *opened;
}

std::string Backend::StoreName(eProject project) { return fmt::format("{}.db", ProjectName(project)); }

Backend::Parsed Backend::Parse(const IncomingCall& call)
{
    Parsed parsed{.Peer = call.Peer};
    try {
        // Reading a request is most of what a malformed one costs, so an address that has spent its requests is
        // refused before that.
        if (IsSpent(call.Peer)) {
            _refusals.RateLimited.Warning("Refused a request from {}: too many requests", call.Peer);
            throw Refusal{Http::TooManyRequests, "too many requests"};
        }
        parsed.Envelope = ReadCounted(call);
        parsed.Project = Identify(parsed.Envelope, call.Peer);
    } catch (const Refusal& refusal) {
        // Kept rather than thrown, so that a refused call holds its place in a batch and the
        // others go on.
        parsed.Refused = Response::Failed(refusal.Status, refusal.Reason);
    }
    return parsed;
}

std::vector<Response> Backend::HandleParsed(std::span<const Parsed> calls, Ledgers& toFlush)
{
    std::vector<Response> responses;
    try {
        // Declared inside the try block, so the open transactions are gone before the catch below
        // destroys the projects they refer to.
        OpenTransactions transactions;
        for (const Parsed& call : calls)
            responses.push_back(Answer(call, transactions));
        for (auto& [project, transaction] : transactions) {
            // Leaves the ledger's flush to the caller, who gets it through toFlush and must flush
            // before answering. A store without a ledger adds nothing.
            transaction.Commit(eLedger::Later);
            if (const std::shared_ptr<CommitLedger>& ledger = project->Store.Ledger())
                toFlush.push_back(ledger);
        }
    } catch (const StoreError& error) {
        Log::Error("The store failed: {}", error.what());
        // Closed, so that the next request finds the damage again before it could write anything.
        if (error.Fault == eStoreFault::Damage) {
            // Held whole, since readers look stores up under the shared lock. All projects are
            // closed, not just the damaged one, and Open makes each again when next asked.
            const std::lock_guard lock(_projectsLock);
            _projects.clear();
        }
        // Replaces even the answers already gathered, as they may rest on a commit that never
        // happened. If the second of three calls fails, responses holds one entry and becomes
        // three, which keeps answers matched to calls by index.
        responses.assign(calls.size(), Response::Failed(Http::StoreFailed, ReasonFor(error.Fault)));
    }
    return responses;
}

Response Backend::Answer(const Parsed& call, OpenTransactions& transactions)
{
    if (call.Refused)
        return *call.Refused;
    try {
        Project& project = Open(call.Project);
        // The first call for a project in this run opens the transaction and catches the project
        // up inside it. Later calls find the entry and join that transaction, which is how a run
        // shares one commit.
        if (transactions.try_emplace(&project, project.Store).second)
            project.CatchUp(_setup.Clock.UtcNow());
        return Carry(call.Envelope, project, call.Peer, _dice);
    } catch (const Refusal& refusal) {
        return Response::Failed(refusal.Status, refusal.Reason);
    }
}

Response Backend::AnswerRead(const Parsed& call, Reader& reader)
{
    auto& [opening, tables] = reader.Connections[call.Project];
    try {
        {
            // The reader's connection is its own: the lock guards only the finding of the store.
            const std::shared_lock lock(_projectsLock);
            const auto found = _projects.find(call.Project);
            // IsForReaders saw the store open, but the writing thread may have closed it since.
            if (found == _projects.end() || !found->second)
                throw StoreError("the store is closed");
            // True on this thread's first read of the project, and when the store has been
            // reopened since the connection was made.
            if (!tables || opening != _openings.at(call.Project)) {
                tables.reset();
                tables =
                    std::make_unique<Tables>(found->second->File, _setup.Durability, _catalog, eConnection::Reader);
                opening = _openings.at(call.Project);
            }
        }
        return Carry(call.Envelope, *tables, call.Peer, reader.Dice);
    } catch (const Refusal& refusal) {
        return Response::Failed(refusal.Status, refusal.Reason);
    } catch (const StoreError& error) {
        Log::Error("The store failed: {}", error.what());
        // Dropped, so that the thread's next read of this project starts with a new connection.
        tables.reset();
        return Response::Failed(Http::StoreFailed, ReasonFor(error.Fault));
    }
}

Response Backend::Carry(const Envelope& envelope, Tables& tables, const std::string& peer, Random& dice)
{
    const Handler* handler = FindHandler(envelope.Call);
    if (!handler) {
        // Read whole before it was found to ask for nothing, so it costs as much as one that cannot be read.
        Count(_peerLimiter, peer);
        throw Refusal{Http::NotFound, "no such call"};
    }

    // The time is read once, so the sign-in check and the handler agree on it.
    CallContext context{.Project = tables, .Now = _setup.Clock.UtcNow(), .Dice = dice, .Tickets = _setup.Tickets};
    // Calls of this kind need no sign-in, so there is no player to count them against and the
    // address is used.
    if (handler->Call.Access == eAccess::App) {
        Count(_peerLimiter, peer);
        Response response = RunAtomically(*handler, context, envelope.Arguments);
        if (!Http::IsSuccess(response.Status) && handler->Call.Name.starts_with("account."))
            _refusals.SignIns.Warning("Refused {} from {}: {} {}", handler->Call.Name, peer, response.Status,
                                      ReasonOf(response));
        return response;
    }

    const bool isWrite = handler->Call.Access == eAccess::Write;
    const std::optional<SignIn> signIn = tables.SignIns.Find(envelope.Token, context.Now);
    // A repeated write gets its remembered answer without running again or being counted. With 7
    // as the last id, 7 is answered from memory, 6 is refused below as a conflict and 8 runs. This
    // comes before the account check, so a sign-in without an account can still collect its last
    // answer.
    if (signIn && isWrite && envelope.WriteId > 0 && envelope.WriteId == signIn->LastWriteId)
        return signIn->LastWriteAnswer;
    if (!signIn || !signIn->Account) {
        Count(_peerLimiter, peer);
        throw Refusal{Http::Unauthorized, "not signed in"};
    }
    context.Account = *signIn->Account;
    // Keyed by account rather than token, so a new token brings no new allowance.
    Count(_playerLimiter, fmt::format("{}/{}", envelope.AppId, context.Account));
    if (!isWrite)
        return RunAtomically(*handler, context, envelope.Arguments);

    if (envelope.WriteId <= signIn->LastWriteId)
        throw Refusal{Http::Conflict, "a later write has been made"};
    const Response response = RunAtomically(*handler, context, envelope.Arguments);
    // Refusals thrown by the handler are already responses here, so they are remembered too and a
    // retry gets the same refusal. A write refused earlier, by the rate limit for instance, never
    // reaches this line and may be sent again under the same id.
    tables.SignIns.RememberWrite(*signIn, envelope.WriteId, response);
    return response;
}

Envelope Backend::ReadCounted(const IncomingCall& call)
{
    try {
        return ReadEnvelope(call.Body);
    } catch (const Refusal& refusal) {
        _refusals.Malformed.Warning("Refused a request from {} that cannot be read: {} {}", call.Peer, refusal.Status,
                                    refusal.Reason);
        // May itself throw, in which case the sender is told of too many requests instead of what
        // was wrong with the body.
        Count(_peerLimiter, call.Peer);
        throw;
    }
}

eProject Backend::Identify(const Envelope& envelope, const std::string& peer)
{
    for (const eProject project : Protocol::AllProjects) {
        const auto keys = Protocol::AppKeys::From(_setup.Settings, project);
        // A project with no app id configured is skipped, so a request with an empty app id cannot
        // match it.
        if (!keys.AppId.empty() && keys.AppId == envelope.AppId &&
            Secrets::AreEqual(keys.SignatureKey, envelope.SignatureKey))
            return project;
    }
    _refusals.AppIds.Warning("Refused a request from {}: unknown app id or signature key", peer);
    Count(_peerLimiter, peer);
    throw Refusal{Http::Forbidden, "unknown app id or signature key"};
}

// Takes one request from the caller's allowance, or throws when none is left. Callers rely on the
// throw to stop the request, so this must run before the work it is meant to limit.
void Backend::Count(RateLimiter& limiter, const std::string& caller)
{
    if (!_setup.LimitsRates)
        return;
    const std::lock_guard lock(_limitsLock);
    if (!limiter.TryTake(caller, _setup.Clock.UtcNow())) {
        _refusals.RateLimited.Warning("Refused a request from {}: too many requests", caller);
        throw Refusal{Http::TooManyRequests, "too many requests"};
    }
}

bool Backend::IsSpent(const std::string& peer)
{
    const std::lock_guard lock(_limitsLock);
    return _setup.LimitsRates && _peerLimiter.IsSpent(peer, _setup.Clock.UtcNow());
}

void Backend::Read(const std::stop_token& stop, std::uint64_t seed)
{
    Reader reader{.Dice = Random(seed)};
    std::unique_lock lock(_queueLock);
    // Once a stop is requested the wait returns whether the queue holds anything, so the loop
    // works off what is there and ends when it finds the queue empty.
    while (_incomingCalls.wait(lock, stop, [this] { return !_incoming.empty(); })) {
        auto next = std::move(_incoming.front());
        _incoming.pop_front();
        // Released while the request is answered, so that other threads can take the next one.
        lock.unlock();
        if (auto* arrived = std::get_if<std::pair<IncomingCall, Reply>>(&next)) {
            Take({Parse(arrived->first), std::move(arrived->second)}, reader);
        } else {
            Job& turn = std::get<Job>(next);
            // Built before the job is moved, since the strings it is made from move along.
            const std::string player = fmt::format("{}/{}", turn.Call.Envelope.AppId, turn.Call.Envelope.Token);
            AnswerInTurn(std::move(turn), player, reader);
        }
        lock.lock();
    }
}

void Backend::Take(Job job, Reader& reader)
{
    if (job.Call.Refused)
        return job.Answer(*job.Call.Refused);
    // Readers hand over anything they cannot answer and go straight back to the queue.
    if (!IsForReaders(job.Call)) {
        const std::lock_guard lock(_queueLock);
        _writes.push_back(std::move(job));
        _incomingWrites.notify_one();
        return;
    }

    // A player who sends many reads at once has them answered one at a time, leaving the other threads to other
    // players.
    const Envelope& envelope = job.Call.Envelope;
    const std::string player = envelope.Token.empty() ? "" : fmt::format("{}/{}", envelope.AppId, envelope.Token);
    if (!player.empty()) {
        const std::lock_guard lock(_queueLock);
        // A key in _players means that a read of this player is in hand. Of three reads sent
        // together, the first adds the key with an empty queue and is answered; the other two join
        // that queue. Requests without a token skip this and are answered at once.
        const auto [waiting, isFirst] = _players.try_emplace(player);
        if (!isFirst) {
            waiting->second.push_back(std::move(job));
            return;
        }
    }
    AnswerInTurn(std::move(job), player, reader);
}

// The player's next read waits behind what others have asked meanwhile, so that players who keep every thread busy
// with reads of their own still leave each thread to others between two of theirs.
void Backend::AnswerInTurn(Job job, const std::string& player, Reader& reader)
{
    job.Answer(AnswerRead(job.Call, reader));
    if (player.empty())
        return;
    const std::lock_guard lock(_queueLock);
    // The key is sure to exist: Take added it, and it is erased just below, when no read of the
    // player is left waiting.
    std::deque<Job>& waiting = _players.at(player);
    if (waiting.empty()) {
        _players.erase(player);
        return;
    }
    // The key stays while this read sits in _incoming, so reads that arrive meanwhile still line
    // up behind it.
    _incoming.emplace_back(std::move(waiting.front()));
    waiting.pop_front();
    _incomingCalls.notify_one();
}

// A request that writes, or that finds the week turned over, goes to the writing thread.
bool Backend::IsForReaders(const Parsed& call)
{
    const Handler* handler = FindHandler(call.Envelope.Call);
    // Stores kept in memory have no file for a reader to connect to, so their calls go to the
    // writing thread. So does an unknown call, which Carry then refuses.
    if (_setup.DataFolder.empty() || !handler || !handler->ReadsOnly)
        return false;
    const std::shared_lock lock(_projectsLock);
    const auto found = _projects.find(call.Project);
    // A store not yet opened also goes to the writing thread, where Answer opens it.
    return found != _projects.end() && found->second && found->second->IsCaughtUp(_setup.Clock.UtcNow());
}

void Backend::Write(const std::stop_token& stop)
{
    std::unique_lock lock(_queueLock);
    while (_incomingWrites.wait(lock, stop, [this] { return !_writes.empty(); })) {
        // Takes all that is waiting, so the writes that piled up during the last commit share the
        // next one.
        std::deque<Job> jobs = std::exchange(_writes, {});
        lock.unlock();
        std::vector<Parsed> calls;
        calls.reserve(jobs.size());
        // Moves out just the parsed call; the job keeps its reply callback, at the same index as
        // its call.
        for (Job& job : jobs)
            calls.push_back(std::move(job.Call));
        Committed committed{.Jobs = std::move(jobs)};
        committed.Answers = HandleParsed(calls, committed.ToFlush);
        lock.lock();
        // With more writes waiting, their commit overlaps this one's flush; with none, handing over would only add a
        // thread's wake-up to the wait.
        if (!_writes.empty()) {
            _committed.push_back(std::move(committed));
            _committedWrites.notify_one();
            // Goes back to the wait with the lock still held, as the wait expects.
            continue;
        }
        lock.unlock();
        Answer(std::span(&committed, 1));
        lock.lock();
    }
}

void Backend::Acknowledge(const std::stop_token& stop)
{
    std::unique_lock lock(_queueLock);
    while (_committedWrites.wait(lock, stop, [this] { return !_committed.empty(); })) {
        // Takes every run waiting, so that runs committed to the same store can share a flush.
        std::vector<Committed> runs = std::exchange(_committed, {});
        lock.unlock();
        Answer(runs);
        lock.lock();
    }
}

void Backend::Answer(std::span<Committed> runs)
{
    // One flush of a ledger covers every commit noted in it before.
    std::set<CommitLedger*> flushed;
    for (const Committed& run : runs)
        for (const std::shared_ptr<CommitLedger>& ledger : run.ToFlush)
            if (flushed.insert(ledger.get()).second)
                ledger->Flush();
    // Starts after all the flushes, so no write is answered before its ledger is flushed. Answers
    // match jobs by index because HandleParsed returns one response for each call, in order.
    for (Committed& run : runs)
        for (std::size_t i = 0; i < run.Jobs.size(); ++i)
            run.Jobs[i].Answer(std::move(run.Answers[i]));
}

} // namespace Velk::Server
