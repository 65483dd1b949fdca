/*
 * Loads the charts, draw tables and the player's stored rows, and fills in what a new or
 * incomplete account lacks. Most loads are queued and answer through a completion, while quests
 * and reward times are read and stored before their methods return. Missing user, quest and
 * reward-time rows are created on the first load. LoadCharacterDB supplies the character rows that
 * LoadCharacterEquipItemDBProcess takes to fetch the worn pieces, and LoadEquipItemDB brings the
 * unworn ones. The battle pass check resets the season when the month has changed.
 */
#include "backend/gateway/BackendFunction.h"

#include "base/Format.h"
#include "data/Models.h"
#include "data/rewards/RewardTimeDataModel.h"

namespace Velk::Mobile {
namespace {

constexpr std::string_view BasicSkinCodes = "10000,20000,30000,40000,50000,";

UserDB NewPlayer()
{
    // The number is padded with zeros to eight digits, so 4217 gives PLAYER00004217.
    return {.PlayerName = Format("PLAYER{0:D8}", Engine::GetRandom().Range(0, 100'000'000)),
            .CharacterSkinCodeList = std::string(BasicSkinCodes)};
}

// Points into the packet, so the result is valid only as long as the packet stays where it is.
// Null means that the item has no slot on a character.
std::optional<EquipItemDB>* SlotFor(CharacterPacket& packet, const EquipItemDB& item)
{
    // The index is the stored kind, so the order matters: helmet, body, shoes and gloves are 0 to
    // 3, the same numbering that ChangeCharacterArmorItem uses.
    const std::array armor{&packet.Helmet, &packet.Body, &packet.Shoes, &packet.Gloves};
    const std::array accessories{&packet.Ring, &packet.Earring, &packet.Necklace};
    // A negative kind turns into a huge unsigned number, so the single size check below rejects it
    // too.
    const auto kind = static_cast<std::size_t>(item.Kind);
    switch (static_cast<eItemCategory>(item.Category)) {
    case eItemCategory::Weapon: return &packet.Weapon;
    case eItemCategory::Armor: return kind < armor.size() ? armor[kind] : nullptr;
    case eItemCategory::Accessories: return kind < accessories.size() ? accessories[kind] : nullptr;
    default: return nullptr;
    }
}

Protocol::TransactionRead ReadWornItems(const CharacterDB& hero)
{
    // The five basic pieces are always asked for, and accessories only when worn, which makes five
    // to eight entries.
    std::vector guids{hero.WeaponGUID, hero.HelmetGUID, hero.BodyGUID, hero.ShoesGUID, hero.GlovesGUID};
    for (const std::string& accessory : {hero.RingGUID, hero.EarringGUID, hero.NecklaceGUID})
        if (!accessory.empty())
            guids.push_back(accessory);
    Protocol::TransactionRead request;
    for (const std::string& guid : guids)
        request.Entries.push_back({TableOf<EquipItemDB>(), ByGUID(guid)});
    return request;
}

// A first row must be stored for the player to go on; a refreshed one can be stored another time.
template <class Row>
bool StoreLoadedRow(const Row& row, bool isNew)
{
    Transaction transaction;
    isNew ? transaction.Insert(row) : transaction.Update(row);
    // The write is tried in either case. A failed insert returns false, while a failed update
    // still returns true.
    return BackendFunction::TransactionWrite(transaction) || !isNew;
}

} // namespace

void BackendManager::GetAllChartAndSave(Completion<> completion)
{
    _bFunc->Client().DownloadCharts(Guard([this, completion](const Online::Outcome& outcome) {
        if (!outcome)
            return Refuse(completion, outcome.ErrorText());
        // The reward table can be read only now that the download has finished. A missing chart
        // and one that SetRewardData rejects both end in a refusal with their reason.
        const std::optional<Json> chart = _bFunc->GetLocalChartData(eChartName::RewardCodeTable);
        const Status taken = chart ? _rewardAdmin.SetRewardData(*chart) : Fail("The reward chart is missing");
        taken ? CallIfSet(completion, BackendPacket{}) : Refuse(completion, taken.Reason());
    }));
}

void BackendManager::LoadProbabilityList(Completion<> completion)
{
    _bFunc->Client().Enqueue(Protocol::ListDrawTables{}, Guard([this, completion](const auto& answer) {
                                 if (!answer)
                                     return Refuse(completion, answer.ErrorText());
                                 // An answer without tables keeps the IDs already known; any other
                                 // replaces them as a whole.
                                 if (!answer->Rows.empty())
                                     _probabilityIDs.clear();
                                 // Names are matched without regard to case, and a table whose
                                 // name is no known eProbabilityName is passed over.
                                 // DrawEquipItems gives no items for a table that is missing from
                                 // this map.
                                 for (const Protocol::DrawTableInfo& table : answer->Rows)
                                     if (const auto name =
                                             EnumFromName<eProbabilityName>(table.ProbabilityName, eLetterCase::Ignore))
                                         _probabilityIDs[*name] = table.SelectedProbabilityFileId;
                                 CallIfSet(completion, BackendPacket{});
                             }));
}

void BackendManager::LoadUserDB(Completion<LoadUserDBPacket> completion)
{
    // The queue read fills a list of rows, while the caller's packet holds a single user, so the
    // rows land in this local type first.
    struct Rows : BackendPacket {
        std::vector<UserDB> Users;
    };
    _bFunc->GetRowsFromDBSendQueue<Rows>(OnlyRow(), &Rows::Users, [completion](const Rows& read) {
        if (!read.IsSuccess())
            return Refuse(completion, read.StatusCode);
        LoadUserDBPacket packet{.UserDB = read.Users.empty() ? NewPlayer() : read.Users.front()};
        // Gives a stored player without skins the basic ones. This changes only the packet; an
        // existing row isn't written back here.
        if (packet.UserDB.CharacterSkinCodeList.empty())
            packet.UserDB.CharacterSkinCodeList = BasicSkinCodes;
        // Only a new player is stored. If that fails, the packet still carries the row but is
        // marked as an error.
        if (read.Users.empty() && !StoreLoadedRow(packet.UserDB, true))
            packet.PacketState = ePacketState::Error;
        CallIfSet(completion, packet);
    });
}

void BackendManager::LoadCharacterDB(Completion<LoadCharacterDBPacket> completion)
{
    using Packet = LoadCharacterDBPacket;
    _bFunc->GetRowsFromDBSendQueue<Packet>(OnlyRow(), &Packet::ArrCharacter, [completion](Packet packet) {
        // A skin of 0 stands for none chosen and becomes the character's basic skin, in the packet
        // only.
        for (CharacterDB& hero : packet.ArrCharacter)
            if (hero.SkinCode == 0)
                hero.SkinCode = BasicSkinCode(static_cast<eCharacterID>(hero.CharacterID));
        CallIfSet(completion, packet);
    });
}

// The list is taken by value because the routine goes on after the call has returned, and the wait
// below still reads it.
Routine BackendManager::LoadCharacterEquipItemDBProcess(std::vector<CharacterDB> characters,
                                                        Completion<LoadCharacterPacket> completion)
{
    // Shared with the answers, which still arrive when the caller's routine has been stopped. They arrive in order.
    const auto packet = std::make_shared<LoadCharacterPacket>();
    for (const CharacterDB& hero : characters) {
        _bFunc->Client().Enqueue(ReadWornItems(hero), [packet, hero](const auto& answer) {
            // Added before the items are looked at, so an answer whose items can't be read counts
            // as well. The wait below compares sizes and would never end if such a character were
            // left out.
            CharacterPacket& dressed = packet->ArrCharacterPacket.emplace_back(CharacterPacket{.Character = hero});
            const auto items = BackendFunction::ToRecords<EquipItemDB>(answer, answer->Responses);
            if (!items) {
                // One unreadable set marks the whole packet as an error, but the other characters
                // still get their pieces.
                packet->PacketState = ePacketState::Error;
                return;
            }
            for (const EquipItemDB& item : *items)
                if (std::optional<EquipItemDB>* slot = SlotFor(dressed, item))
                    *slot = item;
        });
    }
    // With no characters both sizes are 0, and the completion gets an empty packet without waiting
    // for an answer.
    co_await WaitUntil([&] { return packet->ArrCharacterPacket.size() == characters.size(); });
    CallIfSet(completion, *packet);
}

void BackendManager::LoadEquipItemDB(eItemCategory category, Completion<LoadEquipItemDBPacket> completion)
{
    // Worn pieces are left out, as they arrive with their character in
    // LoadCharacterEquipItemDBProcess.
    const Json inTheBag{{"Category", ToInt(category)}, {"IsWear", false}};
    _bFunc->GetRowsFromDBSendQueue(inTheBag, &LoadEquipItemDBPacket::ArrEquipItem, std::move(completion));
}

void BackendManager::LoadGeneralItemDB(Completion<LoadGeneralItemDBPacket> completion)
{
    _bFunc->GetRowsFromDBSendQueue(OnlyRow(), &LoadGeneralItemDBPacket::ArrGeneralItem, std::move(completion));
}

bool BackendManager::LoadQuestDB()
{
    const Result<std::vector<QuestDB>> rows = _bFunc->GetRowsFromDB<QuestDB>();
    if (!rows)
        return false;
    // Null tells LoadProgress that nothing is stored yet, and the same test then chooses between
    // insert and update. The pointer refers into rows, which must outlive it.
    const QuestDB* stored = rows->empty() ? nullptr : &rows->front();
    return StoreLoadedRow(Models::Quests().QuestAdmin().LoadProgress(stored), !stored);
}

// A timer that was never stamped dates from a month ago, so its reward is ready.
LoadRewardTimeDBPacket BackendManager::LoadRewardTimeDB()
{
    LoadRewardTimeDBPacket packet;
    const Result<std::vector<RewardTimeDB>> rows = _bFunc->GetRowsFromDB<RewardTimeDB>();
    if (rows && !rows->empty())
        packet.RewardTimeDB = rows->front();
    // Dates are filled in only after a successful read. The test on rows keeps a failed read from
    // passing for a player whose timers were never stamped.
    for (const eRewardTimeID id : EnumValues<eRewardTimeID>())
        if (std::string& date = packet.RewardTimeDB.*RewardTimeDataModel::ColumnOf(id); rows && date.empty())
            date = GetFirstDateToString();
    // A failed read stops here before any write, so defaults can't replace stored times. Otherwise
    // an empty result inserts the row and a found one updates it.
    if (!rows || !StoreLoadedRow(packet.RewardTimeDB, rows->empty()))
        packet.PacketState = ePacketState::Error;
    return packet;
}

void BackendManager::CheckBattlepassSeason(Completion<CheckBattlepassSeasonPacket> completion)
{
    std::optional<UserDB> user = _bFunc->GetRowFromDB<UserDB>();
    if (!user)
        return Refuse(completion, UnreadableRow);

    // Seasons follow the UTC calendar month, so the change doesn't depend on the device's time
    // zone.
    const DateTime monthStart = Engine::UtcNow().StartOfMonth();
    // One month on and one day back is the last day of this month, whatever its length: from 1
    // April back to 31 March.
    CheckBattlepassSeasonPacket packet{.EndDate = monthStart.AddMonths(1).AddDays(-1)};
    const bool isFirstSeason = user->BattlepassStartDate.empty() || user->BattlepassStartDate == "Invalid date";
    // Any day of the month counts, as 17 March is cut to 1 March before comparing. A date that
    // can't be parsed is taken as the present month, so it resets nothing.
    if (!isFirstSeason && DateTime::Parse(user->BattlepassStartDate).value_or(monthStart).StartOfMonth() == monthStart)
        return CallIfSet(completion, packet);

    // The awakening pass outlasts a season; the premium pass does not.
    user->IsBuyAwakenigpass &= !isFirstSeason;
    user->IsBuyBattlepass = false;
    // The next check parses this text and finds the same month, so the reset isn't repeated until
    // the month changes.
    user->BattlepassStartDate = monthStart.ToText();
    user->BattlepassTrophy = 0;
    user->FreeBattlepassRewardList = user->PremiumBattlepassRewardList = user->AwakeningpassRewardList = "";
    packet.IsChanage = true;
    // IsChanage is set only on this path, which lets the caller tell a new season from the early
    // answer above.
    _bFunc->UpdateDBAsync(*user, packet, std::move(completion));
}

} // namespace Velk::Mobile
