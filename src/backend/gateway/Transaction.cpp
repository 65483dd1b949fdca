#include "backend/gateway/Transaction.h"

#include "data/Models.h"
#include "data/rules/ItemAdmin.h"

namespace Velk::Mobile {

void Transaction::InsertCharacter(const CharacterPacket& packet)
{
    Insert(packet.Character);
    for (const auto* piece : {&packet.Weapon, &packet.Helmet, &packet.Body, &packet.Shoes, &packet.Gloves})
        Insert(piece->value());
}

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
