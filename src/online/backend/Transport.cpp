/*
 * Offers two ways to the backend: a direct call into a server object in this process, and an HTTP
 * POST of the same text. Both answer with an HttpResponse, so Conversation treats them alike.
 */
#include "online/backend/Transport.h"

#include "server/Backend.h"

namespace Velk::Online {
namespace {

class MemoryTransport final : public Transport {
public:
    explicit MemoryTransport(Server::Backend& backend) : _backend(backend) {}

    // The time limit goes unused: the handler runs to its end on the calling thread.
    HttpResponse Exchange(const std::string& request, TimeSpan) override
    {
        Protocol::Response response = _backend.Handle({.Body = request});
        return {response.Status, std::move(response.Body)};
    }

    std::string ServiceName() const override { return "embedded"; }
    bool IsRemote() const override { return false; }

private:
    // Not owned, so the backend must outlive the transport.
    Server::Backend& _backend;
};

class HttpTransport final : public Transport {
public:
    // The call path is appended as it is, with no slash added between.
    HttpTransport(std::string serverAddress, const Path& authorities)
        : _callAddress(std::move(serverAddress).append(Protocol::CallPath)), _http(authorities)
    {}

    HttpResponse Exchange(const std::string& request, TimeSpan patience) override
    {
        return _http.Fetch({HttpRequest::eMethod::Post, _callAddress, request, patience});
    }

    // The whole address counts, so another scheme, host or port leads to another realm in
    // Conversation.
    std::string ServiceName() const override { return _callAddress; }
    bool IsRemote() const override { return true; }

private:
    std::string _callAddress;
    HttpClient _http;
};

} // namespace

std::unique_ptr<Transport> MakeMemoryTransport(Server::Backend& backend)
{
    return std::make_unique<MemoryTransport>(backend);
}

std::unique_ptr<Transport> MakeHttpTransport(std::string serverAddress, const Path& authorities)
{
    return std::make_unique<HttpTransport>(std::move(serverAddress), authorities);
}

} // namespace Velk::Online
