#include "support/ServerProcess.h"

#include "online/storage/FileStorage.h"
#include "support/SmallDisk.h"
#include "support/TestDevice.h"

#include <gmock/gmock.h>
#include <unistd.h>

namespace Velk::Server {
namespace {

using namespace Protocol;
using namespace std::chrono_literals;
using Online::HttpRequest;
using Online::MakeHttpTransport;

class ServerProcessTest : public testing::Test {
protected:
    void Serve(std::vector<std::string> options = {})
    {
        _server.emplace(ServerProcess::Serving(_data.Get(), std::move(options)));
        ASSERT_THAT(Address(), testing::HasSubstr("://127.0.0.1:"));
    }

    const std::string& Address() const { return _server->FirstLine(); }

    TestDevice& SignIn(std::string_view name, TimeSpan timeOut = 20s)
    {
        TestDevice& device = _devices.emplace_back(MakeHttpTransport(Address()), timeOut);
        EXPECT_EQ(device->SignIn(IdentityOf(name)).ErrorText(), "");
        return device;
    }

    int Operate(std::vector<std::string> words)
    {
        words.insert(words.begin() + 1,
                     {"--data-dir", _data.Get(), "--content", TestCatalog(), "--project", "development"});
        return ServerProcess(std::move(words)).Stop();
    }

