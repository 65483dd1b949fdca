/*
 * Stores changes to the player's characters: the starter, worn equipment, skills, stat points,
 * awakening and skins. Where a new value builds on a stored row, the row is generally read first,
 * changed as a copy and sent back, and an unreadable row ends the request before anything is
 * written. Changes that span several rows share one Transaction, so they are stored together or
 * not at all. The asynchronous writes go through _bFunc, which BackendInit must have created, and
 * report through the completion.
 */
#include "backend/gateway/BackendFunction.h"

#include "data/Constants.h"
#include "data/Models.h"
#include "data/Util.h"

namespace Velk::Mobile {
namespace {

// Written outright when the starter is chosen. ClearTutorialChapter only ever raises the stored
// chapter, so later reports below 10 change nothing.
constexpr int ChapterAfterStarter = 10;

// Defence and attack range take no points.
constexpr std::pair<eCharacterStatusID, int CharacterDB::*> PointColumns[]{
    {eCharacterStatusID::Hp, &CharacterDB::HpPoint},
    {eCharacterStatusID::Attack, &CharacterDB::AttackPoint},
    {eCharacterStatusID::AttackSpeed, &CharacterDB::AttackSpeedPoint},
    {eCharacterStatusID::SightRange, &CharacterDB::SightRangePoint},
    {eCharacterStatusID::MoveSpeed, &CharacterDB::MoveSpeedPoint},
    {eCharacterStatusID::CriticalPercent, &CharacterDB::CriticalPercentPoint},
};

// Needs two reads, since the user row holds the GUID by which the character is found. If either
// fails there is no value.
std::optional<CharacterDB> ReadCurrentCharacter()
{
    const std::optional<UserDB> user = BackendFunction::GetRowFromDB<UserDB>();
    return user ? BackendFunction::GetRowFromDB<CharacterDB>(ByGUID(user->CurrCharacterGUID)) : std::nullopt;
}

void SwapWorn(Transaction& transaction, const std::string& currGuid, const std::string& nextGuid)
{
    // An empty GUID means the slot held nothing, so there is no piece to take off. The new piece
    // is updated unconditionally and must therefore exist.
    if (!currGuid.empty())
        transaction.Update<EquipItemDB>(ByGUID(currGuid), {{"IsWear", false}});
    transaction.Update<EquipItemDB>(ByGUID(nextGuid), {{"IsWear", true}});
}

// Runs the change on the models before the caller hears of a success.
Completion<> ApplyingFirst(Action change, Completion<> completion)
{
    // Both callables are captured by value because this runs after the requesting method has
    // returned. After a failure the change is skipped, but the completion still hears of it.
    return [change, completion](const BackendPacket& packet) {
        if (packet.IsSuccess())
            change();
        CallIfSet(completion, packet);
    };
}

} // namespace

void BackendManager::TutorialSelectCharacter(eCharacterID id, Completion<TutorialSelectCharacterPacket> completion)
{
    std::optional<UserDB> user = _bFunc->GetRowFromDB<UserDB>();
    if (!user)
        return Refuse(completion, UnreadableRow);

    // The character is built in memory with its GUIDs already set, which lets the user row below
    // refer to it within the same transaction.
    TutorialSelectCharacterPacket packet{CreateCharacter(ToInt(id))};
    Transaction transaction;
    transaction.Add(CreateTransactionValuesFromCharacter(packet));
    // emplace_back returns the element just stored, so the box shown to the player is the same row
    // that is inserted.
    for (const int box : {Constants::HIGHCLASS_WEAPONBOX_CODE, Constants::HIGHCLASS_ARMORBOX_CODE})
        transaction.Insert(
            packet.RewardList.emplace_back(ItemAdmin::CreateGenenralItem(box, Constants::StarterBoxCount)));

    user->CharacterList = Util::AddGUID(user->CharacterList, packet.Character.GUID);
    user->CurrCharacterGUID = packet.Character.GUID;
    user->ClearTutorialChapter = ChapterAfterStarter;
    // Assigns from right to left, so the packet carries the new balance and not the gift: 50
    // diamonds plus a gift of 100 would make both values 150.
    packet.Dia = user->Diamond += Constants::StarterDiamonds;
    // Comes after the list, the current character, the chapter and the diamonds are set, so that
    // one update carries them all.
    transaction.Update(*user);
    _bFunc->TransactionWriteAsync(transaction, packet, std::move(completion));
}

bool BackendManager::ClearTutorialChapter(int chapter)
{
    // Before BackendInit there is no backend to write to, and the answer is a plain false.
    if (!_bFunc)
        return false;
    std::optional<UserDB> user = BackendFunction::GetRowFromDB<UserDB>();
    if (!user)
        return false;
    // Replaying an earlier chapter doesn't lower the progress: 3 reported after 7 keeps 7.
    user->ClearTutorialChapter = std::max(user->ClearTutorialChapter, chapter);
    return BackendFunction::UpdateDB(*user);
}

void BackendManager::SetCurrentCharacter(const std::string& guid, Completion<> completion)
{
    // Sends one column and not a row read earlier, so the other columns of the user can't be
    // overwritten with old values.
    _bFunc->UpdateDBAsync<UserDB>(OnlyRow(), {{"CurrCharacterGUID", guid}}, {}, std::move(completion));
}

void BackendManager::ChangePlayerName(const std::string& name, Completion<> completion)
{
    _bFunc->UpdateDBAsync<UserDB>(OnlyRow(), {{"PlayerName", name}}, {}, std::move(completion));
}

void BackendManager::ChangeCharacterWeaponItem(const std::string& guid, Completion<> completion)
{
    ChangeWornItem(&CharacterDB::WeaponGUID, guid, std::move(completion));
}

void BackendManager::ChangeCharacterArmorItem(const std::string& guid, int kind, Completion<> completion)
{
    // The position is the armor kind: 0 is the helmet, 1 the body, 2 the shoes. Every other
    // number, negative ones included, selects the gloves.
    constexpr std::array Slots{&CharacterDB::HelmetGUID, &CharacterDB::BodyGUID, &CharacterDB::ShoesGUID};
    ChangeWornItem(kind >= 0 && kind < std::ssize(Slots) ? Slots[kind] : &CharacterDB::GlovesGUID, guid,
                   std::move(completion));
}

// An update of a row that is gone fails the whole transaction, so the two pieces need not be read first.
void BackendManager::ChangeWornItem(std::string CharacterDB::* slot, const std::string& guid, Completion<> completion)
{
    std::optional<CharacterDB> hero = ReadCurrentCharacter();
    if (!hero)
        return Refuse(completion, UnreadableRow);
    // Puts the new GUID into the chosen slot and hands back the old one, which SwapWorn needs to
    // take that piece off. The expression reads as (*hero).*slot.
    const std::string worn = std::exchange(*hero.*slot, guid);
    Transaction transaction;
    transaction.Update(*hero);
    SwapWorn(transaction, worn, guid);
    _bFunc->TransactionWriteAsync(transaction, {}, std::move(completion));
}

void BackendManager::ChangeCharacterAccessoriesItem(eAccessoriesKind kind, const std::string& characterGuid,
                                                    const std::string& currGuid, const std::string& nextGuid,
                                                    Completion<> completion)
{
    Transaction transaction;
    // The column name is formed from the kind's name, so Ring updates RingGUID. A value without a
    // name has no column, and the character row is then left out of the transaction. Unlike
    // ChangeWornItem, this relies on the caller for the piece worn so far.
    if (!EnumName(kind).empty())
        transaction.Update<CharacterDB>(ByGUID(characterGuid), {{fmt::format("{}GUID", kind), nextGuid}});
    SwapWorn(transaction, currGuid, nextGuid);
    _bFunc->TransactionWriteAsync(transaction, {}, std::move(completion));
}

void BackendManager::ChangeSkill(eNetworkButtonID button, int skillCode, Completion<> completion)
{
    std::optional<CharacterDB> hero = ReadCurrentCharacter();
    if (!hero)
        return Refuse(completion, UnreadableRow);
    // Any other button leaves both codes as they were, and the row is written back unchanged.
    if (button == eNetworkButtonID::Swipe)
        hero->SwipeSkillCode = skillCode;
    else if (button == eNetworkButtonID::DoubleTab)
        hero->DoubletabSkillCode = skillCode;
    Transaction transaction;
    transaction.Update(*hero);
    _bFunc->TransactionWriteAsync(transaction, {}, std::move(completion));
}

void BackendManager::AddCharacterStatPoint(const std::string& guid, const std::map<eCharacterStatusID, int>& addStats,
                                           Completion<> completion)
{
    std::optional<CharacterDB> hero = _bFunc->GetRowFromDB<CharacterDB>(ByGUID(guid));
    if (!hero)
        return Refuse(completion, UnreadableRow);
    // Walks the columns and not the request, so a stat without a point column is ignored and costs
    // nothing. Adding 3 to Hp and 2 to Attack with 10 bonus points leaves 5.
    for (const auto& [stat, column] : PointColumns) {
        if (const auto added = addStats.find(stat); added != addStats.end()) {
            *hero.*column += added->second;
            hero->BonusPoint -= added->second;
        }
    }
    _bFunc->UpdateDBAsync(*hero, {}, std::move(completion));
}

void BackendManager::InitCharacterStat(const std::string& guid, Completion<CharacterStatusInitPacket> completion)
{
    std::optional<UserDB> user = _bFunc->GetRowFromDB<UserDB>();
    std::optional<CharacterDB> hero = _bFunc->GetRowFromDB<CharacterDB>(ByGUID(guid));
    if (!user || !hero)
        return Refuse(completion, UnreadableRow);

    // The count goes up before the lookup, so the first reset is priced as number 1, and the
    // raised count is stored with the row.
    user->Diamond -= _purchaseAdmin.GetCharacterStatusInitPrice(++hero->InitCount);
    // Empties each column and returns its points to the pool: 3, 2 and 4 spent points with 1 left
    // over make 10.
    for (const auto& [stat, column] : PointColumns)
        hero->BonusPoint += std::exchange(*hero.*column, 0);
    // Both rows go together, so the diamonds can't be taken without the points being returned.
    Transaction transaction;
    transaction.Update(*hero);
    transaction.Update(*user);
    _bFunc->TransactionWriteAsync(transaction, {.Dia = user->Diamond, .BonusPoint = hero->BonusPoint},
                                  std::move(completion));
}

void BackendManager::CharacterAwakening(const CharacterInfoData& character, int useGold,
                                        Completion<AwakeningPacket> completion)
{
    // The packet is filled first and the update takes its level and experience from it, so the
    // caller is told exactly the values that are stored.
    const AwakeningPacket packet{.NextLevel = character.Level + 1,
                                 .NextExp = _characterAdmin.GetCharacterExp(character.Level)};
    Transaction transaction;
    transaction.Update<CharacterDB>(
        ByGUID(character.GUID),
        {{"AwakeningCount", character.AwakeningCount + 1}, {"Level", packet.NextLevel}, {"Exp", packet.NextExp}});
    // Part of the same transaction, so the gold is spent only if the awakening is stored.
    transaction.SubWealth(eWealthID::Gold, useGold);
    _bFunc->TransactionWriteAsync(transaction, packet, std::move(completion));
}

void BackendManager::PurchaseCharacterSkinCode(int skinCode, Completion<> completion)
{
    // The new list and balance are worked out from the models, which stay untouched until the
    // write has succeeded.
    const std::string skins = Util::AddGUID(Models::User().UserInfo().CharacterSkinCodes, std::to_string(skinCode));
    const int diamonds = Models::User().GetWealth(eWealthID::Diamond) - Constants::SkinPrice;
    // Copies the values, since it runs when the answer arrives and this method's locals are gone.
    const auto own = [=] {
        Models::User().UserInfo().CharacterSkinCodes = skins;
        Models::User().UserInfo().CharacterSkinCodeList.push_back(skinCode);
        Models::User().SetWealth(eWealthID::Diamond, diamonds, true);
    };
    // The CharacterSkinCodeList column holds the list as text, which the model keeps in
    // CharacterSkinCodes; the model's own CharacterSkinCodeList is the list of numbers.
    _bFunc->UpdateDBAsync<UserDB>(OnlyRow(), {{"CharacterSkinCodeList", skins}, {"Diamond", diamonds}}, {},
                                  ApplyingFirst(own, std::move(completion)));
}

void BackendManager::ChangeSkinCode(int skinCode, Completion<> completion)
{
    // The callback keeps this handle, so the skin goes to the character that was current at the
    // request, even if the player switches before the answer.
    const CharacterInfoPtr hero = Models::User().UserCharacters().CurrentCharacterInfo();
    _bFunc->UpdateDBAsync<CharacterDB>(ByGUID(hero->GUID), {{"SkinCode", skinCode}}, {},
                                       ApplyingFirst([=] { hero->SkinCode = skinCode; }, std::move(completion)));
}

} // namespace Velk::Mobile
