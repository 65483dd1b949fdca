/*
 * Looks up which items form an equipment set and which options its tiers grant. The constructor
 * fetches both tables, so there is no separate load step. Both option getters reach a set's tiers
 * through TiersOf, and the one for all tiers calls the single-tier one for each.
 */
#include "data/rules/SetItemAdmin.h"

#include "base/Strings.h"
#include "data/Util.h"
#include "data/items/OptionDataModel.h"
#include "data/tables/ItemTables.h"

SetItemAdmin::SetItemAdmin()
    : _setItemConfigSO(&Util::GetTableAsset<SetItemConfigSO>()), _setItemSO(&Util::GetTableAsset<SetItemSO>())
{}

std::vector<int> SetItemAdmin::GetItemCodeList(int setCode) const
{
    const auto* row = FindRow(_setItemConfigSO->Datas, &SetItemConfigSO::Data::SetCode, setCode);
    return row ? row->ItemCodes : std::vector<int>();
}

std::map<int, std::vector<OptionData>> SetItemAdmin::GetSetOptionDataAll(int setCode) const
{
    std::map<int, std::vector<OptionData>> tiers;
    for (int tier = 1; tier <= std::ssize(TiersOf(setCode)); ++tier) {
        // Tiers without options get no key, so the keys may have gaps.
        if (std::vector<OptionData> options = GetSetOptionData(setCode, tier); !options.empty())
            tiers[tier] = std::move(options);
    }
    return tiers;
}

std::vector<OptionData> SetItemAdmin::GetSetOptionData(int setCode, int cnt) const
{
    const std::span<const std::string> tiers = TiersOf(setCode);
    // Tiers count from 1, so a set with four accepts 1 to 4. The range tests must come before the
    // index is used.
    if (cnt < 1 || cnt > std::ssize(tiers) || tiers[cnt - 1] == SetItemSO::EmptyTier)
        return {};

    std::vector<OptionData> options;
    // A tier's text may name several options, divided by slashes.
    for (const std::string_view entry : Split(tiers[cnt - 1], '/'))
        options.push_back(OptionDataModel::CreateOptionDataByOptionDigit(entry));
    return options;
}

std::span<const std::string> SetItemAdmin::TiersOf(int setCode) const
{
    // The span views the row's own texts, so it must not outlive the table.
    if (const auto* row = FindRow(_setItemSO->Datas, &SetItemSO::Data::SetCode, setCode))
        return row->Options;
    return {};
}