    TemporaryFolder _data;
    std::optional<ServerProcess> _server;
    std::deque<TestDevice> _devices;
};

TEST_F(ServerProcessTest, PlayersCannotReachEachOthersRows)
{
    Serve();
    TestDevice &ann = SignIn("Ann"), &eve = SignIn("Eve");
    const std::string inDate = ann->Call(InsertRow{"RankingDB", {{"Kills", 7}}})->InDate;
    ASSERT_EQ(Operate({"mail", "--to", ann->Call(GetUserInfo{})->Row.GamerId, "--title", "For Ann"}), 0);
    const std::string mail = ann->Call(ListMail{})->PostList.at(0).InDate;

    const Columns hers{{"inDate", inDate}};
    EXPECT_EQ(eve.Column("RankingDB", "Kills"), Json::array());
    EXPECT_EQ(eve->Call(TransactionRead{{{"RankingDB", hers}}}).Status, 404);
    EXPECT_EQ(eve->Call(UpdateRows{"RankingDB", hers, {{"Kills", 0}}}).Status, 404);
    EXPECT_EQ(eve->Call(UpdateScore{"kills", "RankingDB", inDate, {{"Kills", 0}}}).Status, 404);
    EXPECT_EQ(eve->Call(DeleteRows{"RankingDB"}).Status, 404);
    EXPECT_EQ(eve->Call(ReceiveMail{eMailType::Admin, mail}).Status, 404);
    EXPECT_TRUE(eve->Call(Withdraw{}));
    EXPECT_EQ(ann.Column("RankingDB", "Kills"), Json::array({7}));
    EXPECT_EQ(_server->Stop(SIGTERM), 0);
}

TEST_F(ServerProcessTest, KillsLoseNoAcknowledgedTransactionAndTearNone)
{
    const auto countTo = [](int n) {
        TransactionWrite transaction;
        for (const char* table : {"A", "B", "C"})
            transaction.Entries.push_back(n == 0 ? WriteEntry::Insert(table, {{"N", 0}})
                                                 : WriteEntry::Update(table, {}, {{"N", n}}));
        return transaction;
    };
    // Reports every failure as final, which spares each round the wait for a server that is dead.
    struct Impatient final : Online::Transport {
        explicit Impatient(const std::string& address) : Inner(MakeHttpTransport(address)) {}
        Online::HttpResponse Exchange(const std::string& request, TimeSpan patience) override
        {
            Online::HttpResponse response = Inner->Exchange(request, patience);
            response.MayHaveArrived = false;
            return response;
        }
        std::string ServiceName() const override { return "impatient"; }
        bool IsRemote() const override { return false; }
        std::unique_ptr<Transport> Inner;
    };

    Random random(1);
    int acknowledged = 0;
    for (int kills = 0; kills <= 200; ++kills) {
        Serve();
        TestDevice device(std::make_unique<Impatient>(Address()), 60s);
        ASSERT_TRUE(device->SignIn(IdentityOf("Ann")));
        ASSERT_TRUE(kills > 0 || device->Call(countTo(0)));

        const Json stored = device.Column("A", "N");
        ASSERT_EQ(device.Column("B", "N"), stored);
        ASSERT_EQ(device.Column("C", "N"), stored);
        ASSERT_THAT(stored.at(0).get<int>(), testing::AnyOf(acknowledged, acknowledged + 1));

        acknowledged = stored[0];
        const std::jthread killer([&, delay = std::chrono::microseconds(random.Range(0, 5000))] {
            std::this_thread::sleep_for(delay);
            _server->Signal(SIGKILL);
        });
        while (device->Call(countTo(acknowledged + 1)))
            ++acknowledged;
    }
    EXPECT_GT(acknowledged, 0);
}

TEST_F(ServerProcessTest, RequestsApplyInOrderAndCompleteLaterWhateverTheirForm)
{
    Serve();
    TestDevice& ann = SignIn("Ann");
    std::vector<int> completed;
    for (int n = 1; n <= 6; ++n) {
        if (n % 3 == 0)
            ann->Call(InsertRow{"Log", {{"N", n}}});
        else
            ann->Enqueue(InsertRow{"Log", {{"N", n}}},
                         [&completed, n](const auto& answer) { completed.push_back(answer ? n : 0); });
    }
    EXPECT_EQ(ann.Column("Log", "N"), Json::array({1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(completed.empty());
    ann.MainThread->RunPosted();
    EXPECT_THAT(completed, testing::ElementsAre(1, 2, 4, 5));
}

TEST_F(ServerProcessTest, ASilentServerTimesOutAndAMissingOneFails)
{
    Serve();
    TestDevice impatient(MakeHttpTransport(Address()), 300ms);
    _server->Signal(SIGSTOP);
    std::vector<int> statuses;
    impatient->Enqueue(GetServerStatus{}, [&](const auto& answer) { statuses.push_back(answer.Status); });
    EXPECT_EQ(impatient->Call(GetServerStatus{}).Status, 408);
    impatient.MainThread->RunPosted();
    EXPECT_EQ(statuses.size(), 1u);

    _server->Stop(SIGKILL);
    EXPECT_EQ(TestDevice(MakeHttpTransport(Address()))->Call(GetServerStatus{}).Status, 503);
}

TEST_F(ServerProcessTest, AnOperatorWorksWhileItRuns)
{
    Serve();
    TestDevice& ann = SignIn("Ann");
    EXPECT_EQ(Operate({"version", "1.2.3"}), 0);
    EXPECT_NE(Operate({"version", "1.x"}), 0);
    EXPECT_EQ(ann->Call(GetLatestVersion{})->Version, "1.2.3");
    EXPECT_EQ(Operate({"mail", "--to", "all", "--title", "Gift", "--reward", "21000", "5", "--reward", "22000", "6"}),
              0);
    EXPECT_NE(Operate({"mail", "--to", "all", "--title", "Typo", "--reward", "21001", "5"}), 0);

    const TemporaryFolder copy;
    EXPECT_EQ(Operate({"backup", copy.Get()}), 0);
    EXPECT_NE(Operate({"backup", copy.Get()}), 0);
    EXPECT_EQ(ann->Call(GetServerStatus{})->ServerStatus, "0");
    EXPECT_EQ(Operate({"status", "closed"}), 0);
    EXPECT_EQ(ann->Call(GetServerStatus{})->ServerStatus, "1");

    _server.emplace(ServerProcess::Serving(copy.Get()));
    const auto mails = SignIn("Ann")->Call(ListMail{})->PostList;
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].Items.at(1).ItemCount, "6");
}

TEST_F(ServerProcessTest, OnAFullDiskAWriteFailsWholeAndSaysWhy)
{
    const SmallDisk disk;
    ASSERT_TRUE(disk.Refusal().empty()) << disk.Refusal();
    const auto serve = [&] {
        _server.emplace(ServerProcess::Serving(disk / "data"));
        return &SignIn("Ann");
    };
    ASSERT_TRUE((*serve())->Call(InsertRow{"Log", {{"N", 1}}}));
    ASSERT_TRUE(disk.Fill("filler"));
    // The journal may have room left for a small write, but not for one this large.
    const auto answer = _devices.back()->Call(InsertRow{"Log", {{"N", 2}, {"Text", std::string(30'000, 'y')}}});
    EXPECT_EQ(answer.Status, Http::StoreFailed);
    EXPECT_EQ(answer.Reason, "the disk is full");

    disk.Free("filler");
    ASSERT_TRUE(_devices.back()->Call(InsertRow{"Log", {{"N", 3}}}));
    EXPECT_EQ(_server->Stop(SIGTERM), 0);
    EXPECT_EQ(serve()->Column("Log", "N"), Json::array({1, 3}));
}

TEST_F(ServerProcessTest, CredentialsAreStoredOnlyAsHashesAndPrivately)
{
    Serve();
    TestDevice& device = SignIn("Ann");
    ASSERT_TRUE(device->SignInAsGuest());
    const Path keyFile = ListFiles(device.Folder.Get()).at(0);
    using std::filesystem::perms;
    EXPECT_EQ(status(keyFile).permissions(), perms::owner_read | perms::owner_write);
    for (const Path& file : ListFiles(_data.Get())) {
        EXPECT_FALSE(Contains(*ReadFile(file), *ReadFile(keyFile))) << file;
        EXPECT_FALSE(Contains(*ReadFile(file), IdentityOf("Ann").Token)) << file;
    }
}

TEST_F(ServerProcessTest, ServesItsStoredFilesAndNothingElse)
{
    Serve();
    const auto mainThread = std::make_shared<MainThreadQueue>();
    Online::FileStorage storage(Address() + "/files", {}, mainThread);
    std::vector<std::string> results;
    const auto note = [&](Result<std::string> result) { results.push_back(result ? *result : "failed"); };
    storage.Locate("Notes/missing.txt", note);
    storage.Download("file:///etc/passwd", note);
    storage.Locate("Notes/ten digits.txt", [&](Result<std::string> address) { storage.Download(*address, note); });
    for (; results.size() < 3; std::this_thread::sleep_for(1ms))
        mainThread->RunPosted();
    EXPECT_THAT(results, testing::ElementsAre("failed", "failed", "0123456789"));

    Online::HttpClient http;
    for (const char* path : {"/files/..%2FRankBands.csv", "/files/%2Fetc%2Fpasswd", "/files/Notes", "/"})
        EXPECT_EQ(http.Fetch({.Address = Address() + path}).Status, 404) << path;
    EXPECT_EQ(http.Fetch({HttpRequest::eMethod::Post, Address() + "/v1/call", "\xff"}).Status, 400);
    EXPECT_EQ(http.Fetch({HttpRequest::eMethod::Post, Address() + "/v1/call", std::string(2'000'000, ' ')}).Status,
              413);
}

TEST_F(ServerProcessTest, NeedsTlsBeyondLoopbackAndClientsVerifyIt)
{
    EXPECT_EQ(ServerProcess({"serve", "--data-dir", _data.Get(), "--listen", "192.0.2.1:0"}).Stop(), 1);
    EXPECT_TRUE(ListFiles(_data.Get()).empty());

    const std::string certificate = _data / "certificate.pem", key = _data / "key.pem";
    const std::string makeCertificate =
        fmt::format("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=velk "
                    "-addext subjectAltName=IP:127.0.0.1 -out '{}' -keyout '{}' 2>/dev/null",
                    certificate, key);
    ASSERT_EQ(std::system(makeCertificate.c_str()), 0);
    Serve({"--tls-cert", certificate, "--tls-key", key});
    ASSERT_THAT(Address(), testing::StartsWith("https://"));
    EXPECT_EQ(TestDevice(MakeHttpTransport(Address(), certificate))->SignInAsGuest().Status, 201);
    EXPECT_THAT(TestDevice(MakeHttpTransport(Address()))->SignInAsGuest().Reason, testing::HasSubstr("certificate"));
}

} // namespace
} // namespace Velk::Server
