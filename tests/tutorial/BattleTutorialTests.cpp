/*
 * Drives the tutorial by messages and checks the HP limits of its lessons, the potion, the kill
 * log and the chapter stored at the end. The battle tests start in the tutorial scene and jump to
 * a lesson by clearing the chapters before it. The signed-in test goes through the lobby first,
 * because it reads and writes the account's row.
 */
#include "core/registries/SceneManager.h"
#include "engine/ui/Widget.h"
#include "support/GameTest.h"
#include "tutorial/characters/TutorialCharacter.h"

namespace {

using enum eTutorialChapter;

class BattleTutorial : public GameTest {
protected:
    BattleTutorial() : GameTest("--scene TutorialScene") { Play("until StartTutorial"); }

    // Passes over the tasks on the way, and starts that chapter's.
    void AdvanceTo(eTutorialChapter chapter)
    {
        // Clears the chapters from StartTutorial up to the wanted one, which is itself only
        // started.
        for (eTutorialChapter passed = StartTutorial; passed < chapter; passed = ChapterAfter(passed))
            Message::Send(ClearChapterMsg{.TutorialChapter = passed});
        Message::Send(StartChapterMsg{.TutorialChapter = chapter});
    }

    static TutorialCharacter& Fighter(std::string_view name)
    {
        return Drive::Driver::RequireShown(name).Get<TutorialCharacter>();
    }

    static int HpAfterHit(TutorialCharacter& victim, int damage)
    {
        // The two fighters have the ids 0 and 1, so 1 - PlayerID names the other one as the
        // attacker.
        victim.AttackHit(1 - victim.PlayerID, eCharacterID::Ariel, eWeaponKind::Bow, damage, false);
        return victim.Hp;
    }
};

TEST_F(BattleTutorial, OnlyTheOpponentLosesMoreThanHalfAndOnlyInTheLastLesson)
{
    AdvanceTo(UseDoubleTab);
    TutorialCharacter& player = Fighter("_objectRoot/Player");
    TutorialCharacter& opponent = Fighter("_objectRoot/Opponent");
    EXPECT_EQ(HpAfterHit(opponent, 40), 60);
    // 60 - 15 would be 45, but before the last lesson the HP stops at half, here 50.
    EXPECT_EQ(HpAfterHit(opponent, 15), 50);

    AdvanceTo(Kill);
    // Even a hit worth the full HP leaves the player half, in the last lesson too.
    EXPECT_EQ(HpAfterHit(player, player.OriginHp), player.OriginHp / 2);
    // The opponent still has its 50 from the earlier lesson, and now 50 - 15 = 35 may pass below
    // half.
    EXPECT_EQ(HpAfterHit(opponent, 15), 35);
    EXPECT_EQ(HpAfterHit(opponent, 99), 0);
    Play("until CtrlTutorialEnd 2");
}

TEST_F(BattleTutorial, ThePotionLessonHalvesTheHpAndAPotionGivesAQuarterBack)
{
    AdvanceTo(UsePotion);
    const TutorialCharacter& player = Fighter("_objectRoot/Player");
    EXPECT_EQ(player.Hp, player.OriginHp / 2);
    Play("wait 1\ntap _maskBtn");
    // Half from the lesson and a quarter from the potion make 0.75; the tolerance of 1 leaves room
    // for rounding to whole HP.
    EXPECT_NEAR(player.Hp, player.OriginHp * 0.75, 1);
    Play(fmt::format("expect Player/_hpTxt {}", player.Hp));
}

TEST_F(BattleTutorial, TheKillLogNamesTheZone)
{
    AdvanceTo(Kill);
    // No attacker is named, so the log has to take the word Zone from IsMagnetic.
    Message::Send(ShowKillLogMsg{.IsMagnetic = true, .VictimName = "Stray"});
    Play("expect attackerText Zone\nexpect victimText Stray");
    const Rect row = Drive::Driver::RequireShown("killLogFolder/_killLogTemplate").Get<Widget>().ScreenRect();
    // The row of the log must not overlap these pieces of the screen.
    for (std::string_view piece : {"_miniMapObj", "_skipBtn", "_rewardObj"})
        EXPECT_TRUE(row.Intersection(Drive::Driver::RequireShown(piece).Get<Widget>().ScreenRect()).IsEmpty()) << piece;
}

class SignedInTutorial : public GameTest {
protected:
    void SkipWithStoredChapter(int chapter)
    {
        // Stored before the scene changes, so the tutorial begins and ends with this value in the
        // row.
        Play(fmt::format("set UserDB ClearTutorialChapter {}", chapter));
        SceneManager::ChangeScene(eSceneName::TutorialScene);
        Play("until StartTutorial\nuntil-gone _fadeMainImg\nwait 1\ntap TutorialPopup/_skipBtn\n"
             "until TutorialSelectCharacterUI\nuntil-gone _fadeMainImg\nwait 1");
    }
};

TEST_F(SignedInTutorial, TheEndStoresItsChapterButNeverLowersOne)
{
    Play("include steps/first-lobby.steps");
    // From 0 the end raises the row to 9. Starting from 10 it has to stay 10, which an
    // unconditional write of 9 would break.
    SkipWithStoredChapter(0);
    Play("expect-row UserDB ClearTutorialChapter 9");
    SkipWithStoredChapter(10);
    Play("expect-row UserDB ClearTutorialChapter 10");
}

} // namespace
