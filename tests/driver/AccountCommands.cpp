#include "core/elements/APopup.h"
#include "data/Models.h"
#include "driver/Driver.h"
#include "engine/device/Input.h"
#include "engine/device/Screen.h"
#include "online/Services.h"

#include "base/Strings.h"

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

    // As Text gave it; no check is made again.
    explicit Holdings(std::string_view text)
    {
        for (const std::string_view line : Split(text, '\n'))
            _lines.emplace(line);
    }

    std::string Text() const { return fmt::format("{}", fmt::join(_lines, "\n")); }

    std::string MissingFrom(const Holdings& other) const
    {
        std::vector<std::string> missing;
        std::ranges::set_difference(_lines, other._lines, std::back_inserter(missing));
        return fmt::format("{}", fmt::join(missing, "; "));
    }

    bool operator==(const Holdings& other) const { return _lines == other._lines; }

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

// What the game has shown as saved, kept in a file after every frame, so that a run killed at any moment can be checked
// when it is launched again. A request may change the account before its answer is shown, so from the moment one is
// made until the models show its result, the file says only that the account is uncertain.
class Ledger {
public:
    static constexpr std::string_view Uncertain = "uncertain";

    explicit Ledger(Path file) : _file(std::move(file)) {}

    void AfterFrame()
    {
        Online::BackendClient& backend = Engine::Get<Online::Services>().Backend();
        backend.WatchRequests([this] { Record(std::string(Uncertain)); });
        // Back at the title, the player may sign in as someone else.
        if (_hasPlayed && Driver::FindShown("TitleUI"))
            Record(std::string(Uncertain));
        // What a popup celebrates is already stored, but may reach the models only when it closes; the first hero is
        // chosen before the bag is loaded.
        const bool isSettled = backend.Unanswered() == 0 && IsPlaying() && !IsBlocked() &&
                               !Node::Root().FindInTree<APopup>() && !Driver::FindShown("TutorialLobbyScene");
        if (isSettled)
            Record(Holdings().Text());
        _hasPlayed |= isSettled;
    }

private:
    void Record(std::string text)
    {
        if (text == _recorded)
            return;
        SaveFile(_file, text).Require();
        _recorded = std::move(text);
    }

    Path _file;
    std::string _recorded;
    bool _hasPlayed = false;
};

VELK_COMMAND("keep-ledger FILE")
{
    driver.WatchFrames([ledger = std::make_shared<Ledger>(arguments[0])] { ledger->AfterFrame(); });
}

// After a kill: the overlay and the curtain lift, and an account that the ledger knows comes back as it was shown.
VELK_COMMAND("expect-ledger FILE")
{
    const Result<std::string> recorded = ReadFile(arguments[0]);
    if (!driver.RunUntil([] { return !IsBlocked(); }))
        Fatal("the overlay or the curtain never lifted");
    if (!recorded || *recorded == Ledger::Uncertain) {
        if (driver.RunUntil(IsPlaying, 10))
            Holdings();
        fmt::print("ledger: {}\n", recorded ? "uncertain" : "empty");
        return;
    }
    if (!driver.RunUntil([] { return IsPlaying() && !IsBlocked(); }))
        Fatal("the account did not load again");
    const Holdings shown(*recorded);
    if (const Holdings loaded; loaded != shown)
        Fatal("the account is not as it was shown\n  shown: {}\n  loaded: {}", shown.MissingFrom(loaded),
              loaded.MissingFrom(shown));
    fmt::print("ledger: kept\n");
}

} // namespace
} // namespace Velk::Drive
