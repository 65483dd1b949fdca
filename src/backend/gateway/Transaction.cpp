/*
 * Builds the entries behind the reward and purchase methods. The amount methods start from what
 * the models hold, choose between insert, update and delete, and queue the new total without
 * changing the models.
 */
#include "backend/gateway/Transaction.h"

#include "data/Models.h"
#include "data/rules/ItemAdmin.h"

namespace Velk::Mobile {

Protocol::WriteEntry InsertEquipDB(const EquipItemDB& row)
{
    return Protocol::WriteEntry::Insert(TableOf<EquipItemDB>(), row.ToParam());
}

std::vector<Protocol::WriteEntry> CreateTransactionValuesFromCharacter(const CharacterPacket& packet)
{
    std::vector entries{Protocol::WriteEntry::Insert(TableOf<CharacterDB>(), packet.Character.ToParam())};
    // All five pieces must be set, since value() is called on each.
    for (const auto* piece : {&packet.Weapon, &packet.Helmet, &packet.Body, &packet.Shoes, &packet.Gloves})
        entries.push_back(InsertEquipDB(piece->value()));
    return entries;
}

// Holding 5, calls for 2 and then 3 would queue 7 and 8, not 10, because the models do not see
// queued entries.
int Transaction::AddGeneralItemCount(int itemCode, int amount)
{
    const GeneralItemPtr held = Models::User().GetGeneralItem(itemCode);
    if (!held) {
        Insert(ItemAdmin::CreateGenenralItem(itemCode, amount));
        return amount;
    }
    Update<GeneralItemDB>(ByItemCode(itemCode), {{"Count", held->Count + amount}});
    return held->Count + amount;
}

// Holding 3 and taking 5 gives 0 and deletes the stack; with no stack held, nothing is queued.
int Transaction::SubGeneralItemCount(int itemCode, int amount)
{
    const int left = std::max(Models::User().GetGeneralItemCount(itemCode) - amount, 0);
    if (left > 0)
        Update<GeneralItemDB>(ByItemCode(itemCode), {{"Count", left}});
    else if (Models::User().GetGeneralItem(itemCode))
        Delete<GeneralItemDB>(ByItemCode(itemCode));
    return left;
}

int Transaction::SubWealth(eWealthID id, int amount)
{
    const int left = std::max(Models::User().GetWealth(id) - amount, 0);
    UpdateUser({{EnumName(id), left}});
    return left;
}

} // namespace Velk::Mobile
