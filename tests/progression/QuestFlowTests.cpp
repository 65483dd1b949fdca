/*
 * Plays scripted sessions of the game and checks that each one moves on the quests it ought to.
 * Every entry of a table holds a name, a script and the quest kinds expected of it, and becomes a
 * test of its own. The single test body runs the script to its end and only then reads quest
 * progress from the models, so what counts is the state the game is left in, in many entries after
 * a restart. The check goes one way: a quest that advances without being listed goes unnoticed.
 */
#include "data/Models.h"
#include "support/GameTest.h"

namespace Velk::Mobile {
namespace {

using enum eQuestKind;

// Something that a player does, and the kinds of quest that it must advance.
struct Flow {
    std::string Name;
    // Handed whole to the script player, so it may be one include or many steps. The indentation
    // inside the raw strings below is part of the text.
    std::string Script;
    std::vector<eQuestKind> Kinds;
};

// GoogleTest finds this by argument-dependent lookup, and the name generator at the bottom uses it
// too. The printed text therefore ends up in the test's name and must be unique and made of
// letters, digits or underscores.
void PrintTo(const Flow& flow, std::ostream* out) { *out << flow.Name; }

// A kind may stand in several entries, as AddBox does in Match and Store; each entry must then
// advance it by itself.
const Flow Flows[]{
    {"FirstVisit", "include steps/first-lobby.steps", {Login, AddCharacter}},
    {"Match",
     R"(include steps/first-lobby.steps
        insert GeneralItemDB "{\"ItemCode\": 303000000, \"Count\": 7}"
        set CharacterDB Level 5
        restart
        include steps/lobby.steps
        choose-mode BattleRoyal
        include steps/battle.steps
        toughen
        key R
        take-box
        slay
        include steps/leave-result.steps
        restart
        include steps/lobby.steps)",
     {Play, Kill, Ranking, Potion, AddBox, CharacterLevelUp, AccountLevelUp}},
    {"Survival",
     R"(include steps/first-lobby.steps
        choose-mode Survival
        tap _gameStartBtn
        until SurvivalUI
        toughen
        wait 9
        slay
        wait 9
        slay
        wait 9
        slay
        wait 9
        slay
        wait 9
        slay
        wait 3
        key Esc
        tap CheckPopup/_okBtn
        until SurvivalResultPopup
        tap SurvivalResultPopup/_goToLobbyBtn
        include steps/lobby.steps
        restart
        include steps/lobby.steps)",
     {ClearWave}},
    {"Store",
     R"(include steps/first-lobby.steps
        set UserDB Diamond 9000
        set UserDB InventorySlotCount 100
        restart
        include steps/lobby.steps
        tap LobbyBottomUI/Store
        tap _itemTabTg
        tap shop_etc_upscale_weaponbox_10/_labelBtn
        tap PurchaseCheckPopup/_purchaseBtn
        tap _boxDirection
        until StoreOpenBoxItemListPopup
        wait 1
        restart
        include steps/lobby.steps)",
     {BuyItem, AddBox, OpenBox, AddItem}},
    {"Account",
     R"(include steps/first-lobby.steps
        tap _profileBtn
        tap _editBtn
        tap _inputField
        type Foxglove
        tap ChangePlayerNamePopup/_okBtn
        until-gone ChangePlayerNamePopup
        tap UserProfilePopup/_closeBtn
        tap _gameSettingBtn
        tap _googleRoot/_loginBtn
        tap IdentityChooser/_newBtn
        until _googleRoot/_logoutBtn
        restart
        include steps/lobby.steps)",
     {EditNickname, LinkAccount}},
    {"Skill",
     R"(include steps/first-lobby.steps
        tap LobbyBottomUI/Character
        tap _swipeSkillBtn
        tap _skillListTr/SkillSlotBtn[1]
        tap _selectBtn
        until-gone SelectSkillPopup)",
     {EditSkill}},
    {"Blacksmith", "include blacksmith.play", {Disassembly, DisassemblyOrSell}},
    {"Equipment", "include equipment.play", {Reinforce, UseReinforceStone, WearEquip}},
    {"Boxes", "include boxes.play", {OpenBox, AddInventorySlot}},
};

class QuestFlow : public GameTest, public testing::WithParamInterface<Flow> {};

TEST_P(QuestFlow, AdvancesItsQuests)
{
    // Inside the fixture this name finds the inherited member function, because class scope is
    // searched before the namespace. In the table above the same word is the enumerator brought in
    // by the using enum line.
    Play(GetParam().Script);

    const QuestAdmin& quests = Models::Quests().QuestAdmin();
    // Quests of one kind fall together here, so a single quest with a count above zero is enough
    // for its kind.
    std::set<eQuestKind> advanced;
    for (const auto& [code, quest] : quests.QuestTableDatas())
        if (quests.GetMyQuestData(code).currCnt > 0)
            advanced.insert(QuestAdmin::CodeToKind(code));
    // An EXPECT lets the loop go on, so one run names every missing kind.
    for (const eQuestKind kind : GetParam().Kinds)
        EXPECT_TRUE(advanced.contains(kind)) << EnumName(kind);
}

// With the Store entry, for example, the full name is
// Progression/QuestFlow.AdvancesItsQuests/Store.
INSTANTIATE_TEST_SUITE_P(Progression, QuestFlow, testing::ValuesIn(Flows), testing::PrintToStringParamName());

} // namespace
} // namespace Velk::Mobile
