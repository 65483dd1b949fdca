/*
 * Runs one blocking request at a time on a single libcurl handle and reports the status, the body
 * and whether the server may have seen the request. Fetch must not run on two threads at once;
 * Abandon only sets an atomic flag, which curl's progress callback polls. The two functions at the
 * end work on addresses alone and need no client.
 */
#include "online/http/HttpClient.h"

#include <curl/curl.h>

#include <memory>

namespace Velk::Online {
namespace {

constexpr std::size_t MaxBodyBytes = 32 * 1024 * 1024;

// Curl passes 1 as the item size, so the count is in bytes. Taking fewer bytes than offered makes
// curl abort, so an oversized body fails the fetch instead of arriving cut short.
std::size_t Collect(char* bytes, std::size_t, std::size_t count, void* target)
{
    auto& body = *static_cast<std::string*>(target);
    if (body.size() + count > MaxBodyBytes)
        return 0;
    body.append(bytes, count);
    return count;
}

// A non-zero result aborts the transfer. Curl asks about once a second even when no data moves, so
// an abandoned fetch may take that long to end.
int StopIfAbandoned(void* flag, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<std::atomic<bool>*>(flag)->load();
}

std::string PartOf(CURLU* address, CURLUPart part)
{
    char* text = nullptr;
    if (curl_url_get(address, part, &text, 0) != CURLUE_OK)
        return "";
    // The temporary owner lives until the returned string has been copied, and then frees curl's
    // text.
    return std::unique_ptr<char, decltype(&curl_free)>(text, curl_free).get();
}

} // namespace

HttpClient::HttpClient(const Path& authorities) : _handle(curl_easy_init()), _authorities(authorities) {}

HttpClient::~HttpClient() { curl_easy_cleanup(_handle); }

HttpResponse HttpClient::Fetch(const HttpRequest& request)
{
    if (_isAbandoned)
        return {.Body = "abandoned", .MayHaveArrived = false};

    HttpResponse response;
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(
        curl_slist_append(nullptr, "Content-Type: application/json"), curl_slist_free_all);
    // Clears the options of the previous request, such as a HEAD's missing body, but keeps open
    // connections.
    curl_easy_reset(_handle);
    curl_easy_setopt(_handle, CURLOPT_URL, request.Address.c_str());
    curl_easy_setopt(_handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(_handle, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(_handle, CURLOPT_NOSIGNAL, 1L);
    // Curl takes 0 as no limit at all, hence at least 1 ms.
    curl_easy_setopt(_handle, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(request.Patience.count())));
    curl_easy_setopt(_handle, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(_handle, CURLOPT_WRITEDATA, &response.Body);
    curl_easy_setopt(_handle, CURLOPT_XFERINFOFUNCTION, StopIfAbandoned);
    curl_easy_setopt(_handle, CURLOPT_XFERINFODATA, &_isAbandoned);
    // Progress reports are off by default; without this line StopIfAbandoned would not be called.
    curl_easy_setopt(_handle, CURLOPT_NOPROGRESS, 0L);
    if (!_authorities.empty())
        curl_easy_setopt(_handle, CURLOPT_CAINFO, _authorities.c_str());
    if (request.Method == HttpRequest::eMethod::Head)
        curl_easy_setopt(_handle, CURLOPT_NOBODY, 1L);
    if (request.Method == HttpRequest::eMethod::Post) {
        curl_easy_setopt(_handle, CURLOPT_HTTPHEADER, headers.get());
        // Curl does not copy the body, so the request must stay alive until the transfer ends.
        curl_easy_setopt(_handle, CURLOPT_POSTFIELDS, request.Body.data());
        curl_easy_setopt(_handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.Body.size()));
    }

    if (const CURLcode outcome = curl_easy_perform(_handle); outcome != CURLE_OK) {
        long bytesSent = 0;
        curl_easy_getinfo(_handle, CURLINFO_REQUEST_SIZE, &bytesSent);
        // A fresh response, so a partly received body is dropped and the status stays 0.
        return {.Body = curl_easy_strerror(outcome), .MayHaveArrived = bytesSent > 0};
    }
    long status = 0;
    curl_easy_getinfo(_handle, CURLINFO_RESPONSE_CODE, &status);
    response.Status = static_cast<int>(status);
    return response;
}

std::string HostOf(const std::string& address)
{
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    if (curl_url_set(parsed.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK)
        return "";
    const std::string scheme = PartOf(parsed.get(), CURLUPART_SCHEME);
    return scheme == "http" || scheme == "https" ? PartOf(parsed.get(), CURLUPART_HOST) : "";
}

std::string EncodePath(std::string_view path)
{
    constexpr std::string_view Marks = "-._~/";
    std::string encoded;
    for (const unsigned char c : path) {
        const bool isPlain = (c < 128 && std::isalnum(c)) || Marks.find(static_cast<char>(c)) != Marks.npos;
        // A space becomes %20, and each byte of a UTF-8 character is encoded by itself, so é
        // becomes %C3%A9.
        encoded += isPlain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return encoded;
}

} // namespace Velk::Online
