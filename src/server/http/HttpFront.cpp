/*
 * Takes HTTP requests with libmicrohttpd, sends files from its own network threads and leaves
 * calls to the backend. Advance collects a request and Route picks its answer; for a call the
 * connection is suspended, the backend's callback stores the answer and resumes it, and the
 * library comes back through Advance to Route, which now sends it. Finish then frees the exchange.
 * A table of connections with deadlines, guarded by one mutex, lets the watch thread and MakeRoom
 * cut off slow senders, and a count of calls under the same mutex lets the destructor wait for
 * answers under way.
 */
#include "server/http/HttpFront.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <microhttpd.h>
#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include "base/BoundedLog.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace Velk::Server {
namespace {

using Protocol::Response;
namespace Http = Protocol::Http;

constexpr auto WatchInterval = std::chrono::milliseconds(100);
// Threads that receive requests and send answers, each for its share of the connections.
constexpr unsigned NetworkThreads = 4;

// Takes the first IPv4 address found. PeerOf relies on this too: a socket bound to such an address
// has IPv4 peers only.
sockaddr_in Resolve(const Protocol::HostPort& address)
{
    const addrinfo hints{.ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(address.Host.c_str(), std::to_string(address.Port).c_str(), &hints, &found) != 0)
        Fatal("'{}' has no IPv4 address", address.Host);
    const sockaddr_in resolved = *reinterpret_cast<sockaddr_in*>(found->ai_addr);
    freeaddrinfo(found);
    return resolved;
}

std::string PeerOf(MHD_Connection* connection)
{
    const sockaddr* peer = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS)->client_addr;
    std::array<char, INET_ADDRSTRLEN> text{};
    inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(peer)->sin_addr, text.data(), text.size());
    return text.data();
}

// What the library has to say: failed TLS handshakes, connections it had to turn away. Outside traffic can cause any
// of it at will, so each of the two is bounded apart from the other.
void LogLibraryComplaint(void*, const char* format, va_list arguments)
{
    // Static, so that the bounds hold over all messages and not anew for each.
    static Log::Bounded handshakes;
    static Log::Bounded complaints;
    std::array<char, 512> text{};
    std::vsnprintf(text.data(), text.size(), format, arguments);
    const std::string_view complaint = Trim(text.data());
    if (complaint.find("handshake") != complaint.npos)
        handshakes.Warning("HTTP: a TLS handshake failed ({})", complaint);
    else
        complaints.Warning("HTTP: {}", complaint);
}

std::string_view HeaderOf(MHD_Connection* connection, const char* name)
{
    const char* value = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, name);
    return value ? value : "";
}

// Queueing takes a reference of its own, so the one from creation is dropped here either way;
// callers must not touch the response afterwards.
MHD_Result Send(MHD_Connection* connection, int status, const char* type, MHD_Response* response)
{
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, type);
    const MHD_Result result = MHD_queue_response(connection, status, response);
    MHD_destroy_response(response);
    return result;
}

MHD_Result Send(MHD_Connection* connection, Response answer)
{
    const std::size_t size = answer.Status == Http::NoContent ? 0 : answer.Body.size();
    // The body dies with this function's parameter, before the library has sent it, hence the
    // copy.
    return Send(connection, answer.Status, "application/json",
                MHD_create_response_from_buffer(size, answer.Body.data(), MHD_RESPMEM_MUST_COPY));
}

const char* ContentTypeOf(const Path& file)
{
    static const std::map<Path, const char*> types{{".csv", "text/csv"}, {".mp4", "video/mp4"}, {".png", "image/png"}};
    const auto found = types.find(file.extension());
    return found == types.end() ? "application/octet-stream" : found->second;
}

struct ByteRange {
    std::int64_t First;
    std::int64_t Last;
};

