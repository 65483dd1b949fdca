#include "server/Backend.h"
#include "server/store/Schema.h"

#include "support/ServerProcess.h"
#include "support/TestDevice.h"

#include <gmock/gmock.h>

#include <fstream>

namespace Velk::Server {
namespace {

using namespace Protocol;
using testing::HasSubstr;

constexpr std::size_t PageSize = 4096;

// Empty for a file that is not there.
std::string Contents(const Path& file)
{
    const Result<std::string> text = ReadFile(file);
    return text ? *text : "";
}

// A store with a player and a few rows, damaged in one of several ways. Nothing may be written to it afterwards.
class DamagedStoreTest : public testing::TestWithParam<std::string_view> {
protected:
    DamagedStoreTest()
    {
        {
            Backend backend(BackendSetup());
            TestDevice ann(Online::MakeMemoryTransport(backend));
            ann->SignInAsGuest();
            for (int n = 0; n < 50; ++n)
                ann->Call(InsertRow{"Log", {{"N", n}, {"Text", std::string(200, 'x')}}});
            Database store(File(), eDurability::Synced);
            _rowsPage = *store.QueryInteger("SELECT rootpage FROM sqlite_schema WHERE name = 'player_rows'");
        }
        std::string bytes = *ReadFile(File());
        Damage(bytes);
        SaveFile(File(), bytes).Require();
        _damaged = bytes;
    }

    Backend::Setup BackendSetup() const
    {
        return {.DataFolder = _folder.Get(),
                .CatalogFolder = TestCatalog(),
                .Settings = ShippedSettings(),
                .Clock = _clock,
                .Tickets = {"secret"}};
    }

    Path File() const { return _folder / Backend::StoreName(eProject::Development); }

    void Damage(std::string& bytes) const
    {
        if (GetParam() == "garbage")
            std::ranges::fill(bytes, '\x5a');
        else if (GetParam() == "emptied")
            bytes.clear();
        else if (GetParam() == "cut short")
            bytes.resize(bytes.size() / 2);
        else
            std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>((_rowsPage - 1) * PageSize), 64, '\xde');
    }

    void ExpectUntouched() const
    {
        EXPECT_EQ(Contents(File()), _damaged);
        for (const char* suffix : {"-journal", "-wal"})
            EXPECT_EQ(Contents(File().string() + suffix), "") << suffix;
    }

    TemporaryFolder _folder;
    ManualClock _clock{{2025, 3, 5, 9}};
    std::int64_t _rowsPage = 0;
    std::string _damaged;
};

TEST_P(DamagedStoreTest, IsRefusedWithAReasonAndLeftAsItIs)
{
    try {
        Database store(File(), eDurability::Synced);
        ADD_FAILURE() << "the damage went unnoticed";
    } catch (const StoreError& error) {
        EXPECT_EQ(error.Fault, eStoreFault::Damage);
        EXPECT_THAT(error.what(), HasSubstr("is damaged"));
    }

    Backend backend(BackendSetup());
    TestDevice ann(Online::MakeMemoryTransport(backend));
    for (int attempt = 0; attempt < 2; ++attempt) {
        const auto answer = ann->SignInAsGuest();
        EXPECT_EQ(answer.Status, Http::StoreFailed);
        EXPECT_EQ(answer.Reason, "the store is damaged");
    }
    ExpectUntouched();

    ServerProcess server(ServerProcess::Serving(_folder.Get()));
    EXPECT_EQ(server.FirstLine(), "");
    EXPECT_EQ(server.Stop(), 1);
    ExpectUntouched();
}

// Damage that shows only later, in a page that was never read before, closes the store to every request after it.
TEST(DamagedStore, FoundWhileServingClosesTheStore)
{
    const TemporaryFolder folder;
    const ManualClock clock{{2025, 3, 5, 9}};
    const Backend::Setup setup{.DataFolder = folder.Get(),
                               .CatalogFolder = TestCatalog(),
                               .Settings = ShippedSettings(),
                               .Clock = clock,
                               .Tickets = {"secret"}};
    const Path file = folder / Backend::StoreName(eProject::Development);
    Backend(setup).Open(eProject::Development);

    Backend backend(setup);
    TestDevice ann(Online::MakeMemoryTransport(backend));
    ASSERT_TRUE(ann->SignInAsGuest());
    std::int64_t mailPage = 0;
    {
        // Another writer makes the backend read again what it had kept of the file.
        Database other(file, eDurability::Synced);
        mailPage = *other.QueryInteger("SELECT rootpage FROM sqlite_schema WHERE name = 'mails'");
        WriteProperty(other, "touched", "yes");
    }
    // In place, as a failing disk would: the backend holds the file open.
    std::fstream(file, std::ios::in | std::ios::out | std::ios::binary)
        .seekp(static_cast<std::streamoff>((mailPage - 1) * PageSize))
        .write(std::string(64, '\xde').data(), 64);

    EXPECT_EQ(ann->Call(ListMail{}).Reason, "the store is damaged");
    EXPECT_EQ(ann->Call(InsertRow{"Log", {{"N", 1}}}).Reason, "the store is damaged");
    EXPECT_EQ(ann->Call(ReadRows{"Log"}).Reason, "the store is damaged");
}

// What a kill leaves: the store and its write-ahead log as they were on the disk after the last acknowledged write.
class KilledStoreTest : public testing::Test {
protected:
    static constexpr int Inserts = 300;

