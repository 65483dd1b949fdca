/*
 * Checks how stamina is charged for a match, refilled with time and bought, by entering the
 * stamina admin against an account whose stored rows the test has written. The fixture backdates
 * the time stamp to stand for time that has passed, and lets the game run where a point has to
 * arrive while playing. Results are read in up to three places, which must agree: the last message
 * announced, the user model in memory and the stored row.
 */
#include "data/rewards/RewardTimeDataModel.h"
#include "progression/stamina/StaminaAdmin.h"
#include "support/BackendTest.h"

namespace Velk::Mobile {
namespace {

class Stamina : public BackendTest {
protected:
    // The 50 is the diamonds that the purchase test starts from.
    Stamina() { MakeAccount(0, 50); }

    // The admin leaves first and enters last, so that the stored rows and the flag are in place
    // when it reads them. The flag says whether a match has just been played and is still to be
    // charged.
    void EnterWith(int stamina, int stampAgeSeconds, bool hasPlayed)
    {
        _admin.Exit();
        Store<UserDB>({{"Stamina", stamina}});
        Store<RewardTimeDB>(
            {{"StaminaDateTime", (Engine::LocalNow() - std::chrono::seconds(stampAgeSeconds)).ToText()}});
        Models::Game().IsPlayGame = hasPlayed;
        _admin.Enter();
    }

    // Needs at least one message to have arrived, since back() on an empty list is undefined. The
    // reference holds only until the next message.
    const SetStaminaTxtMsg& Announced() const { return _inbox.Records.back(); }

    StaminaAdmin& _admin = Node::Create("StaminaAdmin").Add<StaminaAdmin>();
    Inbox<SetStaminaTxtMsg> _inbox;
};

TEST_F(Stamina, EnteringChargesTheMatchAndAddsWhatIsOverdue)
{
    struct Case {
        int Before, StampAge;
        bool HasPlayed;
        int After, SecondsToNext;
    };
    // A match costs 5 and the refill stops at 20. From 20, the match leaves 15 and the old stamp
    // counts for nothing, as the store was full: a whole minute remains. From 3 the charge stops
    // at 0, and a stamp 20 s old leaves 40 s. From 10, 590 s bring nine points; from 17, 660 s
    // would bring eleven but stop at 20.
    for (const Case& c : {Case{20, 900, true, 15, 60}, Case{22, 900, true, 17, 60}, Case{25, 900, true, 20, 0},
                          Case{3, 20, true, 0, 40}, Case{12, 20, false, 12, 40}, Case{10, 61, false, 11, 0},
                          Case{10, 590, false, 19, 0}, Case{17, 660, false, 20, 0}}) {
        SCOPED_TRACE(fmt::format("{} stamina, stamped {} s ago", c.Before, c.StampAge));
        EnterWith(c.Before, c.StampAge, c.HasPlayed);
        EXPECT_EQ(Announced().StaminaCnt, c.After);
        EXPECT_EQ(Announced().IsMax, c.After >= 20);
        // The clock runs on between stamping and entering, hence the second of tolerance.
        EXPECT_NEAR(Announced().TotalSecond, c.SecondsToNext, 1);
        EXPECT_EQ(Stored<UserDB>().Stamina, c.After);
        EXPECT_FALSE(Models::Game().IsPlayGame);
    }
}

// If the very old date set here were taken for the last refill, years of points would be overdue
// and fill the 5 just charged back up to 20. The result must stay at 15.
TEST_F(Stamina, AnUnreadableStampDoesNotRefundTheMatch)
{
    DataModelManager::Require<RewardTimeDataModel>().SetCurrRewardTime(eRewardTimeID::Stamina,
                                                                       BackendManager::GetFirstDateToString());
    EnterWith(20, 900, false);
    Models::Game().IsPlayGame = true;
    Client().Faults().FailNth(2);
    _admin.Enter();
    EXPECT_EQ(User().UserInfo().Stamina, 15);
}

TEST_F(Stamina, APointArrivesEachMinuteUntilItIsFull)
{
    EnterWith(18, 0, false);
    // Slightly more than the minute that a point takes, so that a late frame does not matter.
    Run(63);
    EXPECT_EQ(Announced().StaminaCnt, 19);
    Run(63);
    EXPECT_TRUE(Announced().IsMax);
    // Emptied so that a message in the third minute, when stamina is already full, would show.
    _inbox.Records.clear();
    Run(63);
    EXPECT_TRUE(_inbox.Records.empty());
    EXPECT_EQ(Stored<UserDB>().Stamina, 20);
}

TEST_F(Stamina, APurchaseCountsOnlyOnceItIsStored)
{
    EnterWith(19, 0, false);
    Client().Faults().FailShare(1, 0);
    EXPECT_FALSE(_admin.PurchaseStamina(ePriceType::Diamond));
    EXPECT_FALSE(_admin.PurchaseStamina(ePriceType::AD));
    // Requests succeed again from here, so the refusal of Gold is due to the price type and not to
    // a failed write.
    Client().Faults().FailShare(0, 0);
    EXPECT_FALSE(_admin.PurchaseStamina(ePriceType::Gold));
    EXPECT_EQ(User().UserInfo().Stamina, 19);
    EXPECT_EQ(User().GetWealth(eWealthID::Diamond), 50);

    EXPECT_TRUE(_admin.PurchaseStamina(ePriceType::Diamond));
    EXPECT_TRUE(_admin.PurchaseStamina(ePriceType::AD));
    // Over a minute passes with stamina above 20, and the total must still read 44. Together the
    // two purchases cost 20 diamonds, from 50 to 30.
    Run(70);
    EXPECT_EQ(Announced().StaminaCnt, 44);
    EXPECT_EQ(Stored<UserDB>().Stamina, 44);
    EXPECT_EQ(Stored<UserDB>().Diamond, 30);
    EXPECT_EQ(User().GetWealth(eWealthID::Diamond), 30);
}

} // namespace
} // namespace Velk::Mobile
