/*
 * Finds the highest rank in a list of equipment and shows its localized name in the matching
 * colour.
 */
#include "roster/cells/BestRankBanner.h"

#include "data/Util.h"
#include "engine/scene/Fields.h"

VELK_COMPONENT(BestRankBanner);

using namespace Velk::Mobile;

void BestRankBanner::Configure(Fields& fields)
{
    WidgetPart::Configure(fields);
    _rankColors = fields.Require<std::vector<Color>>("rankColors");
}

void BestRankBanner::Show(const std::vector<EquipItemPtr>& items)
{
    // Gives the end iterator for an empty list, which must not be dereferenced.
    const auto best = std::ranges::max_element(items, {}, &EquipItemData::Rank);
    SetActive(best != items.end());
    if (best == items.end())
        return;
    const eItemRank rank = (*best)->Rank;
    const std::string rankName = Util::GetLocalizingText(fmt::format("item_rank_{}", ToLower(EnumName(rank))));
    _bestTxt->SetText(Util::GetLocalizingText("box_best_rank", rankName));
    // Ranks beyond the list share its last colour: with four colours, rank 5 uses index 3. At
    // least one colour is needed.
    _bestTxt->SetColor(_rankColors.at(std::min<std::size_t>(ToInt(rank), _rankColors.size() - 1)));
}
