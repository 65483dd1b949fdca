/*
 * Runs the whole game service in memory and talks to it as players' devices do, with a clock that
 * moves only when a test moves it. Most tests make calls through a signed-in device and look at
 * the status and the rows that come back; some go past the client and hand raw requests to the
 * backend, to replay old ones or to flood it. Others reach into the project's store to set up
 * large boards or to take the schema back and have it upgraded again. The last test stands apart
 * from the fixture, because it needs a backend with reading threads and a store in a folder.
 */
#include "server/Backend.h"
#include "server/store/Schema.h"

#include "support/ServerProcess.h"
#include "support/TestDevice.h"

#include <gmock/gmock.h>

namespace Velk::Server {
namespace {

using namespace Protocol;
using namespace std::chrono_literals;

// Loses a set number of answers after the service has given them, and remembers the requests.
struct LossyTransport final : Online::Transport {
    explicit LossyTransport(Backend& backend) : Inner(Online::MakeMemoryTransport(backend)) {}

    Online::HttpResponse Exchange(const std::string& request, TimeSpan patience) override
    {
        Requests.push_back(request);
        // The inner exchange runs first, so the service has already done the work when its answer
        // is dropped. An empty response is what the client then sees.
        const Online::HttpResponse response = Inner->Exchange(request, patience);
        // The counter drops at each exchange and goes below zero once spent, which loses nothing
        // more. Setting it to 2 loses the next two answers.
        return AnswersToLose-- > 0 ? Online::HttpResponse{} : response;
    }

    std::string ServiceName() const override { return "lossy"; }
    bool IsRemote() const override { return false; }

    std::unique_ptr<Transport> Inner;
    int AnswersToLose = 0;
    std::vector<std::string> Requests;
};

// Takes a store back to version 2.
constexpr Sql WhatVersionThreeAdded =
    "DROP TABLE score_stretches; DROP TRIGGER score_added_to_stretch; DROP TRIGGER score_removed_from_stretch;"
    "DROP TRIGGER score_moved_between_stretches; DROP INDEX rows_by_guid; DROP INDEX rows_by_item_code;"
    "PRAGMA user_version = 2";

class BackendTest : public testing::Test {
protected:
    // Every test therefore starts with Ann signed in as a guest, and the first recorded request
    // comes from that sign-in.
    BackendTest() { _ann->SignInAsGuest(); }

    TestDevice& NewDevice() { return _others.emplace_back(Online::MakeMemoryTransport(_backend)); }

    TestDevice& NewPlayer()
    {
        TestDevice& device = NewDevice();
        device->SignInAsGuest();
        return device;
    }

    // A player has one ranking row: it is inserted at the first score and found again by its
    // inDate later. The return type is void because ASSERT_TRUE needs it, and a failure there ends
    // only this helper, not the test.
    static void Score(TestDevice& player, int kills, const std::string& name)
    {
        const auto rows = player->Call(ReadRows{"RankingDB"})->Rows;
        const std::string inDate =
            rows.empty() ? player->Call(InsertRow{"RankingDB"})->InDate : rows[0]["inDate"].get<std::string>();
        ASSERT_TRUE(player->Call(UpdateScore{"kills", "RankingDB", inDate, {{"Kills", kills}, {"Extra", name}}}));
    }

    void MailEveryone()
    {
        for (const AccountId account : _project.Accounts.All())
            _project.Mail.Send(account, {.Title = "Gift", .Rewards = {{21000, 500}}}, _clock.UtcNow());
    }

