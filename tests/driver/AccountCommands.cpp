#include "data/Models.h"
#include "driver/Driver.h"
#include "engine/device/Input.h"
#include "engine/device/Screen.h"
#include "online/Services.h"

#include <set>

namespace Velk::Drive {
namespace {

using namespace Mobile;

// Lists what the models say the player owns, one line a thing, and fails on what no account may hold.
class Holdings {
public:
    Holdings()
    {
        const UserInventoryData& inventory = Models::User().UserInventory();
        for (const eWealthID id : {eWealthID::Gold, eWealthID::Diamond})
            AddAmount(std::string(EnumName(id)), Models::User().GetWealth(id));
        AddAmount("Bag slots", inventory.InventroySlotCount);
        for (const auto& [code, stack] : inventory.GeneralItems)
            AddAmount(fmt::format("Item {}", code), stack->Count);
        for (const EquipItemMap* bag : {&inventory.WeaponItems, &inventory.ArmorItems, &inventory.AccessoriesItems})
            for (const auto& [guid, piece] : *bag)
                AddPiece(*piece, "the bag");
        for (const CharacterInfoPtr& hero : Models::User().UserCharacters().CharacterList())
            AddHero(*hero);
        _lines.insert(fmt::format("Playing {}", EnumName(Models::CurrentHero().CharacterID)));
    }

    std::string MissingFrom(const Holdings& other) const
    {
        std::vector<std::string> missing;
        std::ranges::set_difference(_lines, other._lines, std::back_inserter(missing));
        return fmt::format("{}", fmt::join(missing, "; "));
    }

    bool operator==(const Holdings&) const = default;

private:
    void AddAmount(const std::string& name, int amount)
    {
        if (amount < 0)
            Fatal("{} is {}", name, amount);
        _lines.insert(fmt::format("{}: {}", name, amount));
    }

    void AddPiece(const EquipItemData& piece, std::string_view place)
    {
        if (!_pieces.insert(piece.GUID).second)
            Fatal("the piece {} is in {} and elsewhere too", piece.GUID, place);
        _lines.insert(fmt::format("Piece {} ({} +{}, value {}, {} options) in {}", piece.GUID, piece.Code,
                                  piece.ReinforceCount, piece.TotalValue(), piece.OptionDataList.size(), place));
    }

    void AddHero(const CharacterInfoData& hero)
    {
        const std::string_view name = EnumName(hero.CharacterID);
        _lines.insert(fmt::format("{}: level {}, exp {}, awakened {}, skin {}, skills {} and {}", name, hero.Level,
                                  hero.Exp, hero.AwakeningCount, hero.SkinCode, hero.SwipeSkillCode,
                                  hero.DoubletabSkillCode));
        AddAmount(fmt::format("{}'s free points", name), hero.BonusStatusPoint);
        for (const auto& [id, status] : hero.Status)
            AddAmount(fmt::format("{}'s {} points", name, EnumName(id)), status.AddStatusPoint);
        for (const EquipItemPtr& piece : hero.MainPieces()) {
            if (!piece)
                Fatal("{} lacks a main piece", name);
            AddPiece(*piece, name);
        }
        for (const EquipItemPtr& piece : {hero.RingData, hero.EarringData, hero.NecklaceData})
            if (piece)
                AddPiece(*piece, name);
    }

    std::set<std::string> _lines;
    std::set<std::string> _pieces;
};

bool IsBlocked() { return Driver::FindShown("LoadingPopup") || Driver::FindShown("_fadeMainImg"); }

// What a cutscene celebrates is already stored, but may reach the models only when it ends.
void TapThroughCutscene(Driver& driver)
{
    const Vec2 middle = Vec2(Screen::Width(), Screen::Height()) / 2.0f;
    for (int taps = 0; Driver::FindShown("LobbyDirectionPopup"); ++taps) {
        if (taps == 30)
            Fatal("the cutscene never ended");
        for (const eTouchPhase phase : {eTouchPhase::Began, eTouchPhase::Ended}) {
            Input::Push(TouchEvent{phase, 0, middle});
            driver.Step();
        }
        driver.Wait(1);
    }
}

bool IsPlaying()
{
    UserDataModel* user = DataModelManager::Find<UserDataModel>();
    return user && user->UserCharacters().CurrentCharacterInfo() && !Driver::FindShown("TitleUI");
}

// Ends planned failures, waits for overlay and curtain to lift, and restarts. A player who had a hero must come back
// to the same wallet, bag and heroes.
VELK_COMMAND("expect-saved")
{
    Engine::Get<Online::Services>().Backend().Faults() = {};
    if (!driver.RunUntil([] { return !IsBlocked(); }))
        Fatal("the overlay or the curtain never lifted");
    TapThroughCutscene(driver);
    if (!IsPlaying()) {
        driver.Restart();
        return;
    }

    const Holdings before;
    driver.Restart();
    if (!driver.RunUntil(IsPlaying))
        Fatal("the account did not load again");
    if (const Holdings after; after != before)
        Fatal("the restart changed the account\n  before: {}\n  after: {}", before.MissingFrom(after),
              after.MissingFrom(before));
}

} // namespace
} // namespace Velk::Drive
