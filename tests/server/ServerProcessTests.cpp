/*
 * Runs the server and the relay as real child processes on loopback ports and checks from outside
 * what players and operators see of them. A typical test starts a server on a temporary folder,
 * takes its address from the first line it prints, signs devices in at that address, and judges by
 * answers, exit codes, log text and files. Starting again on the same folder shows what outlived a
 * stop or a kill. A device keeps the address it was made with, so it is made after the server has
 * started and made anew once another has taken its place. The last two tests start no server and
 * call the host and certificate checks directly.
 */
#include "support/ServerProcess.h"

#include "engine/video/VideoDecoder.h"
#include "online/storage/FileStorage.h"
#include "server/http/Certificate.h"
#include "server/http/HttpFront.h"
#include "server/program/Serve.h"
#include "support/LoopbackPeers.h"
#include "support/RelayVisitors.h"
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
using testing::HasSubstr;
using testing::Not;

// A connection from another loopback address that has sent the start of a request.
int OpenSlowly(std::string_view from, std::uint16_t port)
{
    const int connection = ConnectFrom(from, port);
    EXPECT_GE(connection, 0) << from;
    // The server may already have closed the connection or stopped reading: MSG_NOSIGNAL keeps a
    // closed one from ending the test with SIGPIPE, and MSG_DONTWAIT keeps a full one from
    // blocking it. The result is ignored for the same reason.
    send(connection, RequestStart.data(), RequestStart.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    return connection;
}

// Holds one server at a time and the devices that talk to it. A test may put its own server into
// _server, and Address and SignIn then follow that one.
class ServerProcessTest : public testing::Test {
protected:
    // Starts a server on _data in place of the one before, if there was one. Calling it again
    // therefore restarts on the same store.
    void Serve(std::vector<std::string> options = {})
    {
        _server.emplace(ServerProcess::Serving(_data.Get(), std::move(options)));
        ASSERT_THAT(Address(), testing::HasSubstr("://127.0.0.1:"));
    }

    const std::string& Address() const { return _server->FirstLine(); }

    // Makes a new device at the current address and signs it in by name. The same name after a
    // restart reaches the same player, so a test can look again at what was stored.
    TestDevice& SignIn(std::string_view name, TimeSpan timeOut = 20s)
    {
        TestDevice& device = _devices.emplace_back(MakeHttpTransport(Address()), timeOut);
        EXPECT_EQ(device->SignIn(IdentityOf(name)).ErrorText(), "");
        return device;
    }

    // Runs one operator command as a process of its own, against the same data folder as the
    // server, and returns its exit code.
    int Operate(std::vector<std::string> words)
    {
        // The command has to stay the first word, so the common options go in right after it:
        // "version 1.2.3" becomes "version", the options, then "1.2.3". An empty list would have
        // no place to insert at.
        words.insert(words.begin() + 1,
                     {"--data-dir", _data.Get(), "--content", TestCatalog(), "--project", "development"});
        return ServerProcess(std::move(words)).Stop();
    }

    // Members are destroyed in reverse order: the devices go first, then the server, and the
    // folder last, when its server is gone.
    TemporaryFolder _data;
    std::optional<ServerProcess> _server;
    // A deque, since adding a device at its end leaves the earlier ones where they are. Tests hold
    // references from SignIn across further calls of it, which a vector could invalidate.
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
    // Eve names Ann's row by its exact inDate, so a match on the key alone would find it. The
    // answer has to be 404, which treats the row as not found.
    EXPECT_EQ(eve->Call(TransactionRead{{{"RankingDB", hers}}}).Status, 404);
    EXPECT_EQ(eve->Call(UpdateRows{"RankingDB", hers, {{"Kills", 0}}}).Status, 404);
    EXPECT_EQ(eve->Call(UpdateScore{"kills", "RankingDB", inDate, {{"Kills", 0}}}).Status, 404);
    // With no condition this asks for every row in the table, which for Eve is none. Ann's row
    // must not be counted among them.
    EXPECT_EQ(eve->Call(DeleteRows{"RankingDB"}).Status, 404);
    EXPECT_EQ(eve->Call(ReceiveMail{eMailType::Admin, mail}).Status, 404);
    // Eve's withdrawal succeeds and may take away what is hers. Ann's row is read once more after
    // it, so a deletion reaching too far would show.
    EXPECT_TRUE(eve->Call(Withdraw{}));
    EXPECT_EQ(ann.Column("RankingDB", "Kills"), Json::array({7}));
    EXPECT_EQ(_server->Stop(SIGTERM), 0);
}

// Eight other addresses take more connections than the server has, and keep each one alive with a byte a second.
TEST_F(ServerProcessTest, SlowSendersLeaveRoomForOthersAndAreCutOff)
{
    Serve();
    const std::uint16_t port = PortOf(Address());
    // More than each address may have, and from enough addresses to take more than all there are.
    std::vector<int> slow;
    // Eight hosts more than the quotient. Even when each is held to its own limit, together they
    // ask for over MaxConnections plus seven times that limit, whatever the division rounds off.
    constexpr unsigned Hosts = HttpFront::MaxConnections / HttpFront::MaxConnectionsPerAddress + 8;
    for (unsigned host = 2; host < 2 + Hosts; ++host) {
        for (unsigned i = 0; i < HttpFront::MaxConnectionsPerAddress + 16; ++i)
            slow.push_back(OpenSlowly(fmt::format("127.0.0.{}", host), port));
    }

    // The slow connections are all in place before Ann arrives. Her short time-out turns a wait
    // for a free connection into a failure.
    TestDevice& ann = SignIn("Ann", 3s);
    // Lasts two seconds longer than a request may take. The slow senders are never idle for long,
    // so a limit on idle time alone would leave them connected at the end.
    for (const auto end = std::chrono::steady_clock::now() + HttpFront::RequestTime + 2s;
         std::chrono::steady_clock::now() < end; std::this_thread::sleep_for(1s)) {
        for (const int connection : slow)
            send(connection, "X", 1, MSG_NOSIGNAL | MSG_DONTWAIT);
        ASSERT_TRUE(ann->Call(GetUserInfo{}));
    }
    int open = 0;
    for (const int connection : slow) {
        char byte = 0;
        // A connection counts as open when there is nothing to read yet, which is EAGAIN. An
        // orderly close gives 0, a reset gives another error, and a byte of an answer gives 1, and
        // none of these is counted.
        open += recv(connection, &byte, 1, MSG_DONTWAIT) < 0 && errno == EAGAIN;
        close(connection);
    }
    EXPECT_EQ(open, 0);
}

// Eve's reads each look through as much as a read may, a dozen at a time; Ann's meanwhile wait for none of them.
TEST_F(ServerProcessTest, AnotherPlayersCostlyReadsHoldNoOneUp)
{
    Serve();
    TestDevice& ann = SignIn("Ann");
    ASSERT_TRUE(ann->Call(InsertRow{"UserDB", {{"Gold", 1}}}));
    // The device below owns the transport. This plain pointer stays usable as long as that device
    // lives, and gives access to the last request sent.
    auto* eavesdropper = new Overheard(Address());
    TestDevice eve(std::unique_ptr<Online::Transport>(eavesdropper), 60s);
    ASSERT_TRUE(eve->SignIn(IdentityOf("Eve")));
    // Each row holds 31,000 characters but is reckoned as 32,000, which leaves room for its other
    // columns. A limit of 3,200,000 would give 100 rows with 3,100,000 characters of text: close
    // to the limit, yet still answered rather than refused.
    const std::size_t rowCount = PlayerRows::MaxBytesReadPerRequest / 32'000;
    for (std::size_t i = 0; i < rowCount; ++i)
        ASSERT_TRUE(eve->Call(InsertRow{"Bag", {{"Level", 2}, {"Text", std::string(31'000, 'x')}}}));
    // Level 2 fits each row and the text "y" fits none, so the read has to look through the whole
    // bag and returns nothing. The cost is in the search, not in sending an answer.
    ASSERT_TRUE(eve->Call(ReadRows{"Bag", {{"Level", 2}, {"Text", "y"}}}));
    const std::string costly = eavesdropper->Last;

    const auto milliseconds = [](const auto& work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    std::atomic<bool> isDone = false;
    std::mutex lock;
    std::vector<double> eves, anns;
    // Declared after the flag, the lock and the times that the threads use, so the threads are
    // joined before those are destroyed.
    std::vector<std::jthread> readers;
    readers.reserve(12);
    for (int i = 0; i < 12; ++i) {
        readers.emplace_back([&] {
            // Each thread has a transport of its own, so that twelve requests can be under way at
            // once. They all repeat the recorded request word for word.
            const auto line = MakeHttpTransport(Address());
            while (!isDone) {
                const double delay = milliseconds([&] { EXPECT_EQ(line->Exchange(costly, 60s).Status, 200); });
                const std::lock_guard guard(lock);
                eves.push_back(delay);
            }
        });
    }
    // Gives the readers time to get going, so that Ann is measured under load.
    std::this_thread::sleep_for(500ms);
    for (int i = 0; i < 20; ++i)
        anns.push_back(milliseconds([&] { EXPECT_TRUE(ann->Call(ReadRows{"UserDB"})); }));
    isDone = true;
    // Destroying the threads joins them, which ends once each has seen isDone after its current
    // read. From here on the times can be sorted without the lock.
    readers.clear();

    std::ranges::sort(eves);
    std::ranges::sort(anns);
    // Medians keep one slow or quick read from deciding the result. With Eve's at 400 ms, Ann's
    // has to be below 100 ms.
    EXPECT_LT(anns[anns.size() / 2], eves[eves.size() / 2] / 4) << "Ann's median, in ms, beside Eve's";
}

TEST_F(ServerProcessTest, KillsLoseNoAcknowledgedTransactionAndTearNone)
{
    // Writes the same number to three tables in one transaction, so a torn one shows as tables
    // that differ. Zero inserts the rows, and later numbers update them with an empty condition,
    // as each table has just one.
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

    // A fixed seed gives the same sequence of delays in each run.
    Random random(1);
    int acknowledged = 0;
    // Each round starts a server on the folder the last one was killed on, checks what is there,
    // and writes until the next kill. Only round 0 inserts the rows.
    for (int kills = 0; kills <= 200; ++kills) {
        Serve();
        TestDevice device(std::make_unique<Impatient>(Address()), 60s);
        ASSERT_TRUE(device->SignIn(IdentityOf("Ann")));
        ASSERT_TRUE(kills > 0 || device->Call(countTo(0)));

        const Json stored = device.Column("A", "N");
        ASSERT_EQ(device.Column("B", "N"), stored);
        ASSERT_EQ(device.Column("C", "N"), stored);
        // The kill may fall between the commit and its answer, so one write more than was
        // acknowledged is allowed. After 7 acknowledged writes the store may hold 7 or 8; 6 would
        // be a lost write, and 9 was never sent.
        ASSERT_THAT(stored.at(0).get<int>(), testing::AnyOf(acknowledged, acknowledged + 1));

        // Goes on from what the store holds, since an unanswered write may have been kept.
        acknowledged = stored[0];
        // The delay is drawn here, before the thread starts, so the generator stays with one
        // thread. The jthread is joined at the end of the round, before Serve replaces the server
        // it signals.
        const std::jthread killer([&, delay = std::chrono::microseconds(random.Range(0, 5000))] {
            std::this_thread::sleep_for(delay);
            _server->Signal(SIGKILL);
        });
        // Ends at the first call that fails, which the kill brings about. That call is not
        // counted.
        while (device->Call(countTo(acknowledged + 1)))
            ++acknowledged;
    }
    // Had each kill come before the first answered write, the checks above would have shown
    // nothing.
    EXPECT_GT(acknowledged, 0);
}

TEST_F(ServerProcessTest, RequestsApplyInOrderAndCompleteLaterWhateverTheirForm)
{
    Serve();
    TestDevice& ann = SignIn("Ann");
    std::vector<int> completed;
    for (int n = 1; n <= 6; ++n) {
        // Numbers 3 and 6 are called and waited for, the others are queued with a callback. A
        // waiting call must not overtake the queued ones before it, or the rows would be out of
        // order.
        if (n % 3 == 0)
            ann->Call(InsertRow{"Log", {{"N", n}}});
        else
            ann->Enqueue(InsertRow{"Log", {{"N", n}}},
                         [&completed, n](const auto& answer) { completed.push_back(answer ? n : 0); });
    }
    EXPECT_EQ(ann.Column("Log", "N"), Json::array({1, 2, 3, 4, 5, 6}));
    // The requests are done by now, but their callbacks wait for the main thread's queue to be
    // run. Then 1, 2, 4 and 5 report in order; 3 and 6 had no callback, and a failed request would
    // have reported 0.
    EXPECT_TRUE(completed.empty());
    ann.MainThread->RunPosted();
    EXPECT_THAT(completed, testing::ElementsAre(1, 2, 4, 5));
}

TEST_F(ServerProcessTest, ASilentServerTimesOutAndAMissingOneFails)
{
    Serve();
    TestDevice impatient(MakeHttpTransport(Address()), 300ms);
    // The paused process still exists, so this is silence rather than a refused connection. The
    // client itself has to give up after 300 ms and supply the 408.
    _server->Pause();
    std::vector<int> statuses;
    impatient->Enqueue(GetServerStatus{}, [&](const auto& answer) { statuses.push_back(answer.Status); });
    EXPECT_EQ(impatient->Call(GetServerStatus{}).Status, 408);
    impatient.MainThread->RunPosted();
    // The queued request must complete too, and exactly once, even though no answer came.
    EXPECT_EQ(statuses.size(), 1u);

    _server->Stop(SIGKILL);
    // Nothing listens at the old address any more, so the client reports 503 for a server it
    // cannot reach.
    EXPECT_EQ(TestDevice(MakeHttpTransport(Address()))->Call(GetServerStatus{}).Status, 503);
}

TEST_F(ServerProcessTest, AnOperatorWorksWhileItRuns)
{
    Serve();
    TestDevice& ann = SignIn("Ann");
    EXPECT_EQ(Operate({"version", "1.2.3"}), 0);
    // The refused version must leave the earlier one in force, which the next line reads through
    // the running server.
    EXPECT_NE(Operate({"version", "1.x"}), 0);
    EXPECT_EQ(ann->Call(GetLatestVersion{})->Version, "1.2.3");
    EXPECT_EQ(Operate({"mail", "--to", "all", "--title", "Gift", "--reward", "21000", "5", "--reward", "22000", "6"}),
              0);
    // Item 21001 is refused. That no mail went out shows further down, where the copy holds
    // exactly one.
    EXPECT_NE(Operate({"mail", "--to", "all", "--title", "Typo", "--reward", "21001", "5"}), 0);

    const TemporaryFolder copy;
    EXPECT_EQ(Operate({"backup", copy.Get()}), 0);
    // The same folder now holds a backup, and a second one must not go over it.
    EXPECT_NE(Operate({"backup", copy.Get()}), 0);
    EXPECT_EQ(ann->Call(GetServerStatus{})->ServerStatus, "0");
    EXPECT_EQ(Operate({"status", "closed"}), 0);
    EXPECT_EQ(ann->Call(GetServerStatus{})->ServerStatus, "1");

    // Serves the backup instead of the original, which proves it complete enough to run. The copy
    // has its own address, so Ann needs a new device.
    _server.emplace(ServerProcess::Serving(copy.Get()));
    const auto mails = SignIn("Ann")->Call(ListMail{})->PostList;
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].Items.at(1).ItemCount, "6");
}

TEST_F(ServerProcessTest, OnAFullDiskAWriteFailsWholeAndSaysWhy)
{
    const SmallDisk disk;
    ASSERT_TRUE(disk.Refusal().empty()) << disk.Refusal();
    // Starts or restarts the server on the small disk and returns the device just signed in, which
    // is also the last in _devices.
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
    // The same server has to accept writes again once there is room, without a restart.
    ASSERT_TRUE(_devices.back()->Call(InsertRow{"Log", {{"N", 3}}}));
    EXPECT_EQ(_server->Stop(SIGTERM), 0);
    // Row 2 must be wholly absent after a restart, while the rows before and after it are kept.
    EXPECT_EQ(serve()->Column("Log", "N"), Json::array({1, 3}));
}

TEST_F(ServerProcessTest, CredentialsAreStoredOnlyAsHashesAndPrivately)
{
    Serve();
    TestDevice& device = SignIn("Ann");
    ASSERT_TRUE(device->SignInAsGuest());
    // Signing in as a guest leaves a key file in the device's folder. Its exact permissions are
    // compared, so any right for group or others fails the test.
    const Path keyFile = ListFiles(device.Folder.Get()).at(0);
    using std::filesystem::perms;
    EXPECT_EQ(status(keyFile).permissions(), perms::owner_read | perms::owner_write);
    // Looks for the guest key and Ann's token as plain bytes in each file of the data folder,
    // whatever the file is for.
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
    // Turns each outcome into one string, so that failures and contents can be compared in a
    // single list.
    const auto note = [&](Result<std::string> result) { results.push_back(result ? *result : "failed"); };
    storage.Locate("Notes/missing.txt", note);
    storage.Download("file:///etc/passwd", note);
    // Takes two steps: the first callback gets the address and starts the download, whose callback
    // then notes the text. Both are delivered by running the main thread's queue below.
    storage.Locate("Notes/ten digits.txt", [&](Result<std::string> address) { storage.Download(*address, note); });
    for (; results.size() < 3; std::this_thread::sleep_for(1ms))
        mainThread->RunPosted();
    EXPECT_THAT(results, testing::ElementsAre("failed", "failed", "0123456789"));

    Online::HttpClient http;
    // %2F is an encoded slash, so the first path means ../RankBands.csv, above the served folder,
    // and the second an absolute path. The third is a folder and the last lies outside /files. All
    // have to look like files that are not there.
    for (const char* path : {"/files/..%2FRankBands.csv", "/files/%2Fetc%2Fpasswd", "/files/Notes", "/"})
        EXPECT_EQ(http.Fetch({.Address = Address() + path}).Status, 404) << path;
    // A body that is no valid request gets 400, and one of two million bytes gets 413 for its
    // size.
    EXPECT_EQ(http.Fetch({HttpRequest::eMethod::Post, Address() + "/v1/call", "\xff"}).Status, 400);
    EXPECT_EQ(http.Fetch({HttpRequest::eMethod::Post, Address() + "/v1/call", std::string(2'000'000, ' ')}).Status,
              413);
}

TEST_F(ServerProcessTest, NeedsTlsBeyondLoopbackAndClientsVerifyIt)
{
    EXPECT_EQ(ServerProcess({"serve", "--data-dir", _data.Get(), "--listen", "192.0.2.1:0"}).Stop(), 1);
    // The refusal has to come before a store is created, so the folder is still empty.
    EXPECT_TRUE(ListFiles(_data.Get()).empty());

    const std::string certificate = _data / "certificate.pem", key = _data / "key.pem";
    const std::string makeCertificate =
        fmt::format("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=velk "
                    "-addext subjectAltName=IP:127.0.0.1 -out '{}' -keyout '{}' 2>/dev/null",
                    certificate, key);
    ASSERT_EQ(std::system(makeCertificate.c_str()), 0);
    // A copy of the catalog, so the video can be added without changing the shared one.
    const Path content = _data / "content";
    std::filesystem::copy(TestCatalog(), content, std::filesystem::copy_options::recursive);
    std::filesystem::create_directories(content / "Files/Guide");
    std::filesystem::copy_file(Install::SourceFolder() / "tests/assets/Samples/RedThenBlue.mp4",
                               content / "Files/Guide/Video_Tip_Move.mp4");
    _server.emplace(std::vector<std::string>{"serve", "--data-dir", _data / "store", "--content", content, "--listen",
                                             "127.0.0.1:0", "--tls-cert", certificate, "--tls-key", key});
    ASSERT_THAT(Address(), testing::StartsWith("https://"));
    // The certificate vouches for itself, so a client accepts it when given it as an authority and
    // refuses it otherwise, as the next line checks.
    EXPECT_EQ(TestDevice(MakeHttpTransport(Address(), certificate))->SignInAsGuest().Status, 201);
    EXPECT_THAT(TestDevice(MakeHttpTransport(Address()))->SignInAsGuest().Reason, testing::HasSubstr("certificate"));

    // The video player trusts what the other clients trust.
    const std::string video = Address() + "/files/Guide/Video_Tip_Move.mp4";
    const auto decoder = VideoDecoder::Open(VideoAddress{video, certificate});
    ASSERT_TRUE(decoder) << decoder.Reason();
    const auto frame = (*decoder)->NextFrame();
    // Two things are checked: that decoding did not fail, and that it gave a picture rather than
    // none.
    EXPECT_TRUE(frame && frame->has_value());
    EXPECT_FALSE(VideoDecoder::Open(VideoAddress{video}));
}

TEST_F(ServerProcessTest, StartsOnlyWithRegionsItKnowsEachGivenOnce)
{
    const Path secret = _data / "relay.key";
    SaveFile(secret, std::string(40, 's')).Require();
    // The first four are refused for upper case, an unknown name, an empty name and a region given
    // twice. The last has two different regions and starts.
    const std::pair<std::vector<std::string>, int> cases[]{
        {{"--region", "EU=127.0.0.1:7351"}, 1},
        {{"--region", "europe=127.0.0.1:7351"}, 1},
        {{"--region", "=127.0.0.1:7351"}, 1},
        {{"--region", "eu=127.0.0.1:7351", "--region", "eu=127.0.0.1:7352"}, 1},
        {{"--region", "eu=127.0.0.1:7351", "--region", "us=127.0.0.1:7352"}, 0},
    };
    for (const auto& [regions, exitCode] : cases) {
        SCOPED_TRACE(fmt::format("{}", fmt::join(regions, " ")));
        std::vector<std::string> options{"--relay-secret", secret};
        options.insert(options.end(), regions.begin(), regions.end());
        ServerProcess server(ServerProcess::Serving(_data / "store", options));
        EXPECT_EQ(server.FirstLine().empty(), exitCode == 1);
        // A refused start ends by itself with 1 and needs no signal. A server that did start has
        // to be told to stop.
        EXPECT_EQ(server.Stop(exitCode == 0 ? SIGTERM : 0), exitCode);
    }
    for (const char* region : {"europe", "eu"}) {
        ServerProcess relay({"relay", "--listen", "127.0.0.1:0", "--relay-secret", secret, "--region", region});
        EXPECT_EQ(relay.FirstLine().empty(), region == std::string_view("europe")) << region;
        relay.Stop(SIGTERM);
    }
}

// What goes wrong is logged, without a secret, and no faster than the log can bear.
TEST_F(ServerProcessTest, TellsTheOperatorWhatGoesWrong)
{
    const Path log = _data / "server.log";
    const auto logged = [&] {
        const Result<std::string> text = ReadFile(log);
        return text ? *text : std::string();
    };
    // With --insecure the lack of TLS is merely warned of. The start still ends with 1, since the
    // address, reserved for documentation, is not one this machine can listen on.
    EXPECT_EQ(ServerProcess({"serve", "--data-dir", _data / "a", "--listen", "192.0.2.1:0", "--insecure"}, log).Stop(),
              1);
    EXPECT_THAT(logged(), HasSubstr("in the clear"));

    // Port 0 lets the system pick a free port, and getsockname tells which. A UDP socket is enough
    // to stop the server, so it needs that port for UDP as well.
    const int taken = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(taken, reinterpret_cast<sockaddr*>(&address), size), 0);
    getsockname(taken, reinterpret_cast<sockaddr*>(&address), &size);
    const std::string port = std::to_string(ntohs(address.sin_port));
    EXPECT_EQ(ServerProcess({"serve", "--data-dir", _data / "b", "--listen", "127.0.0.1:" + port}, log).Stop(), 1);
    close(taken);
    EXPECT_THAT(logged(), HasSubstr("UDP 127.0.0.1:" + port + ": the port is taken"));

    const std::string certificate = _data / "certificate.pem", key = _data / "key.pem";
    const std::string makeCertificate =
        fmt::format("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=elsewhere "
                    "-addext subjectAltName=DNS:elsewhere.example -out '{}' -keyout '{}' 2>/dev/null",
                    certificate, key);
    ASSERT_EQ(std::system(makeCertificate.c_str()), 0);
    ServerProcess server(ServerProcess::Serving(_data / "c", {"--tls-cert", certificate, "--tls-key", key}), log);
    ASSERT_THAT(server.FirstLine(), testing::StartsWith("https://127.0.0.1:"));
    // A certificate for another host is a warning, not a refusal: the server has already announced
    // its address.
    EXPECT_THAT(logged(), HasSubstr("does not name 127.0.0.1"));

    const int plain = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in served{.sin_family = AF_INET,
                       .sin_port = htons(static_cast<std::uint16_t>(
                           std::stoi(server.FirstLine().substr(server.FirstLine().rfind(':') + 1)))),
                       .sin_addr = {htonl(INADDR_LOOPBACK)}};
    ASSERT_EQ(connect(plain, reinterpret_cast<sockaddr*>(&served), sizeof served), 0);
    constexpr std::string_view request = "GET /files/x HTTP/1.1\r\nHost: velk\r\n\r\n";
    EXPECT_GT(write(plain, request.data(), request.size()), 0);
    char answer = 0;
    // Waits until the server has answered or closed the connection, so the failed handshake has
    // been dealt with before the server is stopped. Either outcome will do.
    EXPECT_LE(read(plain, &answer, 1), 1);
    close(plain);

    EXPECT_EQ(server.Stop(SIGTERM), 0);

    ServerProcess plainServer(ServerProcess::Serving(_data / "d"), log);
    const std::string unknown(64, 'a');
    TestDevice device(MakeHttpTransport(plainServer.FirstLine()));
    for (int n = 0; n < 100; ++n)
        EXPECT_EQ(device->Call(GuestSignIn{unknown}).Status, 401);
    // By default a hang-up ends a process. The pause gives a server that does not handle it time
    // to end before the check.
    plainServer.Signal(SIGHUP);
    std::this_thread::sleep_for(100ms);
    EXPECT_FALSE(plainServer.HasEnded()) << "a hang-up must not end the server";
    EXPECT_EQ(plainServer.Stop(SIGTERM), 0);

    // Holds lines from several of the servers above, so the checks rely on each start adding to
    // the log instead of emptying it.
    const std::string text = logged();
    EXPECT_THAT(text, HasSubstr("TLS handshake failed"));
    EXPECT_THAT(text, HasSubstr("Refused account.guest from 127.0.0.1: 401 unknown guest credential"));
    EXPECT_THAT(text, Not(HasSubstr(unknown)));
    std::size_t refusals = 0;
    for (std::size_t at = text.find("Refused"); at != text.npos; at = text.find("Refused", at + 1))
        ++refusals;
    // One hundred sign-ins were refused, yet at most 12 lines may say so.
    EXPECT_LE(refusals, 12u) << "a flood must not fill the log";
}

// A region relay's port is its own: whether a plain socket or another relay holds it, the start ends with the reason.
// A hang-up ends no relay.
TEST_F(ServerProcessTest, ARelayNeedsAPortOfItsOwnAndOutlivesAHangUp)
{
    const Path secret = _data / "relay.key", log = _data / "relay.log";
    SaveFile(secret, std::string(40, 's')).Require();
    const auto startRelay = [&](const std::string& port, const Path& errors) {
        return std::make_unique<ServerProcess>(std::vector<std::string>{"relay", "--listen", "127.0.0.1:" + port,
                                                                        "--relay-secret", secret, "--region", "eu"},
                                               errors);
    };
    const auto relay = startRelay("0", log);
    ASSERT_THAT(relay->FirstLine(), testing::StartsWith("udp://127.0.0.1:"));
    const std::string port = relay->FirstLine().substr(relay->FirstLine().rfind(':') + 1);

    const int plain = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(plain, reinterpret_cast<sockaddr*>(&address), size), 0);
    getsockname(plain, reinterpret_cast<sockaddr*>(&address), &size);
    // Tries the running relay's port first and then the plain socket's. Each attempt writes to a
    // log of its own, so one reason cannot stand in for the other.
    for (const std::string& taken : {port, std::to_string(ntohs(address.sin_port))}) {
        const Path refusal = _data / ("refusal-" + taken + ".log");
        const auto second = startRelay(taken, refusal);
        EXPECT_EQ(second->FirstLine(), "");
        EXPECT_EQ(second->Stop(SIGTERM), 1);
        EXPECT_THAT(*ReadFile(refusal), HasSubstr("UDP 127.0.0.1:" + taken + ": the port is taken")) << taken;
    }
    close(plain);

    relay->Signal(SIGHUP);
    std::this_thread::sleep_for(100ms);
    EXPECT_FALSE(relay->HasEnded()) << "a hang-up must not end the relay";
    // Shows that the relay still answers after the hang-up, beyond its process being there. The
    // refusal then has to appear in its log.
    EXPECT_EQ(RelayVisit::Device(static_cast<std::uint16_t>(std::stoi(port))).Greet("forged"), "bad ticket");
    EXPECT_EQ(relay->Stop(SIGTERM), 0);
    EXPECT_THAT(*ReadFile(log), HasSubstr("refused the ticket of the device at 127.0.0.1:"));
}

TEST(ServerStart, AnnouncesAHostThatOthersCanReach)
{
    EXPECT_EQ(AnnouncedHost({"127.0.0.1", 7350}), "127.0.0.1");
    EXPECT_EQ(AnnouncedHost({"velk.example", 7350}), "velk.example");
    EXPECT_NE(AnnouncedHost({"0.0.0.0", 7350}), "0.0.0.0");
    // The array starts as zeros and its last byte is withheld from the call, so the name is
    // terminated even if it was cut short.
    std::array<char, 256> name{};
    gethostname(name.data(), name.size() - 1);
    const std::vector<std::string> everyAddress = ReachableHosts({"0.0.0.0", 7350});
    EXPECT_THAT(everyAddress, testing::Contains(std::string(name.data()))) << "the short name is one of them";
    EXPECT_EQ(everyAddress.front(), AnnouncedHost({"0.0.0.0", 7350}));
}

TEST(ServerStart, WarnsOfACertificateThatDevicesWouldRefuse)
{
    const TemporaryFolder folder;
    const std::string certificate = folder / "certificate.pem", key = folder / "key.pem";
    const std::string makeCertificate =
        fmt::format("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=velk -days 30 "
                    "-addext subjectAltName=IP:127.0.0.1,DNS:velk.example -out '{}' -keyout '{}' 2>/dev/null",
                    certificate, key);
    ASSERT_EQ(std::system(makeCertificate.c_str()), 0);
    const std::string pem = *ReadFile(certificate);
    // The certificate is valid for 30 days from about now, so 31 days on it has expired and a day
    // back it is not valid yet. Passing the time in spares the test a certificate for each case.
    const DateTime now = SystemClock().UtcNow();
    EXPECT_EQ(CertificateComplaint(pem, {"127.0.0.1"}, now), std::nullopt);
    EXPECT_EQ(CertificateComplaint(pem, {"velk.example"}, now), std::nullopt);
    EXPECT_EQ(CertificateComplaint(pem, {"other.example"}, now), "the certificate does not name other.example");
    EXPECT_EQ(CertificateComplaint(pem, {"velk.example"}, now.AddDays(31)), "the certificate has expired");
    EXPECT_EQ(CertificateComplaint(pem, {"velk.example"}, now.AddDays(-1)), "the certificate is not valid yet");
    EXPECT_EQ(CertificateComplaint("no certificate", {"velk.example"}, now), "the certificate cannot be read");
    EXPECT_EQ(CertificateComplaint(pem, {"other.example", "velk.example"}, now), std::nullopt) << "one name is enough";
    // When no name fits, the complaint lists them all in the order given.
    EXPECT_EQ(CertificateComplaint(pem, {"velk", "other.example"}, now),
              "the certificate does not name velk or other.example");

    // A server on every address is reached by the machine's full name, which a wildcard names.
    const std::string makeWildcard =
        fmt::format("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=velk -days 30 "
                    "-addext subjectAltName=DNS:*.example.test -out '{}' -keyout '{}' 2>/dev/null",
                    certificate, key);
    ASSERT_EQ(std::system(makeWildcard.c_str()), 0);
    const std::string wildcard = *ReadFile(certificate);
    // The wildcard stands for one label before example.test, so it fits velk.example.test but not
    // the bare name velk. One fitting name is enough here too.
    EXPECT_EQ(CertificateComplaint(wildcard, {"velk.example.test", "velk"}, now), std::nullopt);
    EXPECT_EQ(CertificateComplaint(wildcard, {"velk"}, now), "the certificate does not name velk");
}

} // namespace
} // namespace Velk::Server
