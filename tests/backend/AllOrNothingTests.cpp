/*
 * Checks that an operation either stores its whole result and reports success, or reports failure
 * and changes neither the stored rows nor the watched models. Each test builds a list of named
 * attempts and hands it to Check, which repeats an attempt while failing a later request each
 * time. The operations of one list share an account and run in order, so later ones see what
 * earlier ones stored.
 */
#include "data/player/PlayerInfo.h"
#include "data/rewards/SurvivalDataModel.h"
#include "support/BackendTest.h"

namespace Velk::Mobile {
namespace {

using namespace Constants;
using Manager = BackendManager;

constexpr int Spear = 100000000, Helmet = 200000000, Ring = 400200000;

// A player who can afford everything, and every operation that writes.
class AllOrNothing : public BackendTest {
protected:
    // Answers what the caller was told.
    using Attempt = std::function<bool()>;

    // Stocks the account so that no operation is refused for lack of means. A refusal would write
    // nothing and so fail the expectations for the spared attempt in Check. The play and kill
    // counters stand at their maximum because those two claims pay only from a filled counter.
    AllOrNothing()
    {
        MakeAccount(1'000'000, 100'000);
        Store<UserDB>({{"RewardPlayCount", MAX_REWARD_PLAY_CNT}, {"RewardKillCount", MAX_REWARD_KILL_CNT}});
        StoreItems({{STONE_CODE, 9000}, {ABRASIVE, 9000}, {ACCESSORIES_INGREDIENT, 9}, {RING_BLUEPRINT, 9}});
        StoreItems({{HIGHCLASS_ARMORBOX_10, 1}, {Lv1_GOLDBOX_CODE, 2}, {Lv1_DIABOX_CODE, 2}, {CRAFTING_BOX, 4}});
    }

    template <class Operation, class... Arguments>
    Attempt Calling(Operation operation, Arguments... arguments)
    {
        // Operations that answer with a bool are called directly, the others go through Ask, which
        // supplies the completion and waits for it. Both lambdas capture by copy, so every
        // repetition sends the same arguments, long after the list was built.
        if constexpr (std::is_invocable_r_v<bool, Operation, Manager&, Arguments...>)
            return [=] { return (Gateway().*operation)(arguments...); };
        else
            return [=, this] { return Ask(operation, arguments...).IsSuccess(); };
    }

    Attempt Claiming(void (Manager::*operation)(Callback<const RewardByCountPacket*>))
    {
        return [=, this] {
            // These claims hand their callback a pointer to the packet instead of taking a
            // completion, so the packet is passed on to the one that Await waits for.
            const auto claim = [=](Completion<> done) { (Gateway().*operation)([=](auto* packet) { done(*packet); }); };
            return Await(claim).IsSuccess();
        };
    }

    // The parts of the models that some operation changes by itself.
    static Json ModelState()
    {
        // The Json holds copies, so a snapshot taken before an attempt does not follow later
        // changes to the models.
        const UserInfoData& info = User().UserInfo();
        return {User().GetWealth(eWealthID::Diamond), info.CharacterSkinCodes,
                info.CharacterSkinCodeList,           info.FreeBattlepassRewardGUIDs,
                Models::CurrentHero().SkinCode,       Gateway().AttendanceAdmin().IsUpdate()};
    }

    // Fails the first request, then the second, and so on until the operation gets through.
    void Check(const std::vector<std::pair<const char*, Attempt>>& operations)
    {
        // An operation that makes two requests runs three times: request 1 fails, then request 2,
        // and the third time the fault is never reached, so the operation must succeed and end the
        // loop.
        for (const auto& [name, attempt] : operations) {
            // One snapshot serves all repetitions, since a failed attempt must leave everything as
            // it was.
            const Json rows = StoredState(), models = ModelState();
            for (int request = 1;; ++request) {
                SCOPED_TRACE(fmt::format("{}, failing request {}", name, request));
                Client().Faults().FailNth(request);
                const bool isToldSuccess = attempt();
                // A fault still pending means the operation made fewer requests than the number to
                // fail, so nothing went wrong. The exchange also disarms it, or it would hit a
                // later request such as those of ReloadPlayer.
                const bool wasSpared = std::exchange(Client().Faults(), {}).IsPending();
                EXPECT_EQ(isToldSuccess, wasSpared);
                // Works both ways: a failed attempt must not change a row, and a spared one must
                // change something, so an operation that writes nothing cannot pass.
                EXPECT_EQ(StoredState() != rows, wasSpared) << Json::diff(rows, StoredState());
                if (wasSpared)
                    break;
                EXPECT_EQ(ModelState(), models);
            }
            // Brings the models in line with what the successful attempt stored, before the next
            // operation takes its snapshots.
            ReloadPlayer();
        }
    }
};

TEST_F(AllOrNothing, HeroesAndTheProfile)
{
    const CharacterInfoData hero = Models::CurrentHero();
    // Bought beforehand, because making another hero the current one needs a second hero.
    const std::string second =
        Succeeded(Ask(&Manager::PurchaseCharacter, "shop_character_ariel")).CharacterPacket.Character.GUID;
    // The braces evaluate from left to right before Check starts, so the pieces from StoreEquip
    // are already in its first snapshot and are not taken for changes. Order matters inside the
    // list too: skin 10001 is bought before it is put on, and points are spent before they are
    // reset. The skill is the stored code plus one, so that the row really changes.
    Check({
        {"chapter", Calling(&Manager::ClearTutorialChapter, 11)},
        {"name", Calling(&Manager::ChangePlayerName, "Renamed")},
        {"weapon", Calling(&Manager::ChangeCharacterWeaponItem, StoreEquip(Spear)->GUID)},
        {"armour", Calling(&Manager::ChangeCharacterArmorItem, StoreEquip(Helmet)->GUID, 0)},
        {"accessory", Calling(&Manager::ChangeCharacterAccessoriesItem, eAccessoriesKind::Ring, hero.GUID, "",
                              StoreEquip(Ring)->GUID)},
        {"skill", Calling(&Manager::ChangeSkill, eNetworkButtonID::Swipe, Stored<CharacterDB>().SwipeSkillCode + 1)},
        {"stat points",
         Calling(&Manager::AddCharacterStatPoint, hero.GUID, std::map{std::pair{eCharacterStatusID::Hp, 2}})},
        {"stat reset", Calling(&Manager::InitCharacterStat, hero.GUID)},
        {"awakening", Calling(&Manager::CharacterAwakening, hero, 500)},
        {"skin purchase", Calling(&Manager::PurchaseCharacterSkinCode, 10001)},
        {"skin", Calling(&Manager::ChangeSkinCode, 10001)},
        {"current hero", Calling(&Manager::SetCurrentCharacter, second)},
        {"starter", Calling(&Manager::TutorialSelectCharacter, eCharacterID::Hanjo)},
    });
}

TEST_F(AllOrNothing, TheStoreAndStamina)
{
    // The same weapon box is taken once paid and once free, since the two ways are charged
    // differently: one costs diamonds, the other stamps a timer.
    Check({
        {"gold", Calling(&Manager::PurchaseWealth, "shop_gold_1000")},
        {"potions", Calling(&Manager::PurchaseGeneralItem, "shop_etc_healpotion", 3)},
        {"paid box", Calling(&Manager::PurchaseEquipBox, eProductKey::shop_etc_upscale_weaponbox, false)},
        {"free box", Calling(&Manager::PurchaseEquipBox, eProductKey::shop_etc_upscale_weaponbox, true)},
        {"ten boxes", Calling(&Manager::PurchaseEquipBox, eProductKey::shop_etc_upscale_armorbox_10, false)},
        {"hero", Calling(&Manager::PurchaseCharacter, "shop_character_freya")},
        {"slots", Calling(&Manager::AddInventorySlot, 2)},
        {"pass", Calling(&Manager::PurchaseBattlepass, eBattlepassKind::Premium)},
        {"stamina", Calling(&Manager::SetStamina, 15, true)},
        {"stamina for diamonds", Calling(&Manager::PurchaseStaminaDefault, 35, 100)},
        {"stamina for an advertisement", Calling(&Manager::PurchaseStaminaAD, 40)},
    });
}

TEST_F(AllOrNothing, BoxesAndTheBlacksmith)
{
    // Two of two gold boxes and one of two diamond boxes cover both a stack that runs out and one
    // that is only lowered. Selling and dismantling each get pieces of their own, because the sale
    // removes its pieces before the dismantling runs.
    Check({
        {"boxes", Calling(&Manager::OpenEquipBox, HIGHCLASS_WEAPONBOX_CODE, 4, 3)},
        {"box of ten", Calling(&Manager::OpenEquipBoxX10, HIGHCLASS_ARMORBOX_10, 5)},
        {"gold boxes", Calling(&Manager::OpenGoldBox, 1'000'000, Lv1_GOLDBOX_CODE, 2)},
        {"diamond box", Calling(&Manager::OpenDiaBox, 100'000, Lv1_DIABOX_CODE, 1)},
        {"crafting boxes", Calling(&Manager::OpenCraftingBox, CRAFTING_BOX, 4)},
        {"reinforcing", Calling(&Manager::Reinforce, *StoreEquip(Spear))},
        {"selling",
         Calling(&Manager::SellEquipItemProcess, std::vector{StoreEquip(Spear)->GUID, StoreEquip(Ring)->GUID})},
        {"dismantling", Calling(&Manager::DismantleEquipItem, std::vector{StoreEquip(Spear), StoreEquip(Ring)}, 5, 7)},
        {"crafting", Calling(&Manager::CraftingAccessories, eAccessoriesKind::Ring, 3)},
    });
}

TEST_F(AllOrNothing, ResultsAndRewards)
{
    // The mail must exist before the list below is built, because its inDate is read there and not
    // when the attempt runs.
    SendMail({.Title = "Gift", .Rewards = {{21000, 1000}, {13300, 2}}});
    Gateway().AttendanceAdmin().LoadDB();
    // A gained box and a used potion make the match change item stacks as well as the player's
    // row.
    PlayerInfo winner{.KillCnt = 2, .Ranking = 1, .UsePotionCount = 1};
    winner.GetBoxCnts.Add(Lv1_GOLDBOX_CODE, 1);
    Check({
        {"season", Calling(&Manager::CheckBattlepassSeason)},
        {"plays", Claiming(&Manager::GetRewardByPlayCount)},
        {"kills", Claiming(&Manager::GetRewardByKillCount)},
        {"lobby advertisement", Calling(&Manager::GetRewardByAdCount)},
        {"store advertisement", Calling(&Manager::GetRewardByAdShopItem, "shop_dia_ad")},
        {"quest", Calling(&Manager::GetQuestReward, eQuestCategory::Daily, "20000_1_1_0", 13300, 2)},
        {"pass step", Calling(&Manager::GetBattlepassReward, eBattlepassKind::Free, 2)},
        {"reward", Calling(&Manager::GetReward, 22000, 5)},
        {"attendance", Calling(&Manager::GetAttendanceReward, 1)},
        {"mail", Calling(&Manager::ReceivePost, ePostType::Admin, Gateway().GetPostList().at(0).inDate)},
        {"match", Calling(&Manager::GameResult, winner, 0.0f)},
        {"survival", Calling(&Manager::SurvivalGameResult, SurvivalRewardInfoData{10, 20, 30})},
    });
}

} // namespace
} // namespace Velk::Mobile
