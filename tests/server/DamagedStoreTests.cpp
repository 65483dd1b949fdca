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

INSTANTIATE_TEST_SUITE_P(Ways, DamagedStoreTest, testing::Values("garbage", "cut short", "a page"),
                         [](const auto& info) {
                             std::string name(info.param);
                             std::erase(name, ' ');
                             return name;
                         });

} // namespace
} // namespace Velk::Server