// "bytes=100-" and "bytes=100-199", with which video players seek. Any other form is answered with the whole file.
std::optional<ByteRange> ParseRange(std::string_view header, std::int64_t size)
{
    constexpr std::string_view Unit = "bytes=";
    if (!header.starts_with(Unit))
        return std::nullopt;
    const std::vector<std::string_view> ends = Split(header.substr(Unit.size()), '-');
    if (ends.size() != 2)
        return std::nullopt;
    const auto first = ParseInt64(ends[0]);
    const auto last = ends[1].empty() ? size - 1 : ParseInt64(ends[1]);
    // With a size of 1000, "100-" gives 100 to 999, "900-2000" is cut to 900 to 999, and "1000-"
    // starts past the end and is no range. An empty file has none.
    if (!first || !last || *first > *last || *first >= size)
        return std::nullopt;
    return ByteRange{*first, std::min(*last, size - 1)};
}

MHD_Result SendFile(MHD_Connection* connection, const std::optional<Path>& file)
{
    const int descriptor = file ? open(file->c_str(), O_RDONLY | O_CLOEXEC) : -1;
    if (descriptor < 0)
        return Send(connection, Response::Failed(Http::NotFound, "no such file"));

    const std::int64_t size = lseek(descriptor, 0, SEEK_END);
    const std::optional<ByteRange> range = ParseRange(HeaderOf(connection, MHD_HTTP_HEADER_RANGE), size);
    // Without a range, an empty file gives 0 and -1, hence a length of 0 below.
    const auto [first, last] = range.value_or(ByteRange{0, size - 1});
    // From here the response owns the descriptor and closes it when it is destroyed. For 100 to
    // 199 of 1000 bytes the length is 100 and the header below says "bytes 100-199/1000".
    MHD_Response* response = MHD_create_response_from_fd_at_offset64(last - first + 1, descriptor, first);
    MHD_add_response_header(response, MHD_HTTP_HEADER_ACCEPT_RANGES, "bytes");
    if (range) {
        const std::string part = fmt::format("bytes {}-{}/{}", first, last, size);
        MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_RANGE, part.c_str());
    }
    return Send(connection, range ? MHD_HTTP_PARTIAL_CONTENT : Http::Ok, ContentTypeOf(*file), response);
}

} // namespace

// One HTTP request, from its headers to its answer. The library calls Advance at each stage.
struct HttpFront::Exchange {
    MHD_Connection* Connection;
    IncomingCall Call;
    // Set by the backend's callback before the connection resumes; it tells Route's second pass
    // from its first.
    std::optional<Response> Answer;
    bool IsWithBackend = false;

    static MHD_Result Advance(void* front, MHD_Connection* connection, const char* path, const char* method,
                              const char*, const char* upload, std::size_t* uploadSize, void** state)
    {
        // The first call brings the headers alone. The exchange goes into the state before any
        // early answer, so that Finish can free it in each case.
        if (!*state) {
            auto* exchange = new Exchange{connection, {.Peer = PeerOf(connection)}};
            *state = exchange;
            const auto announced = ParseInt64(HeaderOf(connection, MHD_HTTP_HEADER_CONTENT_LENGTH));
            // A length that does not parse counts as 0 and passes; the limit on the kept body
            // still holds for it.
            if (std::cmp_greater(announced.value_or(0), Protocol::MaxRequestBytes))
                return Send(connection, Response::Failed(Http::TooLarge, "the request is too large"));
            // Spares receiving the body, which is most of what a flood costs.
            if (static_cast<HttpFront*>(front)->_backend.IsSpent(exchange->Call.Peer))
                return Send(connection, Response::Failed(Http::TooManyRequests, "too many requests"));
            return MHD_YES;
        }
        Exchange& exchange = *static_cast<Exchange*>(*state);
        if (*uploadSize == 0)
            return exchange.Route(*static_cast<HttpFront*>(front), method, path);

        // A body that gave no length beforehand is kept only far enough for the backend to refuse it.
        const std::string_view piece(upload, std::exchange(*uploadSize, 0));
        // The size set to 0 tells the library that the piece was used up. The kept body stops at
        // one byte over MaxRequestBytes; from then on the count here is 0 and the rest is dropped.
        exchange.Call.Body += piece.substr(0, Protocol::MaxRequestBytes + 1 - exchange.Call.Body.size());
        return MHD_YES;
    }