    // Members are built in this order and destroyed in reverse, so the clock outlives the backend,
    // and the backend outlives the devices that talk to it.
    ManualClock _clock{{2025, 3, 5, 9}};
    Backend _backend{
        {.CatalogFolder = TestCatalog(), .Settings = ShippedSettings(), .Clock = _clock, .Tickets = {"secret"}}};
    Project& _project = _backend.Open(eProject::Development);
    // Owned by the device on the next line; this pointer is kept only to lose answers and to read
    // the recorded requests.
    LossyTransport* _line = new LossyTransport(_backend);
    TestDevice _ann{std::unique_ptr<Online::Transport>(_line)};
    // A deque, because references to earlier devices must stay valid while more are added. Tests
    // hold several at once.
    std::deque<TestDevice> _others;
};

TEST_F(BackendTest, RowsAreFilteredMergedAndKeepTheirIds)
{
    // The quote in each GUID shows that values with such characters are stored and matched as they
    // are.
    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(_ann->Call(InsertRow{"Items", {{"GUID", fmt::format("g'{}", i)}, {"N", i}, {"Worn", i % 2 == 0}}}));
    const Json ids = _ann.Column("Items", "inDate");
    EXPECT_EQ(std::set<Json>(ids.begin(), ids.end()).size(), 10u);
    // The clock stands still, so ten rows of the same instant are told apart by counting up the
    // milliseconds: the tenth ends in .009.
    EXPECT_EQ(ids[9], "2025-03-05T09:00:00.009Z");

    // The update succeeds, but the inDate sent with it is ignored. The other columns are merged,
    // so GUID and Worn survive the change of N.
    EXPECT_TRUE(_ann->Call(UpdateRows{"Items", {{"GUID", "g'3"}}, {{"N", 33}, {"inDate", "forged"}}}));
    EXPECT_EQ(_ann.Column("Items", "inDate"), ids);
    // Odd numbers are unworn, so a limit of 2 gives rows 1 and 3, in the order they were inserted.
    const auto unworn = _ann->Call(ReadRows{"Items", {{"Worn", false}}, 2});
    ASSERT_EQ(unworn->Rows.size(), 2u);
    EXPECT_EQ(unworn->Rows[1], (Json{{"GUID", "g'3"}, {"N", 33}, {"Worn", false}, {"inDate", ids[3]}}));

    EXPECT_TRUE(_ann->Call(DeleteRows{"Items", {{"Worn", true}}}));
    EXPECT_EQ(_ann.Column("Items", "N"), Json::array({1, 33, 5, 7, 9}));
    // The first delete took every worn row, and a delete that matches nothing is a 404.
    EXPECT_EQ(_ann->Call(DeleteRows{"Items", {{"Worn", true}}}).Status, 404);

    // The answers come in the order asked, 9 before 1, and not in the order of the rows.
    const auto picked = _ann->Call(TransactionRead{{{"Items", {{"N", 9}}}, {"Items", {{"N", 1}}}}});
    EXPECT_EQ(picked->Responses.at(0)["GUID"], "g'9");
    EXPECT_EQ(picked->Responses.at(1)["GUID"], "g'1");
}

TEST_F(BackendTest, AMailIsConsumedOnceAndOnlyWithItsGrant)
{
    MailEveryone();
    const Mail mail = _ann->Call(ListMail{})->PostList.at(0);
    EXPECT_EQ(mail.Items.at(0).Item.ReferenceCode, "1");
    const TransactionWrite receive{{WriteEntry::ReceiveMail(eMailType::Admin, mail.InDate),
                                    WriteEntry::Insert("Log", {{"N", 1}}),
                                    WriteEntry::Update("UserDB", {}, {{"Gold", 500}})}};
    // There is no UserDB row to update yet, so the whole transaction fails. The log entry before
    // it must be undone as well, and the mail must stay unread, since the same transaction
    // succeeds once the row exists.
    EXPECT_EQ(_ann->Call(receive).Status, 404);
    EXPECT_EQ(_ann.Column("Log", "N"), Json::array());

    ASSERT_TRUE(_ann->Call(InsertRow{"UserDB"}));
    EXPECT_TRUE(_ann->Call(receive));
    // The mail is gone by now, so the repeat fails and Log keeps its single row.
    EXPECT_FALSE(_ann->Call(receive));
    EXPECT_EQ(_ann.Column("Log", "N"), Json::array({1}));
    EXPECT_TRUE(_ann->Call(TransactionWrite{}));

    // Two mails are sent to each player at the same instant of the clock, and one of them is
    // received by its own inDate.
    MailEveryone();
    MailEveryone();
    const std::string newest = _ann->Call(ListMail{})->PostList.at(0).InDate;
    EXPECT_EQ(_ann->Call(ReceiveMail{eMailType::Admin, newest})->PostItems.at(0).ItemCount, "500");
    _clock.Advance(31 * 24h);
    // After 31 days the call still succeeds but lists nothing, although one mail was never
    // received.
    const auto expired = _ann->Call(ListMail{});
    EXPECT_TRUE(expired && expired->PostList.empty());
}

TEST_F(BackendTest, AGuestAccountPassesToAnIdentity)
{
    ASSERT_TRUE(_ann->Call(InsertRow{"UserDB", {{"Gold", 7}}}));
    // The check answers 204 while the identity is free and 200 once an account has it. A second
    // account that asks for a taken identity gets 409.
    EXPECT_EQ(_ann->Call(CheckFederation{IdentityOf("Ann")}).Status, 204);
    EXPECT_EQ(_ann->Call(ConvertToFederation{IdentityOf("Ann")}).Status, 204);
    EXPECT_EQ(_ann->Call(CheckFederation{IdentityOf("Ann")}).Status, 200);
    EXPECT_EQ(NewPlayer()->Call(ConvertToFederation{IdentityOf("Ann")}).Status, 409);
    // The same token under another provider is another identity, so a new account is made.
    EXPECT_EQ(NewDevice()->SignIn({IdentityOf("Ann").Token, eFederationType::Facebook}).Status, 201);

    TestDevice& tablet = NewDevice();
    // 200 means an existing account was entered, which the 7 gold confirms.
    EXPECT_EQ(tablet->SignIn(IdentityOf("Ann")).Status, 200);
    EXPECT_EQ(tablet.Column("UserDB", "Gold"), Json::array({7}));
    EXPECT_EQ(_ann->Call(ReadRows{"UserDB"}).Status, 401) << "the newer sign-in ends the older";
    EXPECT_TRUE(tablet->Call(SignOut{}));
    EXPECT_EQ(tablet->Call(ReadRows{"UserDB"}).Status, 401);

    // Once converted, the account can no longer be entered with the old guest credential. Only
    // when the device forgets that credential does it get a new guest account, with 201.
    EXPECT_EQ(_ann->SignInAsGuest().Status, 401);
    _ann->DeleteGuestCredential();
    EXPECT_EQ(_ann->SignInAsGuest().Status, 201);
}

TEST_F(BackendTest, OnlyAnUnknownCredentialIsAnswered401)
{
    _project.SetOpen(false);
    // A closed project and a wrong key have statuses of their own, so that neither looks like an
    // account that does not exist.
    EXPECT_EQ(_ann->SignInAsGuest().Status, 503);
    _project.SetOpen(true);
    _ann->Start({ShippedKeys().AppId, "wrong"}, {});
    EXPECT_EQ(_ann->SignInAsGuest().Status, 403);

    _ann->Start(ShippedKeys(eProject::Release), {});
    EXPECT_EQ(_ann->SignInAsGuest().Status, 201) << "each project has its own players";
    _ann->Start(ShippedKeys(), {});
    // The credential made in the first project is still known there: 200, not 201.
    EXPECT_EQ(_ann->SignInAsGuest().Status, 200);
}

TEST_F(BackendTest, AnExpiredTokenIsRenewedUntilTheSignInItselfExpires)
{
    ASSERT_TRUE(_ann->Call(GetUserInfo{}));
    const std::string overheard = _line->Requests.back();
    _clock.Advance(25h);
    // Sent raw, the recorded request fails because its token is past its time. The same device
    // then succeeds through the client, which gets itself a new token on the way.
    EXPECT_EQ(_backend.Handle({overheard}).Status, 401);
    EXPECT_TRUE(_ann->Call(InsertRow{"UserDB"}));
    // After another 90 days the sign-in behind the token has run out too, and the client can no
    // longer renew it.
    _clock.Advance(90 * 24h);
    EXPECT_EQ(_ann->Call(GetUserInfo{}).Status, 401);
}

TEST_F(BackendTest, AWriteIsAppliedOnceHoweverOftenItArrives)
{
    // The insert reaches the service three times, with two answers lost and the third received,
    // yet Log gets one row for it.
    _line->AnswersToLose = 2;
    EXPECT_TRUE(_ann->Call(InsertRow{"Log", {{"N", 1}}}));
    const std::string straggler = _line->Requests.back();
    EXPECT_TRUE(_ann->Call(InsertRow{"Log", {{"N", 2}}}));
    // A copy of the first insert that arrives after a newer write is refused with 409 and not
    // applied again.
    EXPECT_EQ(_backend.Handle({straggler}).Status, 409);
    EXPECT_EQ(_ann.Column("Log", "N"), Json::array({1, 2}));
}

TEST_F(BackendTest, WithdrawalLeavesNothingBehind)
{
    Score(_ann, 3, "Ann");
    MailEveryone();
    // The withdrawal is carried out but its answer is lost. The client's next attempt comes from
    // an account that no longer exists and must still count as done.
    _line->AnswersToLose = 1;
    EXPECT_TRUE(_ann->Call(Withdraw{}));
    // Ann is the only player, so the four tables together must be empty.
    EXPECT_EQ(_project.Store.QueryInteger("SELECT (SELECT count(*) FROM accounts) + (SELECT count(*) FROM player_rows)"
                                          " + (SELECT count(*) FROM scores) + (SELECT count(*) FROM mails)"),
              0);
    EXPECT_EQ(_ann->SignInAsGuest().Status, 401);
}

TEST_F(BackendTest, RanksGoByScoreThenByWhoWasFirst)
{
    TestDevice &bob = NewPlayer(), &cyd = NewPlayer();
    EXPECT_TRUE(bob->Call(GetMyRank{"kills"})->Rows.empty());
    // Cyd leads with 9. Ann reached 5 before Bob did, so she is second and he is third. Sending 5
    // again under a new name changes the name shown but does not put her behind him.
    Score(bob, 1, "Bob");
    Score(_ann, 5, "Ann");
    Score(bob, 5, "Bob");
    Score(cyd, 9, "Cyd");
    Score(_ann, 5, "Annie");

    const std::vector<Json> tail{{{"rank", 2}, {"score", 5}, {"Extra", "Annie"}},
                                 {{"rank", 3}, {"score", 5}, {"Extra", "Bob"}}};
    // Offset 1 skips Cyd. An offset of 3, equal to the number of players, gives an empty page and
    // no error.
    EXPECT_EQ(bob->Call(GetRankPage{"kills", 1})->Rows, tail);
    EXPECT_EQ(bob->Call(GetMyRank{"kills"})->Rows.at(0), tail[1]);
    EXPECT_TRUE(bob->Call(GetRankPage{"kills", 3})->Rows.empty());

    const std::string inDate = bob.Column("RankingDB", "inDate")[0];
    // A negative number, a string, a fraction and a number beyond 32 bits are refused, and the
    // stored 5 stays.
    for (const Json& score : {Json(-1), Json("9"), Json(1.5), Json(1LL << 40)})
        EXPECT_EQ(bob->Call(UpdateScore{"kills", "RankingDB", inDate, {{"Kills", score}}}).Status, 400) << score;
    EXPECT_EQ(bob.Column("RankingDB", "Kills"), Json::array({5}));
}

// Thirty players over six scores, so that pages start inside runs of equal scores; one leaves, and then the store
// is taken back to before it kept its counts of scores.
TEST_F(BackendTest, FarPagesAndRanksFollowTheWholeOrder)
{
    std::vector<TestDevice*> players;
    for (int i = 0; i < 30; ++i) {
        players.push_back(&NewPlayer());
        // Since 7 leaves 1 when divided by 6, the scores run 0 to 5 over and over, five players to
        // each.
        Score(*players.back(), i * 7 % 6, fmt::format("P{}", i));
    }
    // Up and back again: the player returns to 3 as the latest to arrive there, behind the others
    // with 3.
    Score(*players[4], 9, "P4");
    Score(*players[4], 3, "P4");

    const auto expectWholeOrder = [&](std::string_view when) {
        SCOPED_TRACE(when);
        std::vector<Json> order;
        // Reads pages of 7 until one comes back short. Thirty players give four full pages and one
        // of 2; an exact multiple would end on an empty page.
        for (int offset = 0;; offset += 7) {
            const auto page = _ann->Call(GetRankPage{"kills", offset, 7})->Rows;
            order.insert(order.end(), page.begin(), page.end());
            if (page.size() < 7)
                break;
        }
        ASSERT_EQ(order.size(), players.size());
        for (std::size_t i = 0; i < order.size(); ++i) {
            EXPECT_EQ(order[i]["rank"], i + 1);
            if (i > 0)
                EXPECT_LE(order[i]["score"], order[i - 1]["score"]);
        }
        for (TestDevice* player : players) {
            const Json own = (*player)->Call(GetMyRank{"kills"})->Rows.at(0);
            // A player's own rank is worked out by another call than the pages, and must match the
            // row at that place.
            EXPECT_EQ(order.at(own["rank"].get<std::size_t>() - 1), own);
        }
    };
    expectWholeOrder("all playing");
    ASSERT_TRUE((*players[10])->Call(Withdraw{}));
    players.erase(players.begin() + 10);
    expectWholeOrder("after one withdrew");
    // The two scripts go down one version after the other, from 3 to 2 and then to 1. EnsureSchema
    // then has to build the counts and stretches again from the scores alone.
    _project.Store.ExecuteScript(WhatVersionThreeAdded);
    _project.Store.ExecuteScript("DROP TRIGGER score_added; DROP TRIGGER score_removed; DROP TRIGGER score_moved;"
                                 "DROP TABLE score_tallies; PRAGMA user_version = 1;");
    EnsureSchema(_project.Store);
    expectWholeOrder("in a store from before the counts");
}

TEST_F(BackendTest, TheWeekTurnsOverOnceOnMondayAtFour)
{
    TestDevice &bob = NewPlayer(), &idler = NewPlayer();
    Score(_ann, 9, "Ann");
    Score(bob, 2, "Bob");
    Score(idler, 0, "Idler");
    const auto rankMail = [](TestDevice& player) { return player->Call(ListMail{eMailType::Rank})->PostList; };

    // One second before 19:00 UTC on Sunday, which is 04:00 on Monday nine hours ahead of UTC.
    _clock.Set({2025, 3, 9, 18, 59, 59});
    EXPECT_TRUE(rankMail(_ann).empty());
    _clock.Advance(1s);
    EXPECT_EQ(rankMail(_ann).at(0).Items.size(), 2u);
    EXPECT_EQ(rankMail(bob).at(0).Title, "Slayer (rank 2)");
    // A score of 0 earns no mail. At the turn the board is emptied and the scores in the players'
    // rows go back to 0.
    EXPECT_TRUE(rankMail(idler).empty());
    EXPECT_TRUE(bob->Call(GetRankPage{"kills"})->Rows.empty());
    EXPECT_EQ(_ann.Column("RankingDB", "Kills"), Json::array({0}));

    Score(bob, 1, "Bob");
    // Several weeks pass without a request, and the first one after them settles them. Bob's 1 is
    // paid once, and Ann, at 0 since the turn, gets nothing more.
    _clock.Advance(20 * 24h);
    EXPECT_EQ(rankMail(_ann).size(), 1u);
    EXPECT_EQ(rankMail(bob).size(), 2u) << "three missed Mondays pay once";
}

// Three in four of 10,000 players share one score, so that equal scores span several stretches of arrivals; some then
// move, and the store is taken back to the version before stretches, as an older server left it.
TEST_F(BackendTest, RanksAmongManyEqualScoresAreThoseOfTheWholeOrder)
{
    Database& store = _project.Store;
    store.Execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10000)"
                  " INSERT INTO accounts (provider, credential_hash) SELECT 9, i FROM n");
    // The demerit is the score negated, so ascending order puts the best first. Ids not divisible
    // by 4 get 7 points.
    store.Execute("INSERT INTO scores (account, board, demerit)"
                  " SELECT id, 1, CASE WHEN id % 4 != 0 THEN -7 ELSE -(id % 13) END FROM accounts WHERE provider = 9");
    // Moves every ninth account to 3 points, then takes out every eleventh and puts it back with 7
    // as a late arrival. The board again holds 10,000 scores, but arrivals no longer follow the
    // ids.
    store.Execute("UPDATE scores SET demerit = -3 WHERE account % 9 = 0");
    store.Execute("DELETE FROM scores WHERE account % 11 = 0");
    store.Execute("INSERT INTO scores (account, board, demerit) SELECT id, 1, -7 FROM accounts WHERE id % 11 = 0");

