#pragma once

#include "base/DateTime.h"
#include "base/Files.h"

#include <atomic>

namespace Velk::Online {

struct HttpRequest {
    enum class eMethod { Get, Head, Post };

    eMethod Method = eMethod::Get;
    std::string Address;
    std::string Body;
    TimeSpan Patience = std::chrono::seconds(5);
};

struct HttpResponse {
    // 0 when no whole answer came; the body then says why.
    int Status = 0;
    std::string Body;
    // False when no connection was made, so that the server cannot have acted.
    bool MayHaveArrived = true;
};

// Blocking HTTP and HTTPS over a connection that is kept open. Certificates are always verified.
class HttpClient {
public:
    // The file, when given, holds the certificate authorities to trust in place of the system's.
    explicit HttpClient(const Path& authorities = {});
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    HttpResponse Fetch(const HttpRequest& request);
    // Any thread may call this. The running fetch, and every later one, fails.
    void Abandon() { _isAbandoned = true; }

private:
    void* _handle;
    Path _authorities;
    std::atomic<bool> _isAbandoned = false;
};

// Empty unless the address is a well-formed http or https one.
std::string HostOf(const std::string& address);
// Percent-encodes everything but unreserved characters and slashes.
std::string EncodePath(std::string_view path);

} // namespace Velk::Online
