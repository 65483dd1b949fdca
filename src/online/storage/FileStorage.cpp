/*
 * Finds and downloads stored files without holding up the main thread. Each public call becomes a
 * job for the worker, which posts the result and the completion to the main thread's queue. With
 * no bucket address, files come from the delivered store and are read from disk; otherwise they go
 * through HTTP. The set of local addresses is touched by those jobs alone.
 */
#include "online/storage/FileStorage.h"

#include "engine/render/Texture.h"
#include "protocol/backend/Envelope.h"

namespace Velk::Online {
namespace {

constexpr std::string_view LocalScheme = "file://";
constexpr std::chrono::seconds DownloadPatience{15};

Failure Explain(const HttpResponse& response)
{
    // Status 0 stands for no answer at all, and the body then holds the reason.
    return response.Status == 0 ? Failure{response.Body} : Fail("The server answered {}", response.Status);
}

} // namespace

FileStorage::FileStorage(std::string bucketAddress, const Path& authorities,
                         std::shared_ptr<MainThreadQueue> mainThread)
    : _bucketAddress(std::move(bucketAddress)),
      _mainThread(std::move(mainThread)),
      _http(authorities),
      _worker(!_bucketAddress.empty())
{
    // Paths are appended directly, so "files" and "a.png" would otherwise join as "filesa.png". An
    // empty address stays empty, as that selects the delivered files.
    if (!_bucketAddress.empty() && !_bucketAddress.ends_with('/'))
        _bucketAddress += '/';
}

// Runs while all members still exist. _worker is declared last and so is destroyed first, before
// the client and the set that its jobs use.
FileStorage::~FileStorage() { _http.Abandon(); }

void FileStorage::Locate(std::string path, Completion completion)
{
    RunLater([this, path = std::move(path)] { return FindAddress(path); }, std::move(completion));
}

void FileStorage::Download(std::string address, Completion completion)
{
    RunLater([this, address = std::move(address)] { return Fetch(address); }, std::move(completion));
}

void FileStorage::DownloadImage(std::string address, Callback<Result<std::shared_ptr<Texture>>> completion)
{
    Download(std::move(address), [completion = std::move(completion)](Result<std::string> bytes) {
        // Decoding happens in the completion, on the main thread. A failed download and an
        // unreadable picture both reach the caller as an error.
        Result<Bitmap> picture = bytes ? Bitmap::Decode(*bytes) : bytes.Error();
        if (picture)
            completion(std::make_shared<Texture>(std::move(*picture)));
        else
            completion(picture.Error());
    });
}

Result<std::string> FileStorage::FindAddress(const std::string& path)
{
    if (!IsPlainRelativePath(path))
        return Fail("'{}' is not the path of a stored file", path);
    if (_bucketAddress.empty()) {
        const std::optional<Path> file = _delivered.Find(path);
        if (!file)
            return Fail("No file is stored as '{}'", path);
        // Remembered so that Fetch accepts this address later. Asking twice for one file returns
        // the same entry.
        return *_localAddresses.insert(std::string(LocalScheme) + file->string()).first;
    }
    std::string address = _bucketAddress + EncodePath(path);
    // Head asks whether the file exists without downloading its contents.
    const HttpResponse response = _http.Fetch({HttpRequest::eMethod::Head, address});
    if (!Protocol::Http::IsSuccess(response.Status))
        return Explain(response);
    return address;
}

Result<std::string> FileStorage::Fetch(const std::string& address)
{
    if (_localAddresses.contains(address))
        return ReadFile(address.substr(LocalScheme.size()));
    HttpResponse response = _http.Fetch({.Address = address, .Patience = DownloadPatience});
    if (!Protocol::Http::IsSuccess(response.Status))
        return Explain(response);
    return std::move(response.Body);
}

void FileStorage::RunLater(std::function<Result<std::string>()> job, Completion completion)
{
    _worker.Run([this, job = std::move(job), completion = std::move(completion)]() mutable {
        // The job runs here, on the worker, while the capture is built. The posted function holds
        // the result and the completion but not this object, so it does not depend on the storage
        // still existing.
        _mainThread->Post([result = job(), completion = std::move(completion)] { completion(result); });
    });
}

} // namespace Velk::Online
