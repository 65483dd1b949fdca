/*
 * Shows an item's icon with an amount, and can check that amount against what the user owns. Init
 * does both and reports the outcome, so a caller can use its result to decide whether a cost is
 * covered. Gold is looked up as wealth and other codes as general items.
 */
#include "roster/cells/ItemViewer.h"

#include "core/atlas/AtlasManager.h"
#include "data/DataModelManager.h"
#include "data/Util.h"
#include "data/items/ItemDataModel.h"
#include "data/player/UserDataModel.h"
#include "engine/scene/Fields.h"
#include "roster/cells/PopIn.h"

VELK_COMPONENT(ItemViewer);

namespace {

std::string BaseName(int itemCode)
{
    constexpr std::array Others{"gold", "dia", "trophy", "exp"};
    // The codes from GoldCode to ExpCode must follow the order of the array, since the offset is
    // the index: GoldCode gives "gold" and GoldCode + 1 gives "dia".
    if (itemCode >= ItemViewer::GoldCode && itemCode <= ItemViewer::ExpCode)
        return Others[itemCode - ItemViewer::GoldCode];
    return DataModelManager::Require<ItemDataModel>().ItemCodeToName(itemCode);
}

} // namespace

void ItemViewer::Configure(Fields& fields)
{
    WidgetPart::Configure(fields);
    fields.Read("popIn", _animCurve);
}

bool ItemViewer::Init(int itemCode, int count, bool isCheck)
{
    _mainImg->SetSprite(AtlasManager::GetSprite(eAtlasID::Items, "item_icon_" + BaseName(itemCode)));
    SetCount(count);
    // Without a check the result is true whatever the user owns, and the text keeps its colour.
    if (!isCheck)
        return true;
    const bool isEnough = IsEnough(itemCode, count);
    _countTxt->SetColor(isEnough ? Colors::Green : Colors::Red);
    return isEnough;
}

void ItemViewer::SetCount(int count) { _countTxt->SetText("x " + Util::GetIntToThousandOperatorString(count)); }

bool ItemViewer::IsEnough(int itemCode, int count)
{
    const UserDataModel& user = DataModelManager::Require<UserDataModel>();
    // Owning exactly the amount is enough: 50 held against 50 asked gives true.
    return (itemCode == GoldCode ? user.GetWealth(eWealthID::Gold) : user.GetGeneralItemCount(itemCode)) >= count;
}

Routine ItemViewer::DirectionEnter() { return PopInAlong(&GetNode(), _animCurve); }