    static void Connected(void* front, MHD_Connection* connection, void**, MHD_ConnectionNotificationCode code)
    {
        auto& self = *static_cast<HttpFront*>(front);
        const std::lock_guard lock(self._sendersLock);
        if (code == MHD_CONNECTION_NOTIFY_STARTED) {
            const int socket = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD)->connect_fd;
            self._senders[connection] = {socket, Clock::now() + RequestTime};
            self.MakeRoom();
        } else {
            // The library closes the socket only after this, so a socket in the list is never another's.
            self._senders.erase(connection);
        }
    }

    static void Finish(void* front, MHD_Connection* connection, void** state, MHD_RequestTerminationCode)
    {
        auto& self = *static_cast<HttpFront*>(front);
        const auto* exchange = static_cast<Exchange*>(*state);
        if (exchange && exchange->IsWithBackend) {
            // Must be released before SetDeadline, which takes the same mutex and would otherwise
            // wait for itself.
            const std::lock_guard lock(self._sendersLock);
            --self._unanswered;
            self._answered.notify_all();
        }
        delete exchange;
        // A connection that is kept open has as long for its next request as it had for the first.
        self.SetDeadline(connection, Clock::now() + RequestTime);
    }

    // Runs twice for a call: the first pass hands it over and returns without an answer, the
    // second sends what the backend gave.
    MHD_Result Route(HttpFront& front, std::string_view method, std::string_view path)
    {
        if (Answer)
            return Send(Connection, std::move(*Answer));
        // The request is in, so the time its answer takes must not count against the sender.
        front.SetDeadline(Connection, std::nullopt);
        if (method == "POST" && path == Protocol::CallPath) {
            front.AnswerLater(*this);
            return MHD_YES;
        }
        if ((method == "GET" || method == "HEAD") && path.starts_with(Protocol::FilesPath))
            return SendFile(Connection, front._files.Find(path.substr(Protocol::FilesPath.size())));
        return Send(Connection, Response::Failed(Http::NotFound, "nothing is served here"));
    }
};

HttpFront::HttpFront(Setup setup, Backend& backend, FileStore files)
    : _setup(std::move(setup)), _backend(backend), _files(std::move(files))
{
    sockaddr_in address = Resolve(_setup.Listen);
    unsigned flags =
        MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_EPOLL | MHD_USE_ITC | MHD_ALLOW_SUSPEND_RESUME | MHD_USE_ERROR_LOG;
    std::vector<MHD_OptionItem> options{
        {MHD_OPTION_SOCK_ADDR, 0, &address},
        {MHD_OPTION_CONNECTION_LIMIT, MaxConnections, nullptr},
        {MHD_OPTION_PER_IP_CONNECTION_LIMIT, MaxConnectionsPerAddress, nullptr},
        {MHD_OPTION_CONNECTION_TIMEOUT, RequestTime.count(), nullptr},
        {MHD_OPTION_THREAD_POOL_SIZE, NetworkThreads, nullptr},
    };
    const bool isSecure = !_setup.Certificate.empty();
    if (isSecure) {
        flags |= MHD_USE_TLS;
        // The library gets pointers into _setup, which outlives the daemon.
        options.push_back({MHD_OPTION_HTTPS_MEM_CERT, 0, _setup.Certificate.data()});
        options.push_back({MHD_OPTION_HTTPS_MEM_KEY, 0, _setup.PrivateKey.data()});
    }
    options.push_back({MHD_OPTION_END, 0, nullptr});

    // An errno still at 0 after a failure with TLS is taken to mean that the certificate or key
    // was turned down.
    errno = 0;
    // The daemon may call back before this constructor ends, so the callbacks use only members
    // that are ready by now, not _daemon.
    _daemon = MHD_start_daemon(flags, _setup.Listen.Port, nullptr, nullptr, Exchange::Advance, this,
                               MHD_OPTION_EXTERNAL_LOGGER, &LogLibraryComplaint, nullptr, MHD_OPTION_NOTIFY_COMPLETED,
                               Exchange::Finish, this, MHD_OPTION_NOTIFY_CONNECTION, Exchange::Connected, this,
                               MHD_OPTION_ARRAY, options.data(), MHD_OPTION_END);
    if (!_daemon) {
        const char* reason = isSecure && errno == 0 ? "the certificate or its key is unusable" : std::strerror(errno);
        Fatal("Cannot listen on {}:{}: {}", _setup.Listen.Host, _setup.Listen.Port, reason);
    }
    _watch = std::jthread([this](const std::stop_token& stop) { CutOffLateSenders(stop); });
}

