#pragma once

#include "base/BoundedLog.h"
#include "base/Random.h"
#include "protocol/backend/AppKeys.h"
#include "server/Project.h"
#include "server/accounts/RateLimiter.h"
#include "server/accounts/Tickets.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <span>
#include <thread>
#include <unordered_map>
#include <variant>

namespace Velk::Server {

using Protocol::eProject;

struct IncomingCall {
    std::string Body;
    // The sender's network address, by which requests without a player are counted.
    std::string Peer;
};

// The backend service: requests in, answers out. It does not know how they travel.
class Backend {
public:
    struct Setup {
        // Empty keeps the stores in memory.
        Path DataFolder;
        Path CatalogFolder;
        Velk::Settings Settings;
        const WallClock& Clock;
        std::uint64_t Seed = 0;
        eDurability Durability = eDurability::Synced;
        bool LimitsRates = true;
        TicketOffice Tickets;
        // Threads that read requests and answer those that only read; with none, Submit answers on the caller's.
        int Readers = 0;
    };

    using Reply = std::function<void(Protocol::Response)>;

    explicit Backend(Setup setup);
    ~Backend();
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;

    // On the caller's thread. The requests share one commit, and so one wait for the disk, but each succeeds or fails
    // on its own.
    std::vector<Protocol::Response> Handle(std::span<const IncomingCall> calls);
    Protocol::Response Handle(const IncomingCall& call) { return Handle(std::span(&call, 1)).front(); }

    // On the backend's threads, where `answer` runs. Reads are answered on several at once, each from the last commit;
    // writes wait for the one that writes, and share its commits. One player's requests are taken one at a time.
    void Submit(IncomingCall call, Reply answer);

    // True while an address has no requests left, which are then refused before they are read; from any thread.
    bool IsSpent(const std::string& peer);

    // For operators. The project's store is opened on first use.
    Project& Open(eProject project);
    static std::string StoreName(eProject project);

private:
    using OpenTransactions = std::map<Project*, Transaction>;
    // Those of the stores that a run of requests committed to, to be flushed before the requests are answered.
    using Ledgers = std::vector<std::shared_ptr<CommitLedger>>;

    // A request as far as can be known before its project's store is asked.
    struct Parsed {
        Protocol::Envelope Envelope;
        eProject Project{};
        std::string Peer;
        std::optional<Protocol::Response> Refused;
    };

    struct Job {
        Parsed Call;
        Reply Answer;
    };

    // Writes that have reached the store, to be answered once their ledgers have too.
    struct Committed {
        std::deque<Job> Jobs;
        std::vector<Protocol::Response> Answers;
        Ledgers ToFlush;
    };

    // What a reading thread keeps: its dice, and a connection to each store.
    struct Reader;

    Parsed Parse(const IncomingCall& call);
    std::vector<Protocol::Response> HandleParsed(std::span<const Parsed> calls, Ledgers& toFlush);
    Protocol::Response Answer(const Parsed& call, OpenTransactions& transactions);
    Protocol::Response AnswerRead(const Parsed& call, Reader& reader);
    Protocol::Response Carry(const Protocol::Envelope& envelope, Tables& tables, const std::string& peer, Random& dice);
    // Requests that cannot be read, or name no project of ours, count against their address.
    Protocol::Envelope ReadCounted(const IncomingCall& call);
    eProject Identify(const Protocol::Envelope& envelope, const std::string& peer);
    void Count(RateLimiter& limiter, const std::string& caller);

    void Read(const std::stop_token& stop, std::uint64_t seed);
    void Take(Job job, Reader& reader);
    void AnswerInTurn(Job job, const std::string& player, Reader& reader);
    bool IsForReaders(const Parsed& call);
    void Write(const std::stop_token& stop);
    void Acknowledge(const std::stop_token& stop);
    // Flushes the runs' ledgers, then answers their requests.
    void Answer(std::span<Committed> runs);

    Setup _setup;
    Catalog _catalog;
    Random _dice;

    std::shared_mutex _projectsLock;
    std::map<eProject, std::unique_ptr<Project>> _projects;
    // Each opening of a store has a number of its own, by which readers know that theirs are out of date.
    std::uint64_t _openingCount = 0;
    std::map<eProject, std::uint64_t> _openings;

    // Outside traffic can make the server refuse as often as it likes, so these lines are bounded; each kind has its
    // own bound, so that a flood of one hides no other.
    struct RefusalLogs {
        Log::Bounded SignIns;
        Log::Bounded AppIds;
        Log::Bounded Malformed;
        Log::Bounded RateLimited;
    };
    RefusalLogs _refusals;

    std::mutex _limitsLock;
    // Opening a bagful of boxes takes a draw for each, hence the large burst.
    RateLimiter _playerLimiter{{.PerSecond = 100, .Burst = 2000}};
    RateLimiter _peerLimiter{{.PerSecond = 20, .Burst = 1000}};

    std::mutex _queueLock;
    std::condition_variable_any _incomingCalls;
    std::condition_variable_any _incomingWrites;
    // Requests as they arrived, and the next read of a player whose read before it has just been answered.
    std::deque<std::variant<std::pair<IncomingCall, Reply>, Job>> _incoming;
    std::deque<Job> _writes;
    std::condition_variable_any _committedWrites;
    std::vector<Committed> _committed;
    // The requests of a player that wait for the one being answered, by the player's token.
    std::unordered_map<std::string, std::deque<Job>> _players;
    std::vector<std::jthread> _threads;
    // Syncs the ledgers of one run of commits while the writing thread makes the next, so that the two syncs overlap.
    std::jthread _acknowledger;
};

} // namespace Velk::Server
