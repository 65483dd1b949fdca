/*
 * Resolves the names that shipped sounds, effects, heroes, skills and templates are known by, and
 * fails when one leads nowhere. The tests walk an enum, a table or a folder and put each name
 * through the loader or class registry that has to know it. The template test first picks its
 * files with IsShippedAndWhole, then sends a checking callback over every node with ForEachNode.
 * Most checks are EXPECTs, so one run lists many gaps, while ASSERTs guard what the rest of a test
 * rests on.
 */
#include "combat/skills/ASkillBase.h"
#include "core/effects/FxBase.h"
#include "core/sound/SoundName.h"
#include "data/tables/CharacterTables.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/Template.h"
#include "engine/ui/Sprite.h"
#include "support/ShippedDataTest.h"

namespace Velk::Mobile {

namespace {

// Visits a node before its children, depth first, and hands the same callback down the whole tree.
void ForEachNode(const Blueprint& node, const Callback<const Blueprint&>& visit)
{
    visit(node);
    for (const Blueprint& child : node.Children)
        ForEachNode(child, visit);
}

// The tests bring templates of their own, and one that takes parameters is checked where it is used.
bool IsShippedAndWhole(std::string_view path)
{
    const std::optional<ResourceFile> source = Resources::FindFile(path, ".xml");
    if (!source || source->File.string().starts_with((Install::SourceFolder() / "tests").string()))
        return false;
    // Screens are taken without a look at their text, so a '$' in one does not excuse it. Any
    // other template with a '$' is left out.
    const bool isScreen = path.starts_with("2D/Popups/") || path.starts_with("2D/UIs/");
    return isScreen || ReadFile(source->File)->find('$') == std::string::npos;
}

TEST_F(ShippedData, EverySoundHasARowAndAClip)
{
    // The loop casts row IDs to the enum, so a table of another length ends the test here.
    ASSERT_EQ(std::ssize(Rows<SoundSO>()), ToInt(eSoundName::Max));
    for (const SoundSO::Data& row : Rows<SoundSO>()) {
        SCOPED_TRACE(row.Name);
        EXPECT_EQ(row.Name, EnumName(static_cast<eSoundName>(row.ID)));
        EXPECT_THAT(row.Type, testing::AnyOf("Mono", "Stereo"));
        EXPECT_TRUE(row.Volume > 0 && row.Volume <= 1);
        EXPECT_LE(row.MinDistance, row.MaxDistance);
        if (row.Name.starts_with("BGM_") || row.Name.starts_with("Ambience_"))
            EXPECT_TRUE(row.Loop);

        const auto clip = Resources::Load<AudioClip>("Sound/" + row.Name);
        EXPECT_TRUE(clip && clip->Seconds > 0);
    }
}

// In the game, a kind without a template shows nothing and says nothing.
TEST_F(ShippedData, EveryEffectHasATemplate)
{
    const auto isEffect = [](const Blueprint::ComponentClass& component) {
        // The factory builds a real component, because only an object can be asked whether it
        // derives from FxBase. An unknown class name gives no factory and counts as no effect.
        const ComponentClasses::Factory make = ComponentClasses::Find(component.Name);
        return make && dynamic_cast<FxBase*>(make().get());
    };
    for (const eFxID id : EnumValues<eFxID>()) {
        const auto effect = Resources::Load<Template>(fmt::format("Prefabs/FX/{}", id));
        // Only the root's own components count, so an effect component on a child does not satisfy
        // this.
        EXPECT_TRUE(effect && std::ranges::any_of(effect->Root().Components, isEffect)) << EnumName(id);
    }
    // A hero without its own decoy would leave the spawn burst where its figure should stand.
    for (const eCharacterID hero : EnumValues<eCharacterID>())
        EXPECT_TRUE(EnumFromName<eFxID>(fmt::format("FX_{}Dummy", hero))) << "no decoy for " << EnumName(hero);
}

// A bot's or a player's figure that is missing shows only when a match spawns that hero.
TEST_F(ShippedData, EveryHeroHasItsFigures)
{
    for (const eCharacterID hero : EnumValues<eCharacterID>()) {
        for (const char* path : {"Prefabs/Heroes/{}", "Prefabs/Heroes/Lobby/{}",
                                 "Prefabs/Network/NetworkCharacterUser_{}", "Prefabs/Network/NetworkCharacterAI_{}"}) {
            const std::string name = fmt::format(fmt::runtime(path), EnumName(hero));
            EXPECT_TRUE(Resources::FindFile(name, ".xml")) << "no " << name;
        }
    }
}

TEST_F(ShippedData, EverySkillNamesAClassOfItsOwn)
{
    std::set<std::string> classes;
    for (const SkillCodeSO::Data& skill : Rows<SkillCodeSO>()) {
        SCOPED_TRACE(skill.SkillCode);
        EXPECT_NE(ASkillBase::Create(skill.ClassName), nullptr);
        // A class already in the set makes insert return false. With the comparison after the
        // loop, rows and skill classes match one to one.
        EXPECT_TRUE(classes.insert(skill.ClassName).second);
        ExpectText(skill.NameKeyCode);
        ExpectText(skill.InfoKeyCode);
    }
    EXPECT_THAT(classes, testing::UnorderedElementsAreArray(ASkillBase::ClassNames())) << "a skill class no row names";
}

// A text or sprite that is missing only leaves a gap on a screen, where nothing else would notice it.
TEST_F(ShippedData, TemplatesNameOnlyClassesTextsAndSpritesThatExist)
{
    const auto expectReferences = [](const Blueprint& node) {
        for (const Blueprint::ComponentClass& component : node.Components)
            EXPECT_TRUE(ComponentClasses::Find(component.Name)) << "no class " << component.Name;
        for (const Attribute& attribute : node.Fields.Attributes) {
            // A leading '@' marks a text key, so "@rank_1" is looked up as "rank_1".
            if (attribute.Value.starts_with('@'))
                ExpectText(attribute.Value.substr(1));
            // An empty sprite value is allowed. Any other must both parse and leave a sprite in
            // the pointer.
            if (SpritePtr sprite; attribute.Name == "sprite" && !attribute.Value.empty())
                EXPECT_TRUE(ParseField(attribute.Value, sprite) && sprite) << "no sprite " << attribute.Value;
        }
    };
    for (const char* folder : {"Stages", "Scenes", "Controllers", "2D", "Widgets", "Prefabs"}) {
        // Without this, a folder that lists nothing would pass with no template checked.
        ASSERT_THAT(Resources::List(folder), testing::Not(testing::IsEmpty())) << folder;
        for (const std::string& path : Resources::List(folder)) {
            SCOPED_TRACE(path);
            if (IsShippedAndWhole(path))
                ForEachNode(Resources::Require<Template>(path)->Root(), expectReferences);
        }
    }
}

} // namespace

} // namespace Velk::Mobile
