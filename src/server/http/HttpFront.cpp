#include "server/http/HttpFront.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <microhttpd.h>
#include <netdb.h>
#include <unistd.h>

#include "base/BoundedLog.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace Velk::Server {
namespace {

using Protocol::Response;
namespace Http = Protocol::Http;

constexpr unsigned MaxConnections = 4096;
constexpr unsigned MaxConnectionsPerPeer = 512;
constexpr unsigned IdleSeconds = 60;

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
// of it at will.
void LogLibraryComplaint(void*, const char* format, va_list arguments)
{
    static Log::Bounded complaints;
    std::array<char, 512> text{};
    std::vsnprintf(text.data(), text.size(), format, arguments);
    const std::string_view complaint = Trim(text.data());
    if (complaint.find("handshake") != complaint.npos)
        complaints.Warning("HTTP: a TLS handshake failed ({})", complaint);
    else
        complaints.Warning("HTTP: {}", complaint);
}

std::string_view HeaderOf(MHD_Connection* connection, const char* name)
{
    const char* value = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, name);
    return value ? value : "";
}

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
    const auto [first, last] = range.value_or(ByteRange{0, size - 1});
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
    std::optional<Response> Answer;

    static MHD_Result Advance(void* front, MHD_Connection* connection, const char* path, const char* method,
                              const char*, const char* upload, std::size_t* uploadSize, void** state)
    {
        if (!*state) {
            *state = new Exchange{connection, {.Peer = PeerOf(connection)}};
            const auto announced = ParseInt64(HeaderOf(connection, MHD_HTTP_HEADER_CONTENT_LENGTH));
            if (std::cmp_greater(announced.value_or(0), Protocol::MaxRequestBytes))
                return Send(connection, Response::Failed(Http::TooLarge, "the request is too large"));
            return MHD_YES;
        }
        Exchange& exchange = *static_cast<Exchange*>(*state);
        if (*uploadSize == 0)
            return exchange.Route(*static_cast<HttpFront*>(front), method, path);

        // A body that gave no length beforehand is kept only far enough for the backend to refuse it.
        const std::string_view piece(upload, std::exchange(*uploadSize, 0));
        exchange.Call.Body += piece.substr(0, Protocol::MaxRequestBytes + 1 - exchange.Call.Body.size());
        return MHD_YES;
    }

    static void Finish(void*, MHD_Connection*, void** state, MHD_RequestTerminationCode)
    {
        delete static_cast<Exchange*>(*state);
    }

    MHD_Result Route(HttpFront& front, std::string_view method, std::string_view path)
    {
        if (Answer)
            return Send(Connection, std::move(*Answer));
        if (method == "POST" && path == Protocol::CallPath) {
            MHD_suspend_connection(Connection);
            front._waiting.push_back(this);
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
    unsigned flags = MHD_USE_EPOLL | MHD_ALLOW_SUSPEND_RESUME | MHD_USE_ERROR_LOG;
    std::vector<MHD_OptionItem> options{
        {MHD_OPTION_SOCK_ADDR, 0, &address},
        {MHD_OPTION_CONNECTION_LIMIT, MaxConnections, nullptr},
        {MHD_OPTION_PER_IP_CONNECTION_LIMIT, MaxConnectionsPerPeer, nullptr},
        {MHD_OPTION_CONNECTION_TIMEOUT, IdleSeconds, nullptr},
    };
    const bool isSecure = !_setup.Certificate.empty();
    if (isSecure) {
        flags |= MHD_USE_TLS;
        options.push_back({MHD_OPTION_HTTPS_MEM_CERT, 0, _setup.Certificate.data()});
        options.push_back({MHD_OPTION_HTTPS_MEM_KEY, 0, _setup.PrivateKey.data()});
    }
    options.push_back({MHD_OPTION_END, 0, nullptr});

    errno = 0;
    _daemon = MHD_start_daemon(flags, _setup.Listen.Port, nullptr, nullptr, Exchange::Advance, this,
                               MHD_OPTION_EXTERNAL_LOGGER, &LogLibraryComplaint, nullptr, MHD_OPTION_NOTIFY_COMPLETED,
                               Exchange::Finish, nullptr, MHD_OPTION_ARRAY, options.data(), MHD_OPTION_END);
    if (!_daemon) {
        const char* reason = isSecure && errno == 0 ? "the certificate or its key is unusable" : std::strerror(errno);
        Fatal("Cannot listen on {}:{}: {}", _setup.Listen.Host, _setup.Listen.Port, reason);
    }
}

HttpFront::~HttpFront()
{
    for (const Exchange* exchange : _waiting)
        MHD_resume_connection(exchange->Connection);
    MHD_stop_daemon(_daemon);
}

std::uint16_t HttpFront::Port() const { return MHD_get_daemon_info(_daemon, MHD_DAEMON_INFO_BIND_PORT)->port; }

void HttpFront::Poll(TimeSpan patience)
{
    MHD_run_wait(_daemon, static_cast<std::int32_t>(patience.count()));
    std::vector<IncomingCall> calls;
    calls.reserve(_waiting.size());
    for (Exchange* exchange : _waiting)
        calls.push_back(std::move(exchange->Call));
    std::vector<Response> answers = _backend.Handle(calls);
    for (std::size_t i = 0; i < answers.size(); ++i) {
        _waiting[i]->Answer = std::move(answers[i]);
        MHD_resume_connection(_waiting[i]->Connection);
    }
    _waiting.clear();
}

bool IsLoopback(const Protocol::HostPort& address)
{
    return ntohl(Resolve(address).sin_addr.s_addr) >> 24 == IN_LOOPBACKNET;
}

} // namespace Velk::Server