    const auto check = [&] {
        std::vector<AccountId> order;
        // A plain sort of the whole table is the yardstick for the ranks and pages, which are
        // computed in another way.
        for (Cursor cursor = store.Query("SELECT account FROM scores ORDER BY demerit, arrival"); cursor.Next();)
            order.push_back(cursor.Integer(0));
        // A sample of places spread over the board, since asking for all 10,000 would be slow.
        for (std::size_t place = 0; place < order.size(); place += 487)
            ASSERT_EQ(_project.Ranks.RankOf(order[place], "kills")->at("rank"), place + 1);
        // The offsets take in the start, both sides of 4096 and the end. At 9999 only one row is
        // left, and the expected size allows for that.
        for (const int offset : {0, 1, 2400, 4095, 4096, 7000, 9890, 9999}) {
            const std::vector<Columns> page = _project.Ranks.Page("kills", offset, 100);
            ASSERT_EQ(page.size(), std::min<std::size_t>(100, order.size() - offset)) << offset;
            for (std::size_t i = 0; i < page.size(); ++i) {
                ASSERT_EQ(page[i]["rank"], offset + i + 1);
                ASSERT_EQ(page[i]["score"],
                          -*store.QueryInteger("SELECT demerit FROM scores WHERE account = ?", order[offset + i]));
            }
        }
    };
    check();
    store.ExecuteScript(WhatVersionThreeAdded);
    EnsureSchema(store);
    check();
}