    KilledStoreTest()
    {
        const Backend::Setup setup{.DataFolder = _live.Get(),
                                   .CatalogFolder = TestCatalog(),
                                   .Settings = ShippedSettings(),
                                   .Clock = _clock,
                                   .Tickets = {"secret"}};
        Backend backend(setup);
        TestDevice ann(Online::MakeMemoryTransport(backend));
        EXPECT_TRUE(ann->SignInAsGuest());
        for (int n = 0; n < Inserts; ++n)
            EXPECT_TRUE(ann->Call(InsertRow{"Log", {{"N", n}}}));
        for (const char* suffix : {"", "-wal", "-ledger"})
            std::filesystem::copy_file(_live / (Name() + suffix), _killed / (Name() + suffix));
    }

    static std::string Name() { return Backend::StoreName(eProject::Development); }
    Path File() const { return _killed / Name(); }

    std::vector<std::string> Files() const
    {
        return {Contents(File()), Contents(File().string() + "-wal"), Contents(File().string() + "-ledger")};
    }

    TemporaryFolder _live, _killed;
    ManualClock _clock{{2025, 3, 5, 9}};
};

TEST_F(KilledStoreTest, KeepsEveryAcknowledgedWrite)
{
    ASSERT_GT(Contents(File().string() + "-wal").size(), 32u) << "the writes must still be in the log";
    Database store(File(), eDurability::Synced, SchemaVersion);
    EXPECT_EQ(store.QueryInteger("SELECT count(*) FROM player_rows WHERE table_name = 'Log'"), Inserts);
}

TEST_F(KilledStoreTest, ADamagedLogIsRefusedByNameAndLeftAsItWas)
{
    std::string log = Contents(File().string() + "-wal");
    constexpr std::size_t firstFrame = 32, frameHeader = 24;
    for (std::size_t at = firstFrame + frameHeader; at < firstFrame + frameHeader + 64; ++at)
        log[at] = static_cast<char>(~log[at]);
    SaveFile(File().string() + "-wal", log).Require();
    const std::vector<std::string> damaged = Files();

    try {
        Database store(File(), eDurability::Synced, SchemaVersion);
        ADD_FAILURE() << "acknowledged writes went missing unnoticed";
    } catch (const StoreError& error) {
        EXPECT_EQ(error.Fault, eStoreFault::Damage);
        EXPECT_THAT(error.what(), HasSubstr(File().string() + " is damaged"));
        EXPECT_THAT(error.what(), HasSubstr("write-ahead log"));
    }
    EXPECT_TRUE(Files() == damaged) << "the files were changed";

    const Path output = _live / "server.log";
    ChildProcess server("velk-server", ServerProcess::Serving(_killed.Get()), output);
    EXPECT_EQ(server.Stop(), 1);
    EXPECT_THAT(Contents(output), HasSubstr(File().string() + " is damaged"));
    EXPECT_TRUE(Files() == damaged) << "the files were changed";
}

// A copy is a store of its own: put in the place of another, it is served, whatever that one's ledger says.
TEST_F(KilledStoreTest, ARestoredCopyIsServedInPlaceOfTheStoreItReplaces)
{
    const Path copy = _live / "copy.db";
    {
        Database store(File(), eDurability::Synced, SchemaVersion);
        store.CopyTo(copy);
        store.Execute("DELETE FROM player_rows WHERE table_name = 'Log'");
        Transaction transaction(store);
        store.Execute("INSERT INTO properties VALUES ('after', 'the copy')");
        transaction.Commit();
    }
    std::filesystem::remove(File().string() + "-wal");
    std::filesystem::copy_file(copy, File(), std::filesystem::copy_options::overwrite_existing);
    Database store(File(), eDurability::Synced, SchemaVersion);
    EXPECT_EQ(store.QueryInteger("SELECT count(*) FROM player_rows WHERE table_name = 'Log'"), Inserts);
}

TEST(NewerStore, IsRefusedByNameWithoutATouch)
{
    const TemporaryFolder folder;
    const Path file = folder / "newer.db";
    {
        Database store(file, eDurability::Synced);
        store.ExecuteScript("PRAGMA journal_mode = DELETE; PRAGMA user_version = 99");
    }
    const std::string bytes = Contents(file);
    try {
        Project project(file, eDurability::Synced, Catalog::Load(TestCatalog()));
        ADD_FAILURE() << "a store of a newer server was opened";
    } catch (const StoreError& error) {
        EXPECT_THAT(error.what(), HasSubstr(file.string()));
        EXPECT_THAT(error.what(), HasSubstr("newer"));
    }
    EXPECT_TRUE(Contents(file) == bytes) << "the file was changed";
    EXPECT_FALSE(std::filesystem::exists(file.string() + "-wal"));
}

// What the ledger beside a store says of it, as the server wrote it: the store's id and a count.
std::int64_t LedgerCount(const Path& store)
{
    const std::string text = Contents(store.string() + "-ledger");
    return ParseInt64(Trim(text.substr(std::min(text.find(' '), text.size())))).value_or(-1);
}

// Each write is answered only when its count has reached the ledger, though the ledger is synced apart from the store.
TEST(StoreLedger, CountsEachWriteBeforeItIsAnswered)
{
    const TemporaryFolder folder;
    ServerProcess server(ServerProcess::Serving(folder.Get()));
    TestDevice ann(Online::MakeHttpTransport(server.FirstLine()));
    ASSERT_TRUE(ann->SignInAsGuest());
    const Path file = folder / Backend::StoreName(eProject::Development);
    Database store(file, eDurability::Synced, SchemaVersion, eConnection::Reader);
    for (int n = 0; n < 40; ++n) {
        ASSERT_TRUE(ann->Call(InsertRow{"Log", {{"N", n}}}));
        ASSERT_EQ(LedgerCount(file), store.QueryInteger("SELECT commits FROM store_ledger")) << "write " << n;
    }
}

// Readers have connections of their own, so a write that waits for the store holds up no read.
TEST(StoreLedger, ReadsAreAnsweredWhileTheWriterWaits)
{
    const TemporaryFolder folder;
    ServerProcess server(ServerProcess::Serving(folder.Get()));
    TestDevice ann(Online::MakeHttpTransport(server.FirstLine())), bob(Online::MakeHttpTransport(server.FirstLine()));
    ASSERT_TRUE(ann->SignInAsGuest());
    ASSERT_TRUE(bob->SignInAsGuest());
    ASSERT_TRUE(ann->Call(InsertRow{"Log", {{"N", 1}}}));

    // Another writer holds the store, as a long checkpoint or an operator's command would.
    Database other(folder / Backend::StoreName(eProject::Development), eDurability::Synced, SchemaVersion);
    other.Execute("BEGIN IMMEDIATE");
    std::atomic<bool> isWritten = false;
    std::jthread writer([&] {
        EXPECT_TRUE(bob->Call(InsertRow{"Log", {{"N", 2}}}));
        isWritten = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    for (int n = 0; n < 20; ++n)
        ASSERT_EQ(ann.Column("Log", "N"), Json::array({1}));
    EXPECT_FALSE(isWritten) << "the write was meant to wait";
    other.Execute("ROLLBACK");
    writer.join();
    EXPECT_TRUE(isWritten);
}

// A store that is not synced may lose its last commits to a crash anyway, and is spared the ledger's syncs.
TEST(StoreLedger, IsKeptOnlyForSyncedStores)
{
    const TemporaryFolder folder;
    const ManualClock clock{{2025, 3, 5, 9}};
    for (const eDurability durability : {eDurability::Unsynced, eDurability::Synced}) {
        const Path data = folder / (durability == eDurability::Synced ? "synced" : "unsynced");
        std::filesystem::create_directory(data);
        Backend backend({.DataFolder = data,
                         .CatalogFolder = TestCatalog(),
                         .Settings = ShippedSettings(),
                         .Clock = clock,
                         .Durability = durability,
                         .Tickets = {"secret"}});
        TestDevice ann(Online::MakeMemoryTransport(backend));
        ASSERT_TRUE(ann->SignInAsGuest());
        ASSERT_TRUE(ann->Call(InsertRow{"Log", {{"N", 1}}}));
        const Path file = data / Backend::StoreName(eProject::Development);
        EXPECT_EQ(std::filesystem::exists(file.string() + "-ledger"), durability == eDurability::Synced);
    }
}

// A first start killed before the store had its header leaves an empty file, and no acknowledged transaction: that
// store starts as new, with a word to the operator, since an empty restored copy looks the same. An empty file whose
// ledger counts transactions has lost them.
TEST(StoreLedger, TellsAStoreThatNeverBeganFromAnEmptiedOne)
{
    const std::pair<std::optional<std::string>, bool> cases[]{
        {std::nullopt, true},
        {"", true},
        {"0123abcd 0", true},
        {"0123abcd 3", false},
    };
    const ManualClock clock{{2025, 3, 5, 9}};
    for (const auto& [ledger, isNew] : cases) {
        SCOPED_TRACE(ledger ? fmt::format("ledger '{}'", *ledger) : "no ledger");
        const TemporaryFolder folder;
        const Path file = folder / Backend::StoreName(eProject::Development);
        SaveFile(file, "").Require();
        if (ledger)
            SaveFile(file.string() + "-ledger", *ledger).Require();
        std::vector<std::string> warnings;
        const Log::Listener listener([&](eLogLevel level, std::string_view text) {
            if (level == eLogLevel::Warning && text.find(file.string()) != text.npos)
                warnings.emplace_back(text);
        });
        Backend backend({.DataFolder = folder.Get(),
                         .CatalogFolder = TestCatalog(),
                         .Settings = ShippedSettings(),
                         .Clock = clock,
                         .Tickets = {"secret"}});
        TestDevice ann(Online::MakeMemoryTransport(backend));
        const auto answer = ann->SignInAsGuest();
        if (isNew) {
            ASSERT_EQ(warnings.size(), 1u);
            EXPECT_THAT(warnings[0], HasSubstr("taken as a new store"));
            EXPECT_EQ(answer.Status, Http::Created);
            EXPECT_TRUE(ann->Call(InsertRow{"Log", {{"N", 1}}}));
            EXPECT_GT(LedgerCount(file), 0);
        } else {
            EXPECT_EQ(answer.Reason, "the store is damaged");
            EXPECT_EQ(Contents(file), "");
            EXPECT_EQ(Contents(file.string() + "-ledger"), *ledger);
        }
    }
}

// Without its ledger a damaged log cannot be told from a sound one, so a ledger that cannot be read is no missing one.
TEST_F(KilledStoreTest, ALedgerThatCannotBeReadIsRefusedByName)
{
    const Path ledger = File().string() + "-ledger";
    const std::function<void()> damages[]{
        [&] { SaveFile(ledger, "not a ledger at all").Require(); },
        [&] { SaveFile(ledger, "0123abcd 12x").Require(); },
        [&] {
            std::filesystem::remove(ledger);
            std::filesystem::create_directory(ledger);
        },
    };
    for (const auto& damage : damages) {
        damage();
        const std::vector<std::string> damaged = Files();
        try {
            Database store(File(), eDurability::Synced, SchemaVersion);
            ADD_FAILURE() << "the ledger was taken as missing";
        } catch (const StoreError& error) {
            EXPECT_THAT(error.what(), HasSubstr(ledger.string() + " cannot be read"));
            EXPECT_THAT(error.what(), HasSubstr(File().string()));
        }
        EXPECT_TRUE(Files() == damaged) << "the files were changed";
        std::filesystem::remove_all(ledger);
    }
}

// A ledger that can be read but not written is the operator's to hear of: the store goes on without its guard.
TEST_F(KilledStoreTest, ALedgerThatCannotBeOpenedIsLogged)
{
    const Path ledger = File().string() + "-ledger";
    std::filesystem::remove(ledger);
    std::filesystem::create_symlink(_killed / "missing" / "ledger", ledger);
    std::vector<std::string> errors;
    const Log::Listener listener([&](eLogLevel level, std::string_view text) {
        if (level == eLogLevel::Error)
            errors.emplace_back(text);
    });
    Database store(File(), eDurability::Synced, SchemaVersion);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr(ledger.string() + " cannot be opened"));
}

INSTANTIATE_TEST_SUITE_P(Ways, DamagedStoreTest, testing::Values("garbage", "cut short", "a page", "emptied"),
                         [](const auto& info) {
                             std::string name(info.param);
                             std::erase(name, ' ');
                             return name;
                         });

} // namespace
} // namespace Velk::Server
