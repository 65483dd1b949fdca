#pragma once

#include "engine/scene/Engine.h"
#include "online/SerialWorker.h"
#include "online/http/HttpClient.h"
#include "server/files/FileStore.h"

#include <set>

namespace Velk {
class Texture;
}

namespace Velk::Online {

// Stored files and plain downloads. It needs no sign-in, and answers on the main thread in a later frame.
class FileStorage {
public:
    using Completion = Callback<Result<std::string>>;

    // Without a bucket address the files are the ones delivered with the game, and their addresses begin "file://".
    FileStorage(std::string bucketAddress, const Path& authorities, std::shared_ptr<MainThreadQueue> mainThread);
    ~FileStorage();

    // The download address of a path such as "Guide/Video_Tip_Move.mp4". Fails when there is no such file.
    void Locate(std::string path, Completion completion);
    // The contents at an http or https address, or at one that Locate gave.
    void Download(std::string address, Completion completion);
    void DownloadImage(std::string address, Callback<Result<std::shared_ptr<Texture>>> completion);

private:
    Result<std::string> FindAddress(const std::string& path);
    Result<std::string> Fetch(const std::string& address);
    void RunLater(std::function<Result<std::string>()> job, Completion completion);

    std::string _bucketAddress;
    Server::FileStore _delivered = Server::FileStore::Delivered();
    std::set<std::string> _localAddresses;
    std::shared_ptr<MainThreadQueue> _mainThread;
    HttpClient _http;
    SerialWorker _worker;
};

} // namespace Velk::Online