TEST_F(BackendTest, DrawsFollowTheirWeights)
{
    int rare = 0;
    for (int i = 0; i < 1000; ++i)
        rare += _ann->Call(Draw{"FreeBox"})->Elements.at("itemcode") == "100";
    // About one draw in ten should give this item. Chance alone spreads the count by about 9.5
    // either way, so 30 leaves a little over three times that.
    EXPECT_NEAR(rare, 100, 30);
    EXPECT_EQ(_ann->Call(Draw{"Max"}).Status, 404);
}

TEST_F(BackendTest, WhatIsMalformedOrTooMuchIsRefusedWithAReason)
{
    // A table name is checked as a name and refused with the field at fault, before any row is
    // looked for.
    EXPECT_EQ(_ann->Call(ReadRows{"x; DROP TABLE accounts"}).ErrorText(), "400 field 'table' is missing or invalid");
    EXPECT_EQ(_ann->Call(InsertRow{"T", {{"Nested", Json::array({1})}}}).Status, 400);
    EXPECT_EQ(_ann->Call(InsertRow{"T", {{"Text", std::string(40'000, 'x')}}}).Status, 413);
    // The last body opens 100,000 arrays. It has to be refused like the other malformed ones, not
    // exhaust the stack by its depth.
    for (const std::string& body : {std::string("{"), std::string("[]"), std::string("{}"), std::string(100'000, '[')})
        EXPECT_EQ(_backend.Handle({body}).Status, 400);

    const TransactionWrite thousand{std::vector(1000, WriteEntry::Insert("T", {}))};
    // Five transactions fill the player's share with 5,000 rows. One more row is too many, and
    // deleting makes room again.
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(_ann->Call(thousand));
    EXPECT_EQ(_ann->Call(InsertRow{"T"}).Status, 413);
    EXPECT_TRUE(_ann->Call(DeleteRows{"T"}));
    EXPECT_TRUE(_ann->Call(InsertRow{"T"}));
}

// Rows as large as a row may be, more of them than one request may look through: only a key finds one of them.
TEST_F(BackendTest, ARequestLooksThroughABoundedShareOfThePlayersRows)
{
    const std::string filler(31'000, 'x');
    for (int i = 0; i < 300; ++i) {
        // 300 rows of 31,000 characters come to over 9 MB. Each row by itself is still below the
        // size that is refused.
        const Columns item{{"GUID", fmt::format("g{}", i)}, {"ItemCode", 1000 + i}, {"Level", i % 3}, {"Text", filler}};
        ASSERT_TRUE(_ann->Call(InsertRow{"Bag", item}));
    }
    const std::string inDate = _ann->Call(ReadRows{"Bag", {}, 1})->Rows.at(0)["inDate"];

    // Neither column is a key, so the rows would have to be looked through, and the request is
    // refused with 413 rather than answered in part. The update is refused likewise, though no row
    // has Level 7.
    EXPECT_EQ(_ann->Call(ReadRows{"Bag", {{"Level", 2}, {"Text", "y"}}}).Status, 413);
    EXPECT_EQ(_ann->Call(UpdateRows{"Bag", {{"Level", 7}}, {{"Level", 8}}}).Status, 413);
    // GUID and ItemCode name the last row inserted, which a scan from the start would reach last;
    // inDate names the first.
    for (const Columns& key : {Columns{{"GUID", "g299"}}, Columns{{"ItemCode", 1299}}, Columns{{"inDate", inDate}}}) {
        EXPECT_EQ(_ann->Call(ReadRows{"Bag", key})->Rows.size(), 1u) << key;
        EXPECT_TRUE(_ann->Call(UpdateRows{"Bag", key, {{"Level", 5}}})) << key;
    }
    // Row 299 had Level 2 and was set to 5 above. Finding a row by its key does not drop the other
    // conditions: Level 4 matches nothing.
    EXPECT_EQ(_ann->Call(ReadRows{"Bag", {{"ItemCode", 1299}, {"Level", 5}}})->Rows.size(), 1u);
    EXPECT_TRUE(_ann->Call(ReadRows{"Bag", {{"ItemCode", 1299}, {"Level", 4}}})->Rows.empty());
}

TEST_F(BackendTest, AFloodSlowsOnlyItsSender)
{
    ASSERT_TRUE(_ann->Call(GetUserInfo{}));
    // All copies arrive at one instant of the clock, so no allowance comes back in between and the
    // last copy must be refused. One second later Ann is served again.
    const std::vector flood(3000, IncomingCall{_line->Requests.back()});
    EXPECT_EQ(_backend.Handle(flood).back().Status, 429);
    EXPECT_TRUE(NewPlayer()->Call(GetUserInfo{}));
    _clock.Advance(1s);
    EXPECT_TRUE(_ann->Call(GetUserInfo{}));
}

TEST_F(BackendTest, RequestsThatAreRefusedUnreadCountAgainstTheirAddress)
{
    const std::string unknownApp = ReplaceAll(_line->Requests.front(), ShippedKeys().AppId, "stranger");
    // Proper JSON with the right keys but a call that does not exist, made large by 50,000
    // numbers.
    const std::string unknownCall = Json{{"call", "rows.nothing"},
                                         {"app", ShippedKeys().AppId},
                                         {"key", ShippedKeys().SignatureKey},
                                         {"token", ""},
                                         {"id", 0},
                                         {"with", Json(std::vector<int>(50'000, 1))}}
                                        .dump();
    for (const std::string& body : {std::string("{"), "[" + std::string(100'000, '1') + "]", unknownApp, unknownCall}) {
        const std::vector flood(1500, IncomingCall{body, "10.0.0.9"});
        EXPECT_EQ(_backend.Handle(flood).back().Status, 429) << body.substr(0, 40);
        EXPECT_TRUE(NewPlayer()->Call(GetUserInfo{})) << "another address is not held up";
        // Time for the allowance to recover, so that each kind of body has to use it up by itself.
        _clock.Advance(60s);
    }
}

// What outside traffic can make the server refuse is logged within a bound, each kind within its own.
TEST_F(BackendTest, AFloodOfOneRefusalHidesNoOtherFromTheLog)
{
    // The credential is unknown, which gives a refusal to replay: the third kind below is this
    // very request.
    ASSERT_EQ(_ann->Call(GuestSignIn{std::string(64, 'a')}).Status, 401);
    const std::pair<std::string, std::string> kinds[]{
        {"{", "that cannot be read"},
        {ReplaceAll(_line->Requests.front(), ShippedKeys().AppId, "stranger"), "unknown app id"},
        {_line->Requests.back(), "Refused account.guest from"},
    };
    for (const auto& [flood, floodLine] : kinds) {
        SCOPED_TRACE(floodLine);
        std::vector<std::string> warnings;
        const Log::Listener listener([&](eLogLevel level, std::string_view text) {
            if (level == eLogLevel::Warning)
                warnings.emplace_back(text);
        });
        const auto logged = [&](std::string_view line, std::string_view peer) {
            return std::ranges::count_if(warnings, [&](const std::string& warning) {
                return warning.find(line) != warning.npos && warning.find(peer) != warning.npos;
            });
        };
        // A new backend for each round, so the log allowances start unused.
        Backend backend({.CatalogFolder = TestCatalog(), .Settings = ShippedSettings(), .Clock = _clock});
        backend.Handle(std::vector(1100, IncomingCall{flood, "10.0.0.1"}));
        // 1,100 equal refusals may leave at most ten lines. That the rest were too many must be
        // told at least once.
        EXPECT_LE(logged(floodLine, "10.0.0.1"), 10);
        EXPECT_GE(logged("too many requests", "10.0.0.1"), 1) << "the flood's own excess is told";
        // From a second address, the two kinds that were not flooded must each still be logged
        // exactly once. The flooded kind is sent too, but not judged, as its lines may be used up.
        for (const auto& [body, line] : kinds) {
            backend.Handle(IncomingCall{body, "10.0.0.2"});
            if (body != flood)
                EXPECT_EQ(logged(line, "10.0.0.2"), 1) << line;
        }
    }
}

TEST_F(BackendTest, ATicketAdmitsOnceAtTheRelayOfItsRegionWhileFresh)
{
    const auto issue = [this](const char* region) { return _ann->Call(IssueTicket{region})->Ticket; };
    const DateTime now = _clock.UtcNow();
    const std::string ticket = issue("eu");
    // This checker takes tickets for any region but those listed as served elsewhere, the next one
    // only those for its own region.
    TicketChecker home("secret", {.Elsewhere = {"eu"}});
    TicketChecker europe("secret", {.Own = "eu"});
    // The first four attempts fail in turn on the secret, the region claimed, the altered text and
    // the checker's own place. None of them may use the ticket up, because the fifth must succeed
    // and name the player.
    EXPECT_FALSE(TicketChecker("another", {.Own = "eu"}).Redeem(ticket, "eu", now));
    EXPECT_FALSE(europe.Redeem(ticket, "us", now));
    EXPECT_FALSE(europe.Redeem("9" + ticket, "eu", now));
    EXPECT_FALSE(home.Redeem(ticket, "eu", now));
    EXPECT_EQ(*europe.Redeem(ticket, "eu", now), _ann->Call(GetUserInfo{})->Row.GamerId);
    EXPECT_FALSE(europe.Redeem(ticket, "eu", now));
    EXPECT_FALSE(home.Redeem(ticket, "eu", now));

    const std::string asian = issue("asia");
    EXPECT_FALSE(europe.Redeem(asian, "asia", now));
    EXPECT_TRUE(home.Redeem(asian, "asia", now));
    // Thirty seconds after its issue an unused ticket is too old.
    EXPECT_FALSE(europe.Redeem(issue("eu"), "eu", now + 30s));
    EXPECT_EQ(_ann->Call(IssueTicket{""})->Region, "asia") << "a player who leaves the region to the game";
}

TEST_F(BackendTest, APlannedFailureHitsOneRequestAndWritesNothing)
{
    // Counts requests from here on: the second insert fails and leaves no row, while the first and
    // third go through.
    _ann->Faults().FailNth(2);
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(static_cast<bool>(_ann->Call(InsertRow{"Log", {{"N", n}}})), n != 2);
    EXPECT_EQ(_ann.Column("Log", "N"), Json::array({1, 3}));
}

// Two players keep both reading threads on reads of their own, each with more waiting; a third player's read is
// answered by the first thread to finish one of theirs, not after all of them.
TEST(BackendReaders, TakeTurnsBetweenThePlayersWhoKeepThemBusy)
{
    // Declared before the backend, so that its reading threads are gone before what their answers touch.
    std::mutex lock;
    std::condition_variable_any changed;
    std::vector<std::string> answered;
    // Names whose answers are being held back. All these shared values are used only under the
    // lock.
    std::set<std::string> held;
    const TemporaryFolder folder;
    const ManualClock clock{{2025, 3, 5, 9}};
    Backend backend({.DataFolder = folder.Get(),
                     .CatalogFolder = TestCatalog(),
                     .Settings = ShippedSettings(),
                     .Clock = clock,
                     .Durability = eDurability::Unsynced,
                     .Tickets = {"secret"},
                     .Readers = 2});
    // Whatever ends the test, a held answer is let go before the backend waits for its threads.
    const struct Release {
        // Declared after the backend, so it runs before the backend's destructor; otherwise a held
        // answer would keep its thread waiting there for ever.
        std::function<void()> Do;
        ~Release() { Do(); }
    } release{[&] {
        const std::lock_guard guard(lock);
        held.clear();
        changed.notify_all();
    }};
    // Signs in a new player, makes one read through the client and returns its raw request, to be
    // submitted again without a client. The text is copied out before the device that owns the
    // line is gone.
    const auto readOf = [&backend] {
        auto* line = new LossyTransport(backend);
        TestDevice player{std::unique_ptr<Online::Transport>(line)};
        EXPECT_TRUE(player->SignInAsGuest());
        EXPECT_TRUE(player->Call(ReadRows{"Log"}));
        return line->Requests.back();
    };
    const std::string eve = readOf(), mallory = readOf(), ann = readOf();

    const auto submit = [&](const std::string& body, const std::string& name, bool isHeld) {
        backend.Submit({body, "127.0.0.1"}, [&, name, isHeld](const Response& response) {
            std::unique_lock guard(lock);
            EXPECT_EQ(response.Status, Http::Ok) << name;
            answered.push_back(name);
            if (isHeld)
                held.insert(name);
            changed.notify_all();
            // Waits inside the callback, which keeps the reading thread busy until the name is
            // taken out of the set. A name that is not held passes straight through.
            changed.wait(guard, [&] { return !held.contains(name); });
        });
    };
    const auto waitFor = [&](auto isDone) {
        std::unique_lock guard(lock);
        // A limit of 20 s makes a stuck backend fail the test instead of hanging it.
        return changed.wait_for(guard, 20s, isDone);
    };

    submit(eve, "eve", true);
    ASSERT_TRUE(waitFor([&] { return held.contains("eve"); }));
    // Four more reads wait behind Eve's held one when Mallory's arrives and takes the other
    // thread.
    for (int i = 0; i < 4; ++i)
        submit(eve, "eve again", false);
    submit(mallory, "mallory", true);
    ASSERT_TRUE(waitFor([&] { return held.contains("mallory"); })) << "the other thread has set Eve's reads aside";
    submit(ann, "ann", false);
    {
        const std::lock_guard guard(lock);
        held.erase("eve");
        changed.notify_all();
    }
    EXPECT_TRUE(waitFor([&] { return std::ranges::count(answered, "ann") == 1; }));
    {
        const std::lock_guard guard(lock);
        const auto before = std::ranges::find(answered, "ann");
        // With one thread free again, at most one of Eve's waiting reads may come before Ann's.
        // Serving in order of arrival would let all four go first.
        EXPECT_LE(std::count(answered.begin(), before, "eve again"), 1) << fmt::format("{}", fmt::join(answered, ", "));
        held.clear();
        changed.notify_all();
    }
    // One held and four further reads for Eve, one for Mallory and one for Ann make seven.
    EXPECT_TRUE(waitFor([&] { return answered.size() == 7; }));
}

} // namespace
} // namespace Velk::Server