HttpFront::~HttpFront()
{
    // Takes no new connection, and lets the answers that are on their way out.
    const MHD_socket listener = MHD_quiesce_daemon(_daemon);
    {
        // No connection may be left suspended when the daemon stops, so this waits until Finish
        // has counted off each call.
        std::unique_lock lock(_sendersLock);
        _answered.wait(lock, [this] { return _unanswered == 0; });
    }
    // Assigning an empty thread asks the old one to stop and joins it.
    _watch = {};
    MHD_stop_daemon(_daemon);
    // Quiescing hands the listening socket to the caller, who has to close it once the daemon has
    // stopped.
    if (listener != MHD_INVALID_SOCKET)
        close(listener);
}

std::uint16_t HttpFront::Port() const { return MHD_get_daemon_info(_daemon, MHD_DAEMON_INFO_BIND_PORT)->port; }

// Does nothing for a connection that has left the table.
void HttpFront::SetDeadline(MHD_Connection* connection, std::optional<Clock::time_point> deadline)
{
    const std::lock_guard lock(_sendersLock);
    if (const auto found = _senders.find(connection); found != _senders.end())
        found->second.Deadline = deadline;
}

// The library's own time-out counts from the last byte, which a slow sender can keep sending.
void HttpFront::CutOffLateSenders(const std::stop_token& stop)
{
    std::unique_lock lock(_sendersLock);
    // The condition is never true, so this sleeps for one interval or until a stop request, which
    // also ends the wait with false and is therefore tested apart. The mutex is free meanwhile.
    while (!_answered.wait_for(lock, stop, WatchInterval, [] { return false; }) && !stop.stop_requested()) {
        const Clock::time_point now = Clock::now();
        for (auto& [connection, sender] : _senders) {
            if (sender.Deadline && *sender.Deadline < now) {
                // Shuts down without closing: the descriptor stays the library's, which ends the
                // connection and has Connected remove the entry.
                shutdown(sender.Socket, SHUT_RDWR);
                sender.Deadline.reset();
            }
        }
    }
}

// Senders from enough addresses could otherwise take every connection for as long as each may take; the one that has
// been sending longest is the likeliest to be slow, and gives way. Called with the senders' lock held.
void HttpFront::MakeRoom()
{
    if (_senders.size() <= MaxConnections - RoomKept)
        return;
    std::size_t sending = 0;
    Sender* longest = nullptr;
    for (auto& [connection, sender] : _senders) {
        if (!sender.Deadline)
            continue;
        ++sending;
        if (!longest || *sender.Deadline < *longest->Deadline)
            longest = &sender;
    }
    // The limit is 8192 - 512 = 7680, and connections being answered do not count: with 8000 open
    // and 7000 of them sending, none is cut. Above it, each new connection costs the sender with
    // the earliest deadline its own.
    if (sending > MaxConnections - RoomKept) {
        shutdown(longest->Socket, SHUT_RDWR);
        longest->Deadline.reset();
    }
}

void HttpFront::AnswerLater(Exchange& exchange)
{
    // Suspended before the call is submitted, since the answer may come from another thread at
    // once and resuming has to follow suspending. The flag and the count come first as well, for
    // Finish may run as soon as the connection resumes.
    MHD_suspend_connection(exchange.Connection);
    exchange.IsWithBackend = true;
    {
        const std::lock_guard lock(_sendersLock);
        ++_unanswered;
    }
    // The reference holds because a suspended connection is not completed, and Finish alone
    // deletes the exchange. After the resume it may be gone, so nothing here may touch it then.
    _backend.Submit(std::move(exchange.Call), [&exchange](Response answer) {
        exchange.Answer = std::move(answer);
        MHD_resume_connection(exchange.Connection);
    });
}

bool IsLoopback(const Protocol::HostPort& address)
{
    return ntohl(Resolve(address).sin_addr.s_addr) >> 24 == IN_LOOPBACKNET;
}

} // namespace Velk::Server
