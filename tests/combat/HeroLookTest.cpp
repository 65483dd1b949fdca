/*
 * Plays the hero prefabs through their animation states and checks the events that their clips
 * raise, then checks that hero graphs and weapon assets can be loaded. Spawn must come first in a
 * test that uses PlaysOut or _heard, since it sets the animator and counts events by name. The
 * counts run on through a test and are not reset between steps.
 */
#include "data/Enums.h"
#include "engine/animation/Animator.h"
#include "engine/render/Model.h"
#include "support/ShippedDataTest.h"

namespace Velk::Mobile {
namespace {

class HeroLook : public EngineTest, public testing::WithParamInterface<std::string> {
protected:
    void Spawn(const std::string& folder)
    {
        _animator = Instantiate(folder + GetParam()).Find<Animator>();
        // The names must match those in the clips letter for letter, odd spelling included, or the
        // count stays 0.
        for (const char* event : {"OnShoot", "OnSkillAnimExecuteEvent", "OnDieAnimEnd", "OnSpeicalIdle_1_FX"})
            _animator->Listen(event, _animator, [this, event] { ++_heard[event]; });
    }

    bool PlaysOut(std::string_view state)
    {
        // Stops at 0.9 of the state, before a transition at its end can leave it. Joined with &&,
        // two calls also check the order of the states.
        return RunUntil([&] { return _animator->IsInState(state) && _animator->NormalizedTime() > 0.9f; }, 5);
    }

    Animator* _animator = nullptr;
    std::map<std::string, int> _heard;
};

TEST_P(HeroLook, PlaysThroughAFight)
{
    Spawn("Prefabs/Heroes/");
    EXPECT_GT(_animator->ClipLength(GetParam() + "_Atk"), 0);

    _animator->SetInteger("State", 2);
    _animator->SetTrigger("OnAtk");
    ASSERT_TRUE(PlaysOut("Attack_1") && PlaysOut("Attack_2"));
    // The count covers both attacks: one shot in each makes 2, while Ridav's two come to 10.
    EXPECT_EQ(_heard["OnShoot"], GetParam() == "Ridav" ? 10 : 2);

    _animator->SetTrigger("OnInherence");
    ASSERT_TRUE(PlaysOut("InherenceSkill_0"));
    EXPECT_EQ(_heard["OnSkillAnimExecuteEvent"], GetParam() == "Hanjo" ? 2 : 1);

    // An attack asked for in the same step must not cut the roll short: the game waits for its end.
    _animator->SetTrigger("OnAtk");
    _animator->SetTrigger("OnDodge");
    _animator->SetInteger("State", 0);
    ASSERT_TRUE(PlaysOut("Roll") && PlaysOut("Idle"));

    _animator->SetTrigger("OnDie");
    // Running on after the death shows that its end is reported once and not repeated.
    Run(2);
    EXPECT_EQ(_heard["OnDieAnimEnd"], 1);
}

TEST_P(HeroLook, ReturnsFromASpecialIdleInTheLobby)
{
    Spawn("Prefabs/Heroes/Lobby/");
    _animator->SetInteger("SpecialIndex", 1);
    _animator->SetTrigger("OnSpecial");
    ASSERT_TRUE(PlaysOut("Special1") && PlaysOut("Idle"));
    EXPECT_EQ(_heard["OnSpeicalIdle_1_FX"], 1);
}

TEST_P(HeroLook, HasAGraphThatFitsItsModel)
{
    const std::string xml =
        fmt::format(R"(<Animator graph="Animators/{0}"><Model source="Models/Heroes/{0}"/></Animator>)", GetParam());
    EXPECT_EQ(Build(xml).Get<Animator>().StateName(), "Idle");
}

std::vector<std::string> EveryHero()
{
    std::vector<std::string> names;
    // The names come from the enum, so a new hero is tested without a change here, and needs
    // prefabs, a graph and a model under its enum name.
    for (const eCharacterID hero : EnumValues<eCharacterID>())
        names.emplace_back(EnumName(hero));
    return names;
}

INSTANTIATE_TEST_SUITE_P(All, HeroLook, testing::ValuesIn(EveryHero()));

TEST_F(ShippedData, EveryWeaponHasATemplateAndAnIcon)
{
    const ItemDataModel& items = DataModelManager::Require<ItemDataModel>();
    for (const int code : EquipmentCodes()) {
        if (ItemDataModel::ItemCodeToCategory(code) != eItemCategory::Weapon)
            continue;
        const auto kind = static_cast<eWeaponKind>(ItemDataModel::ItemCodeToKindNum(code));
        Node& weapon = Instantiate(fmt::format("Prefabs/Weapon/{}_{}", kind, items.ItemCodeToName(code)));
        // The code is printed on failure because one loop covers the whole list and goes on after
        // a miss.
        EXPECT_TRUE(weapon.FindInTree<Velk::Model>()) << code;
        EXPECT_TRUE(Resources::FindFile("Sprites/Items/" + items.ItemCodeToIcon(code), ".png")) << code;
    }
}

} // namespace
} // namespace Velk::Mobile
